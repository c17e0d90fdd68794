#!/usr/bin/env bash
# run_fuzzers.sh BUILD_DIR: builds the fuzz targets of this folder with clang into
# BUILD_DIR (a build of its own, so the main build keeps its compiler), then runs every
# target at once for ZORVANE_FUZZ_SECONDS (60) seconds, each from its seed inputs in
# corpus/<target>/. New inputs go to BUILD_DIR/corpus/<target>/, never into the seeds.
# Fails when a target crashes, leaks, hangs on an input or breaks a property, and names
# the input that did it and how to run it again.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")" && pwd)
build_dir=$(realpath -m "${1:?usage: run_fuzzers.sh BUILD_DIR}")
seconds=${ZORVANE_FUZZ_SECONDS:-60}
jobs=${ZORVANE_FUZZ_BUILD_JOBS:-4}

if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: scripts/setup.sh installs clang and libclang-rt-14-dev" >&2
  exit 1
fi

mkdir -p "$build_dir"
started=$SECONDS
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ >"$build_dir/configure.log" 2>&1 \
  || { cat "$build_dir/configure.log" >&2; exit 1; }
cmake --build "$build_dir" --parallel "$jobs" >"$build_dir/build.log" 2>&1 \
  || { cat "$build_dir/build.log" >&2; exit 1; }
echo "fuzz targets built in $((SECONDS - started)) s"

mapfile -t targets <"$build_dir/fuzz_targets.txt"
crashes="$build_dir/crashes"
logs="$build_dir/logs"
mkdir -p "$crashes" "$logs"
# The INI target writes a file for every input: a folder in memory where there is one.
if [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
# Dates are local times: the same zone on every machine, so that a run is repeated as it
# was wherever its input is tried again.
export TZ=UTC
export UBSAN_OPTIONS=print_stacktrace=1
# Freed memory held back to catch late uses: a smaller pool than the default 256 MB keeps
# three targets at once well under a gigabyte together.
export ASAN_OPTIONS=quarantine_size_mb=64${ASAN_OPTIONS:+:$ASAN_OPTIONS}

declare -A pids
# A run stopped from outside (a test timeout) stops its targets too.
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT
for target in "${targets[@]}"; do
  seeds="$source_dir/corpus/$target"
  if [ ! -d "$seeds" ]; then
    echo "$target has no seed inputs: add a few small ones to $seeds" >&2
    exit 1
  fi
  mkdir -p "$build_dir/corpus/$target"
  "$build_dir/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$crashes/$target-" \
    "$build_dir/corpus/$target" "$seeds" >"$logs/$target.log" 2>&1 &
  pids[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
  if wait "${pids[$target]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$logs/$target.log" | grep -o '[0-9]*$' || true)
    echo "$target: no crash in $seconds s, ${runs:-?} inputs"
    continue
  fi
  failed=1
  echo "$target FAILED; its log, $logs/$target.log, ends:" >&2
  tail -n 40 "$logs/$target.log" >&2
  reproducer=$(grep -o "Test unit written to .*" "$logs/$target.log" | sed 's/Test unit written to //' | tail -n 1)
  if [ -n "$reproducer" ]; then
    echo "$target: the input that did it is $reproducer" >&2
    echo "  run it again: TZ=UTC $build_dir/$target $reproducer" >&2
    echo "  then make it a unit test of what it broke" >&2
  fi
done
exit "$failed"
