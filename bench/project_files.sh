#!/usr/bin/env bash
# Times checking a program file by file in parallel against checking it in
# one run: the project files of every source file written by parallel
# processes (xargs -P, one process per core), then one run over the project
# files, against one run over the sources. The whole-program findings of
# the two runs are compared too.
#
# Usage: bench/project_files.sh [-runs=N] [-n=FILES] DIR...
# The .f files of each DIR (and its .inc files) are copied into a folder of
# their own, so that equal file names in two folders do not meet; the runs
# name the files in the order of the folders given. -n is the number of
# files per process (default 8); best wall time of N runs (default 3) of
# the Release build. SCRUTOR=path times that program instead of building
# build-bench/.
set -eu
cd "$(dirname "$0")/.."
runs=3
per=8
dirs=()
for arg in "$@"; do
  case $arg in
    -runs=*) runs=${arg#-runs=} ;;
    -n=*) per=${arg#-n=} ;;
    *) dirs+=("$(realpath "$arg")") ;;
  esac
done
[[ ${#dirs[@]} -gt 0 ]] || { echo "usage: $0 [-runs=N] [-n=FILES] DIR..." >&2; exit 2; }
if [[ -n ${SCRUTOR:-} ]]; then
  program=$(realpath "$SCRUTOR")
else
  cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release > /dev/null
  cmake --build build-bench -j "$(nproc)" --target scrutor > /dev/null
  program=$(realpath build-bench/scrutor)
fi
work=$(mktemp -d /tmp/scrutor-project-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
i=0
for d in "${dirs[@]}"; do
  i=$((i + 1))
  mkdir -p "$work/d$i"
  cp "$d"/*.f "$work/d$i"/
  cp "$d"/*.inc "$work/d$i"/ 2>/dev/null || true
done
cd "$work"
sources=$(for ((k = 1; k <= i; k++)); do ls d$k/*.f; done)
projects=$(sed 's/\.f$/.prj/' <<< "$sources")
files=$(wc -l <<< "$sources")
lines=$(cat $sources | wc -l)
cores=$(nproc)

# Best wall time in seconds of `runs` runs of the command.
best_of() {
  local best="" s t0 t1
  for ((r = 0; r < runs; r++)); do
    t0=$(date +%s.%N)
    "$@" > /dev/null 2>&1 || true
    t1=$(date +%s.%N)
    s=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }')
    if [[ -z $best ]] || awk "BEGIN { exit !($s < $best) }"; then best=$s; fi
  done
  echo "$best"
}
write_projects() {
  # Each process writes the project files of its files beside them.
  xargs -P "$cores" -n "$per" "$program" -project -quiet <<< "$sources"
}
one_run() { "$program" -quiet "$@"; }

t_src=$(best_of one_run $sources)
t_write=$(best_of write_projects)
t_prj=$(best_of one_run $projects)

# The whole-program findings: what follows the last file's summary.
after_files() {
  awk '{ line[NR] = $0 }
       /^SCRUTOR Version |^File .*:$|detected in file |issued in file / { last = NR }
       END { for (i = last + 1; i <= NR; i++) print line[i] }'
}
one_run $sources 2>&1 | after_files > src.out
one_run $projects 2>&1 | after_files > prj.out
if cmp -s src.out prj.out; then same="the same"; else same="DIFFERENT"; fi

printf '%d files, %d lines, %d cores, %d files per process\n' "$files" "$lines" "$cores" "$per"
printf '  one run over the sources          %8.3f s\n' "$t_src"
printf '  writing the project files         %8.3f s\n' "$t_write"
printf '  one run over the project files    %8.3f s\n' "$t_prj"
printf '  whole-program findings: %s (%d lines)\n' "$same" "$(wc -l < src.out)"
