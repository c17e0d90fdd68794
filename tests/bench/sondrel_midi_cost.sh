#!/usr/bin/env bash
# sondrel_midi_cost.sh BUILD_DIR [BEFORE_SONDREL] [runs]: the alarm ringer's start with MIDI
# ringtones against a WAV (see tests/bench/sondrel_midi_cost.cpp), on an Xvfb of its own,
# started and stopped by its PID through tests/e2e/xvfb.sh.
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR [BEFORE_SONDREL] [runs]}
bench="$(cd "$build" && pwd)/tests/sondrel_midi_cost_bench"
[ -x "$bench" ] || { echo "no $bench: build the tests first" >&2; exit 1; }
args=(--runs "${3:-3}")
if [ $# -ge 2 ] && [ -n "$2" ]; then args+=(--before "$2"); fi

here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap '"$here/../e2e/xvfb.sh" stop "$dir"; rm -rf "$dir"' EXIT
"$here/../e2e/xvfb.sh" start "$dir"
export DISPLAY=$(cat "$dir/display")
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$dir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$bench" "${args[@]}"
