#!/usr/bin/env bash
# Checks the include lines of src/ against the layers of the code base: a
# file may include headers of its own folder and of the folders below it,
# never of a folder above.  Usage: layers.sh SRC_DIR
set -u
src=${1:?usage: layers.sh SRC_DIR}

# The layers, from the bottom up.  This is the one place the order is
# written; the README's Architecture section describes it.
layers=(base diag symtab lexer exprtype declfile modcheck parser progcheck project driver)

declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

status=0
while IFS= read -r file; do
  rel=${file#"$src"/}
  folder=${rel%%/*}
  if [[ -z ${rank[$folder]+x} ]]; then
    echo "$rel: folder '$folder' is in no layer (add it to tests/layers.sh)"
    status=1
    continue
  fi
  while IFS= read -r line; do
    number=${line%%:*}
    target=$(sed -E 's/^[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$line")
    [[ $target == */* ]] || continue  # generated files and local headers
    to=${target%%/*}
    if [[ -z ${rank[$to]+x} ]]; then
      echo "$rel:$number: includes \"$target\" of no layer"
      status=1
    elif (( rank[$to] > rank[$folder] )); then
      echo "$rel:$number: includes \"$target\": $to is above $folder"
      status=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file")
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.y' -o -name '*.def' \) | sort)

if (( status == 0 )); then
  echo "include lines of $src follow the layers: ${layers[*]}"
fi
exit $status
