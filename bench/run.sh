#!/usr/bin/env bash
# Runs the benchmarks of a build and prints their table (bench/table.py says how each is measured).
# Usage: bench/run.sh BUILD_DIR
set -euo pipefail

build="${1:-build-bench}"
here="$(cd "$(dirname "$0")" && pwd)"

for exe in zelmor zelmor-sim bench/zelmor_bench bench/zelmor_frame_bench bench/zelmor_presents \
           bench/zelmor_floor_startup bench/zelmor_floor_idle bench/zelmor_floor_quads; do
  if [ ! -x "$build/$exe" ]; then
    echo "run.sh: $build/$exe not found; configure with -DZELMOR_BENCH=ON and build it first" >&2
    exit 1
  fi
done

exec python3 "$here/table.py" "$build"
