#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs one of them.
#
# Usage: fuzz/run.sh TARGET SECONDS [libFuzzer options...]
#   TARGET   source or include (fuzz_source, fuzz_include)
#   SECONDS  how long to run; extra options go to libFuzzer, for example
#            -jobs=8 -workers=8 to run eight fuzzing processes at once.
#
# New inputs go to build-fuzz/corpus/TARGET (the seeds of fuzz/corpus/TARGET
# are read, never written); inputs that fail go to build-fuzz/artifacts/, and
# the run then exits with a non-zero status.  Rerun one with
#   build-fuzz/fuzz_TARGET build-fuzz/artifacts/TARGET/crash-...
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
if [ $# -lt 2 ]; then
  echo "usage: fuzz/run.sh TARGET SECONDS [libFuzzer options...]" >&2
  exit 2
fi
name=${1#fuzz_}
seconds=$2
shift 2
case "$name" in
  source | include) ;;
  *) echo "unknown fuzz target: $name (source or include)" >&2; exit 2 ;;
esac

dir=build-fuzz
mkdir -p "$dir"
# Two runs started together build one after the other.
exec 9> "$dir/build.lock"
flock 9
CXX=clang++ cmake -S . -B "$dir" -DSCRUTOR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$dir" -j "$(nproc)" --target "fuzz_$name" > /dev/null
flock -u 9

work_corpus="$root/$dir/corpus/$name"
artifacts="$root/$dir/artifacts/$name"
mkdir -p "$work_corpus" "$artifacts"

# The fuzzer runs in a scratch folder of its own: a relative INCLUDE name in
# an input is looked for there (and found nowhere), and libFuzzer's own files
# (fuzz-N.log with -jobs) stay out of the tree.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# Inputs that legitimately stop the run (a full symbol table) are longer
# than the target accepts; max_len keeps the fuzzer from making them.
# -timeout: an input that takes more than 10 s is reported as a hang.
# -rss_limit_mb: an input that needs more than 2 GB is reported.
# libFuzzer's own output goes to a log; its last lines are shown, and more
# of it when the run finds something.
logs="$root/$dir/logs/$name/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$logs"
log="$logs/fuzzer.log"
status=0
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "$root/$dir/fuzz_$name" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$@" \
    "$work_corpus" "$root/fuzz/corpus/$name" > "$log" 2>&1 || status=$?
# With -jobs, each job writes a log of its own beside the fuzzer.
for job_log in fuzz-*.log; do
  [ -e "$job_log" ] && cp "$job_log" "$logs/"
done
echo "fuzz_$name: $seconds s, logs in $logs"
if [ $status = 0 ]; then
  # A single run ends with its statistics; a -fork run with its last
  # progress line.
  grep -a -h -E '^(Done|stat::)' "$logs"/*.log ||
    grep -a -h -E '^#[0-9]+: cov' "$logs/fuzzer.log" | tail -n 1 || true
else
  echo "fuzz_$name FAILED (status $status); inputs in $artifacts" >&2
  grep -a -v '^"' "$logs"/*.log | tail -n 60 >&2
fi
exit $status
