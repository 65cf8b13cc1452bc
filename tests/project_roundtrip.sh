#!/bin/bash
# Project files read back give what their sources give.  For each folder of
# fixed-form sources: the project file of every file (written by parallel
# processes), read back and written again, is the same to the byte; and the
# whole-program findings of one run over the project files equal those of
# one run over the sources, under each set of options of
# SCRUTOR_PROJECT_CHECKS (sets separated by ';'; by default call trees in
# both orders, who-calls-who, cross-reference, prerequisite order and every
# usage digit), and under the first set also from all the project files
# concatenated into one.
#   usage: project_roundtrip.sh SCRUTOR PRJ_REWRITE DIR...
set -u
scrutor=$(realpath "$1")
rewrite=$(realpath "$2")
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
# Sets of options separated by ';': the runs are compared under each.
checks="${SCRUTOR_PROJECT_CHECKS:--calltree -crossref -reference;-calltree=9 -sort;-calltree=10 -usage=333}"
# What a run prints after the last file's own lines (its summary, or its
# "File" line for a project file): the whole-program findings.
after_files() {
  awk '{ line[NR] = $0 }
       /^SCRUTOR Version |^File .*:$|detected in file |issued in file / { last = NR }
       END { for (i = last + 1; i <= NR; i++) print line[i] }'
}
# What a run reports after the files: the per-file lines differ.
for dir in "$@"; do
  work="$scratch/$(basename "$dir")"
  mkdir -p "$work"
  cp "$dir"/*.f "$work"/
  cp "$dir"/*.inc "$work"/ 2>/dev/null
  (cd "$work" && ls *.f | xargs -P "$(nproc)" -n 1 "$scrutor" -project -quiet >/dev/null 2>&1)
  files=0 same=0
  for p in "$work"/*.prj; do
    files=$((files + 1))
    if "$rewrite" "$p" | cmp -s - "$p"; then
      same=$((same + 1))
    else
      echo "round trip differs: $dir/$(basename "$p" .prj).f"
      status=1
    fi
  done
  # The findings after the last file's summary are the whole-program ones.
  lines=0
  IFS=';' read -ra sets <<< "$checks"
  for set in "${sets[@]}"; do
    (cd "$work" && "$scrutor" -quiet $set *.f 2>&1) | after_files > "$scratch/src"
    (cd "$work" && "$scrutor" -quiet $set *.prj 2>&1) | after_files > "$scratch/prj"
    if ! cmp -s "$scratch/src" "$scratch/prj"; then
      echo "whole-program findings differ in $dir with $set:"
      diff "$scratch/src" "$scratch/prj" | head -20
      status=1
    fi
    lines=$((lines + $(wc -l < "$scratch/src")))
  done
  # The same project files in one file, one section after another.
  (cd "$work" && cat *.prj > "$scratch/all.prj")
  (cd "$work" && "$scrutor" -quiet ${sets[0]} *.f 2>&1) | after_files > "$scratch/src"
  (cd "$work" && "$scrutor" -quiet ${sets[0]} "$scratch/all.prj" 2>&1) | after_files > "$scratch/prj"
  if ! cmp -s "$scratch/src" "$scratch/prj"; then
    echo "whole-program findings differ in $dir from the project files in one:"
    diff "$scratch/src" "$scratch/prj" | head -20
    status=1
  fi
  echo "$dir: $files project files, $same the same when written again; $lines lines of whole-program output compared (${#sets[@]} sets of options)"
  rm -rf "$work"
done
exit $status
