#!/usr/bin/env bash
# setup.sh [target...]: installs the Debian packages the build, the programs and the tests
# need (only those missing), then configures and builds into build/: the given targets,
# or everything. Used by run.sh (the run directory only) and test.sh (everything).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-multimedia-dev
  # Qt's own Chinese texts: the buttons of message boxes, the file and colour dialogs.
  qt6-translations-l10n
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # Ringtones: WMA (libav's decoder, ugly's ASF demuxer); MIDI rendered by FluidSynth
  # with a small General MIDI sound font. MP3 and WAV play through plugins-good.
  gstreamer1.0-libav gstreamer1.0-plugins-ugly libfluidsynth3 timgm6mb-soundfont
  # The tests encode their MP3 and WMA ringtones with gst-launch-1.0.
  gstreamer1.0-tools
  # The short sounds (chimes, the reminder's tune, the warning, the lunar music) play
  # through a player of ours on PulseAudio's client library; the tests and benchmarks
  # start a PulseAudio server of their own, and put the clock just before an hour (and
  # the memo watcher's end-to-end tests past a minute) through libfaketime.
  libpulse-dev pulseaudio faketime
  libsqlite3-dev
  libgtest-dev libbenchmark-dev
  # The fuzz targets: clang with libFuzzer and the sanitizers (it links Qt with libstdc++).
  clang libclang-rt-14-dev
  fonts-wqy-microhei
  xvfb xauth trayer xdotool procps
  # The tests ask a window to close over X as a window manager does.
  libxcb1-dev
  # The settings tests: GLib's desktop-entry launcher (gio) starts the autostart entry,
  # xinetd's internal Daytime service is a second, real server on 127.0.0.1, and a D-Bus
  # daemon of the test's own stands in for the system bus of timedated.
  libglib2.0-bin xinetd dbus-daemon
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build --parallel "$(nproc)" "${targets[@]}"
