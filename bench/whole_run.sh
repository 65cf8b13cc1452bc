#!/usr/bin/env bash
# Times whole runs of the checker (every stage, the usage tracking and the
# transfer at END included) on generated programs of a given number of
# units, each calling five others and declaring two of twenty common
# blocks, and reports their peak resident size.
#
# Usage: bench/whole_run.sh [UNITS...] [-runs=N]
# Without counts: 100, 1,000 and 10,000 units (about 110 lines a unit).
# For each count it prints the lines, the best wall time of N runs (default
# 3) of the Release build of the program, the time per 1,000 units and per
# line, and the largest peak resident size (/usr/bin/time -v).
set -eu
cd "$(dirname "$0")/.."
dir=build-bench
runs=3
counts=()
for arg in "$@"; do
  case $arg in
    -runs=*) runs=${arg#-runs=} ;;
    *) counts+=("$arg") ;;
  esac
done
[[ ${#counts[@]} -gt 0 ]] || counts=(100 1000 10000)
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DSCRUTOR_BENCH=ON > /dev/null
cmake --build "$dir" -j "$(nproc)" --target frontend_bench scrutor > /dev/null
work=$(mktemp -d /tmp/scrutor-whole-run.XXXXXX)
trap 'rm -rf "$work"' EXIT
printf '%8s %10s %10s %14s %10s %10s\n' units lines "best s" "s/1000 units" "ns/line" "peak MB"
for units in "${counts[@]}"; do
  "$dir/frontend_bench" -units "$units" -runs=1 "-keep=$work" > /dev/null
  file=$(ls "$work"/*-"${units}"u.f)
  lines=$(wc -l < "$file")
  best=""
  peak=0
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -v "$dir/scrutor" "$file" > /dev/null 2> "$work/time"
    t=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time")
    s=$(awk -F: '{ if (NF == 3) print $1 * 3600 + $2 * 60 + $3; else print $1 * 60 + $2 }' <<< "$t")
    kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
    (( kb > peak )) && peak=$kb
    if [[ -z $best ]] || awk "BEGIN { exit !($s < $best) }"; then best=$s; fi
  done
  awk -v u="$units" -v l="$lines" -v s="$best" -v kb="$peak" 'BEGIN {
    printf "%8d %10d %10.3f %14.4f %10.1f %10.1f\n", u, l, s, s * 1000 / u, s * 1e9 / l, kb / 1024 }'
  rm -f "$file"
done
