#!/usr/bin/env bash
# Builds the fuzz targets of this folder with clang into BUILD_DIR (a build of its own, so
# the main build keeps its compiler), then runs every target at once, in one of two ways:
#
#   run_fuzzers.sh BUILD_DIR
#     The check that ctest's `fuzzers` entry (and so ./test.sh) runs, deciding the same way
#     on every run of one commit: each target first replays every input that ever found a
#     fault (regressions/<target>/, as plain inputs), then runs a fixed number of inputs
#     from a fixed seed, starting from its seeds (corpus/<target>/) and those regressions
#     alone. What it finds on the way goes to a fresh folder that is removed afterwards, so
#     no earlier run steers it.
#
#   run_fuzzers.sh --explore SECONDS BUILD_DIR
#     Exploratory fuzzing, run by hand: every target for SECONDS from a random seed. New
#     inputs are kept in BUILD_DIR/corpus/<target>/, so the next exploration starts where
#     this one ended.
#
# Either fails when a target crashes, leaks, hangs on an input or breaks a property, and
# names the input that did it and how to run it again. The seeds and regressions in the
# repository are never written to.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")" && pwd)
explore_seconds=
if [ "${1:-}" = --explore ]; then
  explore_seconds=${2:?usage: run_fuzzers.sh --explore SECONDS BUILD_DIR}
  shift 2
fi
build_dir=$(realpath -m "${1:?usage: run_fuzzers.sh [--explore SECONDS] BUILD_DIR}")
jobs=${ZORVANE_FUZZ_BUILD_JOBS:-4}

# The inputs each target runs in the check, from its seed: about 20 s each on this
# project's machines, where the targets run side by side.
declare -A check_runs=(
  [date_text_fuzz]=800000
  [daytime_reply_fuzz]=8000000
  [ini_parser_fuzz]=15000
  [number_text_fuzz]=500000
)
check_seed=1

if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: scripts/setup.sh installs clang and libclang-rt-14-dev" >&2
  exit 1
fi

mkdir -p "$build_dir"
started=$SECONDS
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >"$build_dir/configure.log" 2>&1 \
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
# was wherever its input is tried again. Qt's hashes get the same seed in every run, so
# that a hash's order cannot steer the fuzzer differently from one run to the next.
export TZ=UTC QT_HASH_SEED=0
export UBSAN_OPTIONS=print_stacktrace=1
# Freed memory held back to catch late uses: a smaller pool than the default 256 MB keeps
# the targets at once well under a gigabyte together.
export ASAN_OPTIONS=quarantine_size_mb=64${ASAN_OPTIONS:+:$ASAN_OPTIONS}
replay="TZ=UTC QT_HASH_SEED=0"

for target in "${targets[@]}"; do
  if [ ! -d "$source_dir/corpus/$target" ]; then
    echo "$target has no seed inputs: add a few small ones to $source_dir/corpus/$target" >&2
    exit 1
  fi
  if [ -z "$explore_seconds" ] && [ -z "${check_runs[$target]:-}" ]; then
    echo "$target has no number of check runs: add it to check_runs in $0" >&2
    exit 1
  fi
done

