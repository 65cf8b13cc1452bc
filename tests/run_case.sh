#!/usr/bin/env bash
# Runs one end-to-end case: build/scrutor on the sources of a case folder,
# in a scratch copy of it, and compares what it printed and wrote with the
# expected texts stored beside the sources.
#
# A case folder holds:
#   args            the command line after the program name (shell words;
#                   lines starting with # are ignored)
#   env             optional: NAME=VALUE lines added to the environment
#   stdin           optional: fed to standard input (else it is empty)
#   setup           optional: shell commands run in the scratch folder first,
#                   with $SCRUTOR naming the program under test
#                   (files they make are inputs, not files the run writes)
#   expected/stdout, expected/stderr, expected/status
#                   what the run must print and its exit status (a missing
#                   file means empty output, status 0)
#   expected/files/ every file the run creates or changes, as it must be
#   sources         optional: other case folders (one per line, relative to
#                   this one, e.g. ../calltree_tree) whose sources are copied
#                   into the scratch folder first, so that cases over the
#                   same program keep one copy of it
#   anything else   the sources, copied into the scratch folder
# The environment holds only PATH, HOME (the scratch folder's home/,
# which a case may ship) and what `env` adds.
#
# Usage: run_case.sh SCRUTOR CASE_DIR
# With SCRUTOR_UPDATE=1 the expected texts are rewritten from the run.
set -u
scrutor=$(realpath "$1")
case_dir=$(realpath "$2")
name=$(basename "$case_dir")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
work="$scratch/work"
actual="$scratch/actual"
mkdir -p "$work" "$actual"

# The sources of a folder: everything but the case's own files.
copy_sources() {
  (cd "$1" && tar --exclude=./expected --exclude=./args --exclude=./env \
     --exclude=./stdin --exclude=./setup --exclude=./sources -cf - .) |
    (cd "$work" && tar -xf -)
}
if [ -f "$case_dir/sources" ]; then
  while IFS= read -r line || [ -n "$line" ]; do
    [ -z "$line" ] && continue
    case "$line" in \#*) continue ;; esac
    [ -d "$case_dir/$line" ] || { echo "$name: no source folder $line"; exit 1; }
    copy_sources "$case_dir/$line"
  done < "$case_dir/sources"
fi
copy_sources "$case_dir"
if [ -f "$case_dir/setup" ]; then
  (cd "$work" && SCRUTOR="$scrutor" bash "$case_dir/setup") || { echo "$name: setup failed"; exit 1; }
fi
# What setup made (a generated input, say) is not written by the run.
(cd "$work" && find . -type f -print0 | sort -z | xargs -0 -r md5sum | LC_ALL=C sort) > "$scratch/before"

env_args=(PATH="$PATH" HOME="$work/home")
if [ -f "$case_dir/env" ]; then
  while IFS= read -r line || [ -n "$line" ]; do
    [ -z "$line" ] && continue
    case "$line" in \#*) continue ;; esac
    env_args+=("$line")
  done < "$case_dir/env"
fi
args=$(grep -v '^#' "$case_dir/args" | tr '\n' ' ')
stdin_file=/dev/null
[ -f "$case_dir/stdin" ] && stdin_file="$case_dir/stdin"

(cd "$work" && eval "exec env -i \"\${env_args[@]}\" \"$scrutor\" $args") \
  < "$stdin_file" > "$actual/stdout" 2> "$actual/stderr"
echo $? > "$actual/status"

# Files created or changed by the run.
mkdir -p "$actual/files"
(cd "$work" && find . -type f -print0 | sort -z | xargs -0 -r md5sum | LC_ALL=C sort) > "$scratch/after"
LC_ALL=C comm -13 "$scratch/before" "$scratch/after" | sed 's/^[0-9a-f]*  //' |
while IFS= read -r f; do
  mkdir -p "$actual/files/$(dirname "$f")"
  cp "$work/$f" "$actual/files/$f"
done

expected="$case_dir/expected"
if [ "${SCRUTOR_UPDATE:-}" = 1 ]; then
  rm -rf "$expected"
  mkdir -p "$expected"
  [ -s "$actual/stdout" ] && cp "$actual/stdout" "$expected/stdout"
  [ -s "$actual/stderr" ] && cp "$actual/stderr" "$expected/stderr"
  [ "$(cat "$actual/status")" != 0 ] && cp "$actual/status" "$expected/status"
  [ -n "$(ls -A "$actual/files")" ] && cp -r "$actual/files" "$expected/files"
  echo "$name: expected output rewritten"
  exit 0
fi

# Missing expected files mean: empty output, status 0, no files written.
mkdir -p "$scratch/want/files"
for f in stdout stderr; do
  if [ -f "$expected/$f" ]; then cp "$expected/$f" "$scratch/want/$f"; else : > "$scratch/want/$f"; fi
done
if [ -f "$expected/status" ]; then cp "$expected/status" "$scratch/want/status"; else echo 0 > "$scratch/want/status"; fi
[ -d "$expected/files" ] && cp -r "$expected/files/." "$scratch/want/files/"

failed=0
for f in status stdout stderr; do
  if ! cmp -s "$scratch/want/$f" "$actual/$f"; then
    echo "--- $name: $f differs (expected vs actual) ---"
    diff -u --label expected --label actual "$scratch/want/$f" "$actual/$f" | head -200
    failed=1
  fi
done
if ! diff -r -q "$scratch/want/files" "$actual/files" > /dev/null; then
  echo "--- $name: files written differ ---"
  diff -r -u "$scratch/want/files" "$actual/files" | head -200
  failed=1
fi
[ $failed = 0 ] && echo "$name: ok"
exit $failed
