#!/usr/bin/env bash
# Times complete runs of the checker (every stage up to the whole-program
# checks and reports) against `wc -l` over the same files, in the same run:
#   (a) LAPACK's BLAS/SRC and SRC folders as one program;
#   (b) the generated program of bench/whole_run.sh at 10,000 units (or the
#       counts given with -units=N,M,...).
# Each input is timed with the default checks, with
# -calltree -crossref -symtab -makedcls=1 and with
# -list -symtab -calltree -crossref -makedcls=1, all output to /dev/null.
# The forms that write declaration files run three times: over the files
# the run before wrote (the same texts, which are kept in place), after
# those files were removed ("new files"), and after each was emptied
# ("changed files": every file is replaced); the removing and emptying are
# outside the timed part.  Renaming a new file over an older one is the
# slowest of the three on ext4, which starts writing the new file's data
# back at the rename.
# The commands take turns (wc, then each form of the checker, then wc
# again ...) for N repetitions (default 7); the figures are the median wall
# time of each and the median, over the repetitions, of its ratio to the
# `wc -l` of the same repetition.
#
# Usage: bench/complete_run.sh [-runs=N] [-units=N,M,...] [-no-lapack]
# SCRUTOR=path times that program instead of building build-bench/.
# REALCODE=folder holding BLAS/SRC and SRC (default /work/realcode).
set -eu
cd "$(dirname "$0")/.."
dir=build-bench
runs=7
units=10000
lapack=1
for arg in "$@"; do
  case $arg in
    -runs=*) runs=${arg#-runs=} ;;
    -units=*) units=${arg#-units=} ;;
    -no-lapack) lapack=0 ;;
    *) echo "unknown argument $arg" >&2; exit 2 ;;
  esac
done
realcode=${REALCODE:-/work/realcode}
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DSCRUTOR_BENCH=ON -DSCRUTOR_WERROR=ON > /dev/null
cmake --build "$dir" -j 4 --target frontend_bench scrutor > /dev/null
if [[ -n ${SCRUTOR:-} ]]; then
  program=$(realpath "$SCRUTOR")
else
  program=$PWD/$dir/scrutor
fi
work=$(mktemp -d /tmp/scrutor-complete-run.XXXXXX)
trap 'rm -rf "$work"' EXIT

forms=("default|" \
       "calltree crossref symtab makedcls|-calltree -crossref -symtab -makedcls=1" \
       "  new files|fresh -calltree -crossref -symtab -makedcls=1" \
       "  changed files|changed -calltree -crossref -symtab -makedcls=1" \
       "list symtab calltree crossref makedcls|-list -symtab -calltree -crossref -makedcls=1" \
       "  new files|fresh -list -symtab -calltree -crossref -makedcls=1" \
       "  changed files|changed -list -symtab -calltree -crossref -makedcls=1")

# seconds CMD...: the wall time of one run of CMD, output discarded.
seconds() {
  local start end
  start=$(date +%s%N)
  "$@" > /dev/null 2>&1 < /dev/null || true
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

# median: the median of the numbers on standard input.
median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# bench NAME DIR FILES...: the files are relative to DIR, where the runs
# happen (declaration files are written beside the sources).
bench() {
  local name=$1 where=$2
  shift 2
  local lines
  lines=$(cd "$where" && cat "$@" | wc -l)
  echo
  echo "$name: $# files, $lines lines"
  # A warm-up of each puts the files in the cache.
  (cd "$where" && wc -l "$@" > /dev/null && "$program" "$@" > /dev/null 2>&1) || true
  local rep i
  for ((rep = 0; rep < runs; rep++)); do
    local wc_us
    wc_us=$(cd "$where" && seconds wc -l "$@")
    echo "$wc_us" >> "$work/$name.wc"
    for ((i = 0; i < ${#forms[@]}; i++)); do
      local options=${forms[i]#*|} us
      if [[ $options == fresh* ]]; then
        options=${options#fresh }
        (cd "$where" && find . -name '*.dcl' -delete)
      elif [[ $options == changed* ]]; then
        options=${options#changed }
        (cd "$where" && find . -name '*.dcl' -exec truncate -s 0 {} +)
      fi
      # shellcheck disable=SC2086
      us=$(cd "$where" && seconds "$program" $options "$@")
      echo "$us" >> "$work/$name.$i"
      awk -v a="$us" -v b="$wc_us" 'BEGIN { print a / b }' >> "$work/$name.$i.ratio"
    done
  done
  printf '  %-42s %10s %10s %12s\n' form "median s" "x wc -l" "lines/s"
  printf '  %-42s %10.4f %10s %12.0f\n' "wc -l" "$(median < "$work/$name.wc" | awk '{ print $1 / 1e6 }')" 1 \
    "$(median < "$work/$name.wc" | awk -v l="$lines" '{ print l / ($1 / 1e6) }')"
  for ((i = 0; i < ${#forms[@]}; i++)); do
    local m
    m=$(median < "$work/$name.$i")
    printf '  %-42s %10.4f %10.2f %12.0f\n' "${forms[i]%%|*}" "$(awk -v m="$m" 'BEGIN { print m / 1e6 }')" \
      "$(median < "$work/$name.$i.ratio")" "$(awk -v m="$m" -v l="$lines" 'BEGIN { print l / (m / 1e6) }')"
  done
}

echo "program: $program; $runs repetitions; medians"
if [[ $lapack == 1 ]]; then
  mkdir -p "$work/lapack/blas" "$work/lapack/src"
  cp "$realcode"/BLAS/SRC/*.f "$work/lapack/blas/"
  cp "$realcode"/SRC/*.f "$work/lapack/src/"
  mapfile -t files < <(cd "$work/lapack" && ls -1 blas/*.f src/*.f)
  bench lapack "$work/lapack" "${files[@]}"
fi
IFS=, read -r -a counts <<< "$units"
for count in "${counts[@]}"; do
  mkdir -p "$work/gen$count"
  "$dir/frontend_bench" -units "$count" -runs=1 "-keep=$work/gen$count" > /dev/null
  file=$(cd "$work/gen$count" && ls -1 ./*-"${count}"u.f)
  bench "generated-${count}u" "$work/gen$count" "$file"
done
