#!/bin/bash
# Floods from a hostile participant: how long after a flood of file offers, and after one of
# long chat lines, each program (presenter and viewer, two velmio-scripted processes on the
# local test service) answers a question from the other, the processor time each used during
# the flood, and their resident memory before and after. Runs the two flood tests of the
# end-to-end suite with a longer, faster flood.
#
#   bench/flood.sh [BUILD_DIR] [SECONDS] [RATE]
#
# BUILD_DIR (default build/release) must hold e2e_tests and the programs, e.g.
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMIO_TESTS=ON
#   cmake --build build/release --target e2e_tests velmio-scripted velmio velmio-testservice
# SECONDS (default 30) and RATE (messages a second, default 10000) shape the flood; the
# sender alternates between the two programs, so each gets half. The rate the sender reached
# is printed with the figures (a busy machine may not reach the asked one). Exits with the
# tests' status: an answer after more than a second of the program's processor time fails them.
set -u
build=${1:-build/release}
seconds=${2:-30}
rate=${3:-10000}
tests="$build/tests/e2e/e2e_tests"
if [[ ! -x "$tests" ]]; then
  echo "bench/flood.sh: no $tests (build the e2e_tests target first)" >&2
  exit 2
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
QT_QPA_PLATFORM=offscreen VELMIO_FLOOD_SECONDS=$seconds VELMIO_FLOOD_RATE=$rate \
  "$tests" --gtest_filter='HostileParticipantE2e.AnOfferFloodLeaves*:HostileParticipantE2e.AChatFloodLeaves*' >"$out" 2>&1
status=$?
echo "flood of $seconds s at $rate/s asked, build $build, load $(cut -d' ' -f1-3 /proc/loadavg)"
grep -E '^\[ RUN|offers in|chat lines in|during the flood|asked by the other|resident memory|asked its user|^\[ +(OK|FAILED) ' "$out"
exit $status
