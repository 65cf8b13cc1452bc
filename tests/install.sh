#!/usr/bin/env bash
# Installs the build into a scratch prefix: it must hold the program and its
# manual page and nothing else, and the installed program, run in another
# directory with nothing of the build tree around, must check the example
# program exactly as the built one does.
# Usage: install.sh CMAKE BUILD_DIR SOURCE_DIR SCRUTOR (the built program)
set -u
cmake=${1:?usage: install.sh CMAKE BUILD_DIR SOURCE_DIR SCRUTOR}
build=${2:?usage: install.sh CMAKE BUILD_DIR SOURCE_DIR SCRUTOR}
source=${3:?usage: install.sh CMAKE BUILD_DIR SOURCE_DIR SCRUTOR}
built=${4:?usage: install.sh CMAKE BUILD_DIR SOURCE_DIR SCRUTOR}
[[ $built == /* ]] || built=$PWD/$built

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
if ! "$cmake" --install "$build" --prefix "$prefix" > "$scratch/install.log" 2>&1; then
  cat "$scratch/install.log"
  echo "cmake --install failed"
  exit 1
fi

status=0
installed=$(cd "$prefix" && find . ! -type d | sort)
expected=$'./bin/scrutor\n./share/man/man1/scrutor.1'
if [ "$installed" != "$expected" ]; then
  echo "installed files differ from the program and its manual page:"
  diff <(echo "$expected") <(echo "$installed")
  status=1
fi
cmp -s "$source/doc/scrutor.1" "$prefix/share/man/man1/scrutor.1" ||
  { echo "the installed manual page is not doc/scrutor.1"; status=1; }

# The same run of both programs, in a directory of its own with no startup
# file and no SCRUTOR_* settings.
mkdir "$scratch/work"
cp "$source/examples/orbit.f" "$scratch/work/"
run() {
  (cd "$scratch/work" && env -i HOME="$scratch/work" "$1" orbit.f > "$2" 2>&1
   echo "exit status $?" >> "$2")
}
run "$prefix/bin/scrutor" "$scratch/installed.out"
run "$built" "$scratch/built.out"
if ! diff "$scratch/built.out" "$scratch/installed.out"; then
  echo "the installed program checks examples/orbit.f differently"
  status=1
fi
exit $status
