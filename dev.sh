#!/usr/bin/env bash
# Developer entry point.
#   ./dev.sh run    install what building and running the window needs, build the program alone,
#                   launch the window
#   ./dev.sh test   install all that the tests need as well, build everything, run every test
#                   (plain, sanitized, fuzzed)
#   ./dev.sh build  install all that the tests need as well, and build everything
set -euo pipefail
cd "$(dirname "$0")"

# What building and running the window needs; `run` installs these only.
RUN_PACKAGES=(
    # The compiler and the build; pkg-config finds the X libraries below.
    cmake g++ make pkg-config
    # Qt 6 Widgets and D-Bus to build against; Qt's CMake files look for OpenGL.
    qt6-base-dev libgl-dev
    # The X server's own connection, its shared-memory copy of the screen and RandR's monitors.
    libxcb1-dev libxcb-shm0-dev libxcb-randr0-dev
    # At run time: Qt's X11 and Wayland platforms, the SVG icon engine for the window's icon,
    # and a font to set the captions in.
    qt6-qpa-plugins qt6-wayland libqt6svg6 fonts-dejavu-core
)
# What the tests, benchmarks, fuzzers and the package's checks need besides; `test` and `build`
# install these as well.
TEST_PACKAGES=(
    # The fuzzers (libFuzzer) and the format check.
    clang libclang-rt-14-dev clang-format
    # GoogleTest and Google Benchmark.
    libgtest-dev libgmock-dev libbenchmark-dev
    # A private X display with a window manager, driven and read from outside.
    xvfb xauth openbox xdotool wmctrl x11-utils xclip
    # RandR monitors (xrandr) and a solid backdrop (xsetroot) for the capture tests.
    x11-xserver-utils
    # The package (dpkg-shlibdeps and file) and its checkers.
    dpkg-dev file lintian appstream man-db desktop-file-utils
    # The engine's locale test builds a locale whose decimal point is a comma.
    locales
    # A private session bus for the tests; dbus-x11 so that a bus started by Qt would show.
    dbus-daemon dbus-bin dbus-x11
    # A read of the screen (import) for the capture's own test and the README's screenshot.
    imagemagick
    # A compositor to start Qt's Wayland platform on.
    weston
    # The start-up bench's instruction counts (callgrind).
    valgrind
    # The pick bench's observer: what the X server paints (DAMAGE), and its clicks and pointer
    # moves (XTEST).
    libxcb-damage0-dev libxcb-xtest0-dev
)
JOBS=$(nproc 2>/dev/null || echo 2)

say() { printf '== %s\n' "$*"; }

install_missing() {  # the packages wanted
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:"
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
    say "installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The engine's locale test needs a locale whose decimal point is a comma.
ensure_comma_locale() {
    locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
    [ "$(id -u)" -eq 0 ] || return 0  # the test skips itself without one
    localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || true
}

# Builds every target, or only BUILD_TARGET when it is set.
configure_build() {  # dir, then extra cmake arguments
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j "$JOBS" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
}

# The sources as git tracks them, listed without git (an unpacked archive has none): everything
# but the folders .gitignore names.
check_format() {
    say "clang-format"
    find . \( -path './build*' -o -path './.git' -o -path './.cache' \) -prune -o \
        -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 -r clang-format --dry-run --Werror
}

run_tests() {  # dir, then extra ctest arguments
    local dir=$1
    shift
    (cd "$dir" && ctest --output-on-failure -j "$JOBS" --timeout 300 "$@")
}

fuzz() {
    say "fuzz (clang, libFuzzer + ASan + UBSan)"
    CXX=clang++ configure_build build-fuzz -DTINTWRIGHT_BUILD_GUI=OFF -DTINTWRIGHT_BUILD_TESTS=OFF \
        -DTINTWRIGHT_BUILD_BENCH=OFF -DTINTWRIGHT_BUILD_FUZZ=ON
    # libFuzzer adds what it finds to the first corpus folder: give it a scratch copy.
    local corpus
    corpus=$(mktemp -d)
    for f in build-fuzz/fuzz/fuzz_*; do
        [ -f "$f" ] && [ -x "$f" ] || continue
        say "$(basename "$f")"
        cp -r fuzz/corpus/. "$corpus/"
        "$f" -max_total_time="${FUZZ_SECONDS:-60}" -print_final_stats=0 "$corpus" >/dev/null 2>"$f.log" ||
            { tail -50 "$f.log"; rm -rf "$corpus"; exit 1; }
    done
    rm -rf "$corpus"
}

# Everything, the tests and benchmarks included (named, since `run` leaves them off in the cache).
configure_build_all() { configure_build build -DTINTWRIGHT_BUILD_TESTS=ON -DTINTWRIGHT_BUILD_BENCH=ON; }

case "${1:-}" in
run)
    install_missing "${RUN_PACKAGES[@]}"
    BUILD_TARGET=tintwright configure_build build -DTINTWRIGHT_BUILD_TESTS=OFF \
        -DTINTWRIGHT_BUILD_BENCH=OFF
    exec ./build/app/tintwright
    ;;
build)
    install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    configure_build_all
    ;;
test)
    install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    ensure_comma_locale
    check_format
    say "build"
    configure_build_all
    say "tests"
    run_tests build
    say "build with AddressSanitizer and UndefinedBehaviorSanitizer"
    configure_build build-asan -DTINTWRIGHT_SANITIZE=address,undefined -DTINTWRIGHT_BUILD_BENCH=OFF
    say "tests under the sanitizers"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
        LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_tests build-asan
    fuzz
    say "all tests passed"
    ;;
*)
    echo "usage: ./dev.sh run | test | build" >&2
    exit 2
    ;;
esac
