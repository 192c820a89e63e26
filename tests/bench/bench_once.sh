# Sourced by the benchmarks' checks: runs the benchmark BENCH once, one round, into $output, and
# gives fail, prints and gives for the checks of what it prints and what the page BENCHMARKS_MD
# says. $status ends 1 at the first failure.
#   . bench_once.sh BENCH BENCHMARKS_MD
set -uo pipefail
page=$2
status=0
fail() { echo "FAIL: $*"; status=1; }
# prints REGEX WHAT: a line of the output matches REGEX.
prints() { grep -qE "$1" <<<"$output" || fail "the benchmark prints no $2"; }
# gives TEXT: the page holds TEXT.
gives() { grep -qF "$1" "$page" || fail "$(basename "$page") does not give \"$1\""; }
output=$("$1" 1) || fail "the benchmark exits $?"
