#!/usr/bin/env bash
# Installs what is missing, builds, and starts the clock from the run directory.
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "The clock needs a graphical session (no DISPLAY is set); without one, try: xvfb-run ./run.sh" >&2
  exit 1
fi
scripts/setup.sh run_directory
exec build/run/clock
