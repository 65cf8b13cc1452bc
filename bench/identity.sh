#!/usr/bin/env bash
# Compares the complete output of two builds of the checker: standard
# output, standard error, exit status and every file a run writes (project,
# declaration and graph files), over real programs and several option sets.
#
# Usage: bench/identity.sh OLD NEW [-keep]
#   OLD, NEW  the two programs (for example a build of main and build/scrutor)
# Inputs are named by environment variables (each may be empty to skip it):
#   SUITE   folder of a validation suite: each .f file is its own run
#   LIBRARY folders whose .f files together are one program, one run
#           (default: the LAPACK folders BLAS/SRC and SRC of $REALCODE)
# Every run happens in a scratch copy of its sources under the same relative
# names, so that file names in the output and the files written beside the
# sources compare equal.  Prints one line per option set and input, and
# "identical" or the start of the differences; exits 1 on any difference.
set -eu
[[ $# -ge 2 ]] || { echo "usage: $0 OLD NEW [-keep]" >&2; exit 2; }
old=$(realpath "$1")
new=$(realpath "$2")
keep=${3:-}
realcode=${REALCODE:-/work/realcode}
suite=${SUITE-$realcode/fcvs/Fortran/UnitTests/fcvs21_f95}
library=${LIBRARY-$realcode/BLAS/SRC $realcode/SRC}

option_sets=(
  ""
  "-list -symtab -calltree -crossref"
  "-usage=333 -common=3 -volatile"
  "-makedcls=1"
  "-calltree -crossref -symtab -makedcls=1"
  "-project"
  "-nonovice -symtab -usage=333"
)

work=$(mktemp -d /tmp/scrutor-identity.XXXXXX)
[[ $keep == -keep ]] && echo "scratch folders kept in $work" || trap 'rm -rf "$work"' EXIT

# copy_sources DEST FOLDER...: the .f files of each FOLDER into DEST/<n>/.
copy_sources() {
  local dest=$1 n=0
  shift
  for folder in "$@"; do
    mkdir -p "$dest/$n"
    cp "$folder"/*.f "$dest/$n/"
    n=$((n + 1))
  done
}

# run_one PROGRAM DIR OPTIONS FILES...: runs in DIR, keeps out, err, status.
run_one() {
  local program=$1 dir=$2 options=$3
  shift 3
  # shellcheck disable=SC2086
  (cd "$dir" && "$program" $options "$@" > ../out 2> ../err < /dev/null; echo $? > ../status) || true
}

failed=0
# compare NAME OPTIONS FOLDERS: one run of each program over the folders'
# files, in a fresh copy each.
compare() {
  local name=$1 options=$2
  shift 2
  local side
  for side in old new; do
    rm -rf "$work/$side"
    mkdir -p "$work/$side/src"
    copy_sources "$work/$side/src" "$@"
  done
  local files
  files=$(cd "$work/old/src" && ls -1 */*.f | sort)
  # shellcheck disable=SC2086
  run_one "$old" "$work/old/src" "$options" $files
  # shellcheck disable=SC2086
  run_one "$new" "$work/new/src" "$options" $files
  if diff -r "$work/old" "$work/new" > "$work/diff"; then
    printf '%-44s %-12s identical (%s bytes out)\n' "${options:-(default)}" "$name" \
      "$(wc -c < "$work/old/out")"
  else
    printf '%-44s %-12s DIFFERENT\n' "${options:-(default)}" "$name"
    head -20 "$work/diff"
    failed=1
  fi
}

for options in "${option_sets[@]}"; do
  if [[ -n $suite ]]; then
    # Each file of the suite is a program of its own: one run per file,
    # the outputs of all runs compared together.
    for side in old new; do
      rm -rf "$work/suite-$side"
      mkdir -p "$work/suite-$side"
      cp "$suite"/*.f "$work/suite-$side/"
    done
    for side in old new; do
      program=$old
      [[ $side == new ]] && program=$new
      (
        cd "$work/suite-$side"
        for f in *.f; do
          # shellcheck disable=SC2086
          "$program" $options "$f" > "${f%.f}.out" 2> "${f%.f}.err" < /dev/null
          echo $? > "${f%.f}.status"
        done
      )
    done
    if diff -r "$work/suite-old" "$work/suite-new" > "$work/diff"; then
      printf '%-44s %-12s identical (%s bytes out)\n' "${options:-(default)}" suite \
        "$(cat "$work"/suite-old/*.out | wc -c)"
    else
      printf '%-44s %-12s DIFFERENT\n' "${options:-(default)}" suite
      head -20 "$work/diff"
      failed=1
    fi
  fi
  if [[ -n $library ]]; then
    # shellcheck disable=SC2086
    compare library "$options" $library
  fi
done
exit $failed
