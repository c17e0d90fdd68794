#!/usr/bin/env bash
# memo_idle_cost.sh BUILD_DIR [seconds [memos [programs]]]: the memo watcher's idle cost.
#
# Runs BUILD_DIR/tests/memo_idle_cost_bench, which starts the real Tavik twice from
# fresh run directories (one memo file holding the memos, default 1,000, none due; one
# empty) on the offscreen platform, lets both settle, then over the window (default
# 60 s) reads each one's user + system time from /proc/PID/stat. Then, on an Xvfb and a
# PulseAudio server (null sink) of its own, one Tavik started through libfaketime
# (package faketime) 15 s before an every-day memo's minute: its resident memory and
# threads idle, with the reminder open, and 10 s and 30 s after its button closed it,
# with the CPU between, its own and its sound players'. Target: after the reminder within
# 2 MB of idle (under 15 MB more while it is open).
# programs: the reminder phase takes the programs from another build's run directory.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 4 ]; then
  echo "usage: $0 BUILD_DIR [seconds [memos [programs]]]" >&2
  exit 2
fi
bench="$(cd "$1" && pwd)/tests/memo_idle_cost_bench"
if [ ! -x "$bench" ]; then
  echo "no $bench: build the tests first" >&2
  exit 1
fi
programs=()
[ $# -lt 4 ] || programs=(--programs "$(cd "$4" && pwd)")

source "$(dirname "$0")/bench_session.sh"
bench_session_begin
export XDG_RUNTIME_DIR="$bench_dir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$bench" --seconds "${2:-60}" --memos "${3:-1000}"
echo
bench_start_display
bench_start_sound_server
"$bench" --reminder "${programs[@]}"
