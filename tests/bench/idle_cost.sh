#!/usr/bin/env bash
# idle_cost.sh BUILD_DIR [seconds]: the clock's idle cost, read against a minimal Qt clock.
#
# Starts an Xvfb of its own and runs BUILD_DIR/tests/idle_cost_bench on it twice: the
# clock showing its face, then with its digital strip open. Each run starts the real
# clock (from a fresh run directory, memo off) and minimal_clock side by side, lets
# both settle, then over the window (default 60 s) reads from /proc, for each process:
#   cpu_ms         user + system time used in the window (/proc/PID/stat, in clock ticks;
#                  oncpu_ms is the same from the scheduler's nanoseconds, for short windows)
#   rss_mb         resident memory at the end (and the peak over the samples)
#   wakeups_per_s  voluntary + nonvoluntary context switches of all threads, per second
# and which threads the wake-ups and the time come from. The figures are read against:
#   face:   clock CPU <= 1.2x the minimal clock's in the same run,
#           resident memory <= the minimal clock's + 4 MB, <= 2 wake-ups a second;
#   strip:  clock CPU <= 2x the minimal clock's in the same run.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 BUILD_DIR [seconds]" >&2
  exit 2
fi
bench="$(cd "$1" && pwd)/tests/idle_cost_bench"
seconds=${2:-60}
if [ ! -x "$bench" ]; then
  echo "no $bench: build the tests first" >&2
  exit 1
fi

dir=$(mktemp -d)
xvfb_pid=
stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap stop_xvfb EXIT

exec 3>"$dir/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$dir/displayfd" ] && break
  sleep 0.1
done
if [ ! -s "$dir/displayfd" ]; then
  echo "Xvfb did not start:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$dir/displayfd" | tr -d '[:space:]')"
# Both clocks on this display, not on a Wayland session the caller may be in.
unset WAYLAND_DISPLAY
# Qt wants a private runtime folder; one of the run's own keeps it from warning.
export XDG_RUNTIME_DIR="$dir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$bench" --seconds "$seconds"
echo
"$bench" --seconds "$seconds" --digital
