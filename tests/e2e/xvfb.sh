#!/usr/bin/env bash
# xvfb.sh start|stop DIR: one Xvfb server for the end-to-end tests.
# start writes DIR/display (the display name) and DIR/pid; stop ends that PID.
set -euo pipefail
action=$1
dir=$2
mkdir -p "$dir"
case "$action" in
start)
  if [ -f "$dir/pid" ] && kill -0 "$(cat "$dir/pid")" 2>/dev/null; then exit 0; fi
  exec 3>"$dir/displayfd"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
  echo $! >"$dir/pid"
  for _ in $(seq 100); do
    if [ -s "$dir/displayfd" ]; then
      echo ":$(head -n1 "$dir/displayfd" | tr -d '[:space:]')" >"$dir/display"
      exit 0
    fi
    sleep 0.1
  done
  echo "Xvfb did not start; see $dir/xvfb.log" >&2
  exit 1
  ;;
stop)
  if [ -f "$dir/pid" ]; then kill "$(cat "$dir/pid")" 2>/dev/null || true; rm -f "$dir/pid"; fi
  ;;
esac
