#!/usr/bin/env bash
# Builds the front-end benchmark in build-bench/ (Release) and runs it.
#
# Usage: bench/run.sh [SIZES...] [-units] [-runs=N] [-keep=DIR]
# Without sizes: programs of 10,000, 100,000 and 1,000,000 lines (with
# -units, sizes count program units: 100, 1,000 and 10,000).  For each
# size it prints the best of N runs of the front end, its lines per second
# and nanoseconds per line, and the ratio of its time to the time a getc
# loop (and an fread loop) takes to read the same file.
set -eu
cd "$(dirname "$0")/.."
dir=build-bench
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DSCRUTOR_BENCH=ON > /dev/null
cmake --build "$dir" -j "$(nproc)" --target frontend_bench > /dev/null
exec "$dir/frontend_bench" "$@"
