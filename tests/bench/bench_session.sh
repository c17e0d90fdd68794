# Sourced by the idle-cost scripts: a folder of the run's own, an Xvfb and a PulseAudio
# sound server (null sink) started in it, each stopped by its PID when the script ends.
#   bench_session_begin       makes the folder ($bench_dir) and sets the trap
#   bench_start_display       starts Xvfb, exports DISPLAY and XDG_RUNTIME_DIR
#   bench_start_sound_server  starts PulseAudio, exports PULSE_SERVER (none: says so)

bench_pids=()
bench_dir=

bench_session_end() {
  local pid
  for pid in "${bench_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  [ -z "$bench_dir" ] || rm -rf "$bench_dir"
}

bench_session_begin() {
  bench_dir=$(mktemp -d)
  trap bench_session_end EXIT
}

# waits up to 10 s for a file to appear (non-empty)
bench_wait_for_file() {
  local _
  for _ in $(seq 100); do
    [ -s "$1" ] || [ -S "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

bench_start_display() {
  exec 3>"$bench_dir/displayfd"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$bench_dir/xvfb.log" 2>&1 &
  bench_pids+=($!)
  exec 3>&-
  if ! bench_wait_for_file "$bench_dir/displayfd"; then
    echo "Xvfb did not start:" >&2
    cat "$bench_dir/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n1 "$bench_dir/displayfd" | tr -d '[:space:]')"
  # The programs on this display, not on a Wayland session the caller may be in.
  unset WAYLAND_DISPLAY
  # Qt wants a private runtime folder; one of the run's own keeps it from warning.
  export XDG_RUNTIME_DIR="$bench_dir/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# The sounds then play as on a desktop, into a sink that only counts the time.
bench_start_sound_server() {
  if ! command -v pulseaudio >/dev/null; then
    echo "(no pulseaudio: the sounds are left out, as on a machine without a sound server)"
    return 0
  fi
  local socket="$bench_dir/pulse/native"
  mkdir -p -m 700 "$bench_dir/pulse" "$bench_dir/pulse-home"
  HOME="$bench_dir/pulse-home" PULSE_RUNTIME_PATH="$bench_dir/pulse" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-null-sink sink_name=bench" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$socket" \
    >"$bench_dir/pulse.log" 2>&1 &
  bench_pids+=($!)
  if ! bench_wait_for_file "$socket"; then
    echo "PulseAudio did not start:" >&2
    cat "$bench_dir/pulse.log" >&2
    exit 1
  fi
  export PULSE_SERVER="unix:$socket"
}