scratch=$(mktemp -d)
declare -A pids
# A run stopped from outside (a test timeout) stops its targets too: each is the child of
# the shell that runs its steps.
stop_targets() {
  local pid
  for pid in "${pids[@]}"; do
    pkill -P "$pid" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap stop_targets EXIT

# The folders a target starts from: its seeds, and its regressions when it has any.
start_corpora() {
  echo "$source_dir/corpus/$1"
  if [ -d "$source_dir/regressions/$1" ]; then echo "$source_dir/regressions/$1"; fi
}

check_target() {
  local target=$1 program="$build_dir/$1"
  local common=(-timeout=10 -rss_limit_mb=2048 -artifact_prefix="$crashes/$target-")
  local regressions=()
  if [ -d "$source_dir/regressions/$target" ]; then
    mapfile -t regressions < <(find "$source_dir/regressions/$target" -type f | sort)
  fi
  if [ "${#regressions[@]}" -gt 0 ]; then
    echo "== the regression inputs"
    "$program" "${common[@]}" "${regressions[@]}" || return 1
  fi
  echo "== the seeded run"
  local found starts
  found=$(mktemp -d "$scratch/$target.XXXXXX")
  # The inputs to start from, listed in the order of their names: libFuzzer orders them by
  # size alone, so inputs of one size would otherwise run in the order the file system
  # lists a folder, which differs from one machine to the next.
  starts="$scratch/$target.starts"
  mapfile -t corpora < <(start_corpora "$target")
  find "${corpora[@]}" -type f | LC_ALL=C sort | paste -sd , >"$starts"
  # Comparisons are not fed back (-use_cmp=0): some hold addresses, which differ from
  # run to run and would steer the mutations differently each time. Nor is the
  # output folder read again every second (-reload=0), which depends on the clock.
  "$program" "${common[@]}" -print_final_stats=1 -use_cmp=0 -reload=0 -seed="$check_seed" \
    -runs="${check_runs[$target]}" -seed_inputs=@"$starts" "$found"
}

explore_target() {
  local target=$1
  mkdir -p "$build_dir/corpus/$target"
  mapfile -t corpora < <(start_corpora "$target")
  "$build_dir/$target" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$crashes/$target-" \
    -print_final_stats=1 -max_total_time="$explore_seconds" "$build_dir/corpus/$target" \
    "${corpora[@]}"
}

for target in "${targets[@]}"; do
  if [ -n "$explore_seconds" ]; then
    explore_target "$target" >"$logs/$target.log" 2>&1 &
  else
    check_target "$target" >"$logs/$target.log" 2>&1 &
  fi
  pids[$target]=$!
done

stat_of() { grep -o "stat::$1: *[0-9]*" "$logs/$2.log" | grep -o '[0-9]*$' || true; }

failed=0
for target in "${targets[@]}"; do
  if wait "${pids[$target]}"; then
    done_line=$(grep -o 'DONE .*' "$logs/$target.log" | sed 's/ *exec\/s.*//; s/DONE *//' || true)
    if [ -n "$explore_seconds" ]; then
      echo "$target: no fault in $explore_seconds s, $(stat_of number_of_executed_units "$target") inputs" \
        "($done_line); $(find "$build_dir/corpus/$target" -type f | wc -l) inputs kept in" \
        "$build_dir/corpus/$target"
    else
      replayed=$(grep -c '^Executed ' "$logs/$target.log" || true)
      echo "$target: $replayed regression inputs pass; ${check_runs[$target]} inputs from seed" \
        "$check_seed, no fault ($done_line)"
    fi
    continue
  fi
  failed=1
  echo "$target FAILED; its log, $logs/$target.log, ends:" >&2
  tail -n 40 "$logs/$target.log" >&2
  reproducer=$(grep -o "Test unit written to .*" "$logs/$target.log" | sed 's/Test unit written to //' | tail -n 1 || true)
  if [ -z "$reproducer" ]; then
    # A regression input that fails again is its own reproducer.
    reproducer=$(grep -o '^Running: .*' "$logs/$target.log" | sed 's/Running: //' | tail -n 1 || true)
  fi
  if [ -z "$reproducer" ]; then continue; fi
  echo "$target: the input that did it is $reproducer" >&2
  echo "  run it again: $replay $build_dir/$target $reproducer" >&2
  case $reproducer in
    "$source_dir/regressions/"*) echo "  a fault it found before is back" >&2 ;;
    *)
      echo "  once mended, keep it as $source_dir/regressions/$target/<what it found>" >&2
      echo "  and make it a unit test of what it broke" >&2
      ;;
  esac
done
exit "$failed"
