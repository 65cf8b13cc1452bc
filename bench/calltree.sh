#!/usr/bin/env bash
# Times every form of the call-structure reports on generated programs of
# many subroutines below one main program:
#   chain  each subroutine calls the next one (a chain UNITS long);
#   fan5   each subroutine calls the next five (the last few fewer), a deep
#          graph with many paths to every unit;
#   tree5  subroutine i calls 5i+1 to 5i+5, a five-way tree.
# For each program and form it prints the best wall time of N runs (default
# 3) of the Release build and the size of what the run writes.  The
# unpruned tree (-calltree=5) prints one line per path, which on fan5 grows
# exponentially with the depth; it is run there with a time limit only.
#
# Usage: bench/calltree.sh [UNITS] [-runs=N]      (default 10000 units)
# SCRUTOR=path times that program instead of building build-bench/.
set -eu
cd "$(dirname "$0")/.."
dir=build-bench
runs=3
units=10000
for arg in "$@"; do
  case $arg in
    -runs=*) runs=${arg#-runs=} ;;
    *) units=$arg ;;
  esac
done
if [[ -n ${SCRUTOR:-} ]]; then
  program=$(realpath "$SCRUTOR")
else
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DSCRUTOR_BENCH=ON > /dev/null
  cmake --build "$dir" -j "$(nproc)" --target scrutor > /dev/null
  program=$PWD/$dir/scrutor
fi
work=$(mktemp -d /tmp/scrutor-calltree.XXXXXX)
trap 'rm -rf "$work"' EXIT

# generate KIND: writes $work/KIND.f
generate() {
  awk -v n="$units" -v kind="$1" 'BEGIN {
    print "      PROGRAM MAIN"
    print "      CALL S00000"
    print "      END"
    for (i = 0; i < n; i++) {
      printf "      SUBROUTINE S%05d\n", i
      if (kind == "chain") {
        if (i + 1 < n) printf "      CALL S%05d\n", i + 1
      } else if (kind == "fan5") {
        for (k = 1; k <= 5; k++) if (i + k < n) printf "      CALL S%05d\n", i + k
      } else {
        for (k = 1; k <= 5; k++) if (5 * i + k < n) printf "      CALL S%05d\n", 5 * i + k
      }
      print "      RETURN"
      print "      END"
    }
  }' > "$work/$1.f"
}

printf '%-6s %-28s %10s %14s\n' program form "best s" "bytes written"
for kind in chain fan5 tree5; do
  generate "$kind"
  for form in "-calltree=1" "-calltree=9" "-calltree=2" "-calltree=3" \
              "-calltree=5" "-crossref" "-sort"; do
    limit=""
    [[ $kind == fan5 && $form == -calltree=5 ]] && limit="timeout 5"
    best=""
    bytes=0
    for ((i = 0; i < runs; i++)); do
      rm -f "$work/$kind.vcg"
      start=$(date +%s.%N)
      status=0
      (cd "$work" && $limit "$program" -quiet "$form" "$kind.f") \
        | wc -c > "$work/bytes" || status=$?
      end=$(date +%s.%N)
      s=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
      [[ -z $best ]] || awk -v s="$s" -v b="$best" 'BEGIN { exit !(s < b) }' && best=$s
      bytes=$(cat "$work/bytes")
      [[ -f $work/$kind.vcg ]] && bytes=$((bytes + $(wc -c < "$work/$kind.vcg")))
      if [[ -n $limit ]]; then
        best="$best (stopped at 5 s)"
        break
      fi
    done
    printf '%-6s %-28s %10s %14s\n' "$kind" "$form" "$best" "$bytes"
  done
done
