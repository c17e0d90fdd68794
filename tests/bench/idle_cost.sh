#!/usr/bin/env bash
# idle_cost.sh BUILD_DIR [seconds [chimes [programs]]]: the clock's idle cost, read against
# a minimal Qt clock, and its cost around its hourly chimes.
#
# Starts an Xvfb of its own and runs BUILD_DIR/tests/idle_cost_bench on it three times:
# the clock showing its face, then with its digital strip open, then around its chimes.
# The first two start the real clock (from a fresh run directory, memo off) and
# minimal_clock side by side, let both settle, then over the window (default 60 s) read
# from /proc, for each process:
#   cpu_ms         user + system time used in the window (/proc/PID/stat, in clock ticks;
#                  oncpu_ms is the same from the scheduler's nanoseconds, for short windows)
#   rss_mb         resident memory at the end (and the peak over the samples)
#   wakeups_per_s  voluntary + nonvoluntary context switches of all threads, per second
# and which threads the wake-ups and the time come from. The figures are read against:
#   face:   clock CPU <= 1.2x the minimal clock's in the same run,
#           resident memory <= the minimal clock's + 4 MB, <= 2 wake-ups a second;
#   strip:  clock CPU <= 2x the minimal clock's in the same run.
# The third starts a PulseAudio server of its own (a null sink) and the clock alone
# through libfaketime (package faketime) a few seconds before an hour, moved on to just
# before the next hour after each chime (default 3 chimes), and prints its resident
# memory and threads 2 s before and 30 s after each chime, with the CPU between, its own
# and its sound players'. Target: 30 s after a chime within 2 MB of before it.
# programs: take the programs from another build's run directory (to read two builds
# against each other), default BUILD_DIR's own.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 4 ]; then
  echo "usage: $0 BUILD_DIR [seconds [chimes [programs]]]" >&2
  exit 2
fi
bench="$(cd "$1" && pwd)/tests/idle_cost_bench"
seconds=${2:-60}
if [ ! -x "$bench" ]; then
  echo "no $bench: build the tests first" >&2
  exit 1
fi

chimes=${3:-3}
programs=()
[ $# -lt 4 ] || programs=(--programs "$(cd "$4" && pwd)")

source "$(dirname "$0")/bench_session.sh"
bench_session_begin
bench_start_display

"$bench" --seconds "$seconds" "${programs[@]}"
echo
"$bench" --seconds "$seconds" --digital "${programs[@]}"
echo
bench_start_sound_server
"$bench" --chimes "$chimes" "${programs[@]}"
