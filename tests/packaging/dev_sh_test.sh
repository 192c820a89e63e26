#!/usr/bin/env bash
# What `./dev.sh run` and `./dev.sh test` install and build, as root on a machine where nothing
# is installed yet: dev.sh is copied into a folder of its own, and stand-ins on the PATH for the
# package tools, cmake and the test runners note how they are called. `run` installs only what
# building and running the window needs, builds the program alone with the tests and benchmarks
# off, and launches it; `test` installs the rest as well and builds everything.
#   dev_sh_test.sh PATH/TO/dev.sh
set -euo pipefail
dev=$1

# shellcheck source=../support/shell_test.sh
. "$(dirname "$0")/../support/shell_test.sh"
mkdir "$scratch/bin" "$scratch/tree"
cp "$dev" "$scratch/tree/dev.sh"
calls=$scratch/calls

stand_in() {  # NAME BODY
    printf '#!/usr/bin/env bash\ncalls=%q\n%s\n' "$calls" "$2" >"$scratch/bin/$1"
    chmod +x "$scratch/bin/$1"
}
stand_in id 'echo 0'
stand_in dpkg-query 'exit 1'  # nothing is installed
stand_in apt-get 'echo "apt-get $*" >>"$calls"'
stand_in ctest 'echo "ctest $*" >>"$calls"'
stand_in clang-format 'exit 0'
stand_in locale 'exit 0'
stand_in localedef 'exit 0'
# Makes the folders it is pointed at, and a program in a build folder that notes its launch.
stand_in cmake 'echo "cmake $*" >>"$calls"
while [ $# -gt 0 ]; do
    case $1 in
    -B) mkdir -p "$2" ;;
    --build)
        mkdir -p "$2/app"
        printf "#!/bin/sh\necho launched >>%s\n" "$calls" >"$2/app/tintwright"
        chmod +x "$2/app/tintwright"
        ;;
    esac
    shift
done'

# The packages each command asks apt-get for, one a line, sorted.
installed() { grep '^apt-get install ' "$calls" | tr ' ' '\n' | grep -v '^-' |
    grep -vx -e apt-get -e install | sort; }
sorted() { printf '%s\n' "$@" | sort; }

run_set=(cmake g++ make pkg-config qt6-base-dev libgl-dev libxcb1-dev libxcb-shm0-dev
         libxcb-randr0-dev qt6-qpa-plugins qt6-wayland libqt6svg6 fonts-dejavu-core)
test_set=(clang libclang-rt-14-dev clang-format libgtest-dev libgmock-dev libbenchmark-dev xvfb
          xauth openbox xdotool wmctrl x11-utils xclip x11-xserver-utils dpkg-dev file lintian
          appstream man-db desktop-file-utils locales dbus-daemon dbus-bin dbus-x11 imagemagick
          weston valgrind libxcb-damage0-dev libxcb-xtest0-dev)

PATH="$scratch/bin:$PATH" "$scratch/tree/dev.sh" run >"$scratch/run.log" 2>&1 ||
    { cat "$scratch/run.log"; fail "./dev.sh run failed"; }
[ "$(installed)" = "$(sorted "${run_set[@]}")" ] ||
    fail "./dev.sh run installs: $(installed | tr '\n' ' ')"
for option in -DTINTWRIGHT_BUILD_TESTS=OFF -DTINTWRIGHT_BUILD_BENCH=OFF; do
    grep -q "^cmake -S \. -B build .*$option" "$calls" ||
        fail "./dev.sh run is not configured with $option: $(grep '^cmake -S' "$calls")"
done
[ "$(grep '^cmake --build' "$calls")" = "cmake --build build -j $(nproc) --target tintwright" ] ||
    fail "./dev.sh run builds more than the program: $(grep '^cmake --build' "$calls")"
grep -qx launched "$calls" || fail "./dev.sh run did not launch the window"
echo "PASS: ./dev.sh run installs the ${#run_set[@]} packages of the window and builds the program"

: >"$calls"
PATH="$scratch/bin:$PATH" "$scratch/tree/dev.sh" test >"$scratch/test.log" 2>&1 ||
    { cat "$scratch/test.log"; fail "./dev.sh test failed"; }
[ "$(installed)" = "$(sorted "${run_set[@]}" "${test_set[@]}")" ] ||
    fail "./dev.sh test installs: $(installed | tr '\n' ' ')"
grep -q '^cmake -S \. -B build .*-DTINTWRIGHT_BUILD_TESTS=ON .*-DTINTWRIGHT_BUILD_BENCH=ON' \
    "$calls" || fail "./dev.sh test does not build the tests and benchmarks"
[ "$(grep '^cmake --build build ' "$calls")" = "cmake --build build -j $(nproc)" ] ||
    fail "./dev.sh test does not build everything: $(grep '^cmake --build build ' "$calls")"
[ "$(grep -c '^ctest' "$calls")" -eq 2 ] || fail "./dev.sh test does not run ctest twice"
! grep -qx launched "$calls" || fail "./dev.sh test launched the window"
echo "PASS: ./dev.sh test installs the other ${#test_set[@]} as well and builds everything"
