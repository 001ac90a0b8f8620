#!/usr/bin/env bash
# Runs the benchmarks of a build and prints their table.
# Usage: bench/run.sh BUILD_DIR [extra Google Benchmark flags]
set -euo pipefail

build="${1:-build-bench}"
shift || true
bench="$build/bench/zelmor_bench"

if [ ! -x "$bench" ]; then
  echo "run.sh: $bench not found; configure with -DZELMOR_BENCH=ON and build it first" >&2
  exit 1
fi

"$bench" --benchmark_counters_tabular=true "$@"
