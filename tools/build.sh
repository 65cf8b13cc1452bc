#!/usr/bin/env bash
# Builds Scrutor into build/ (or build-sanitize/ with --sanitize), first
# installing a missing build tool when run as root.
set -eu
cd "$(dirname "$0")/.."
mode=${1:-}

# tool-to-check  Debian-package
need=(
  "cmake cmake"
  "g++ g++"
  "bison bison"
  "/usr/include/gtest/gtest.h libgtest-dev"
)
missing=()
for entry in "${need[@]}"; do
  read -r tool package <<< "$entry"
  if [[ $tool == /* ]]; then [ -e "$tool" ] || missing+=("$package")
  else command -v "$tool" > /dev/null || missing+=("$package"); fi
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ] && command -v apt-get > /dev/null; then
    echo "Installing ${missing[*]} ..." >&2
    apt-get update -qq > /dev/null
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" > /dev/null
  else
    echo "Missing build tools; please install the package(s): ${missing[*]}" >&2
    exit 1
  fi
fi

# groff renders the manual page for its test, which is skipped without it;
# as root a missing one is installed, otherwise the build goes on.
if ! command -v groff > /dev/null && [ "$(id -u)" = 0 ] && command -v apt-get > /dev/null; then
  echo "Installing groff-base for the manual page test ..." >&2
  { apt-get update -qq > /dev/null &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq groff-base > /dev/null; } ||
    echo "Could not install groff-base: the manual page test will be skipped" >&2
fi

# gfortran compiles generated declarations for the declaration-file test,
# which is skipped without it; as root a missing one is installed.
if ! command -v gfortran > /dev/null && [ "$(id -u)" = 0 ] && command -v apt-get > /dev/null; then
  echo "Installing gfortran for the declaration-file test ..." >&2
  { apt-get update -qq > /dev/null &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq gfortran > /dev/null; } ||
    echo "Could not install gfortran: the declaration-file test will be skipped" >&2
fi

dir=build
flags=()
if [ "$mode" = --sanitize ]; then
  dir=build-sanitize
  flags+=(-DSCRUTOR_SANITIZE=ON)
fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" > /dev/null
cmake --build "$dir" -j "$(nproc)"
