#!/usr/bin/env bash
# memo_idle_cost.sh BUILD_DIR [seconds] [memos]: the memo watcher's idle cost.
#
# Runs BUILD_DIR/tests/memo_idle_cost_bench, which starts the real Tavik twice from
# fresh run directories (one memo file holding the memos, default 1,000, none due; one
# empty) on the offscreen platform, lets both settle, then over the window (default
# 60 s) reads each one's user + system time from /proc/PID/stat.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 3 ]; then
  echo "usage: $0 BUILD_DIR [seconds] [memos]" >&2
  exit 2
fi
bench="$(cd "$1" && pwd)/tests/memo_idle_cost_bench"
if [ ! -x "$bench" ]; then
  echo "no $bench: build the tests first" >&2
  exit 1
fi
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
"$bench" --seconds "${2:-60}" --memos "${3:-1000}"
