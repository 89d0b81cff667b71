#!/usr/bin/env bash
# A fuzz run of kamkes_fuzz on the seed corpus (examples, reference cases, regression inputs).
# Usage: fuzz/run.sh FUZZER SECONDS [WORKERS]
# Ends with status 0 when nothing was found in that time; any finding (crash, sanitizer report,
# more than 1 s or 256 MB for one input) stops the run with a non-zero status and leaves the
# input in the work folder beside the fuzzer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
fuzzer="$(cd "$(dirname "${1:?usage: run.sh FUZZER SECONDS [WORKERS]}")" && pwd)/$(basename "$1")"
seconds="${2:?usage: run.sh FUZZER SECONDS [WORKERS]}"
workers="${3:-4}"

work="$(dirname "$fuzzer")/fuzz-run"
rm -rf "$work"
mkdir -p "$work/corpus" "$work/findings"
# FUZZ_SEEDS names another seed script (fuzz/seed_workbooks.sh for the workbook's target), and
# FUZZ_MAX_LEN another longest input (a workbook's parts are some kilobytes), FUZZ_DICT another
# dictionary, FUZZ_MALLOC_MB a lower bound on one allocation (the workbook's reader holds at most
# tens of megabytes, whatever a part asks for).
"$root/${FUZZ_SEEDS:-fuzz/seed_corpus.sh}" "$work/seeds"

# A small quarantine and short allocation stacks keep ASan's own memory well under the limit
# and double the speed of this allocation-heavy program.
export ASAN_OPTIONS="quarantine_size_mb=16:malloc_context_size=2${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

cd "$work"
status=0
"$fuzzer" -fork="$workers" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=256 \
  -malloc_limit_mb="${FUZZ_MALLOC_MB:-256}" -max_len="${FUZZ_MAX_LEN:-4096}" -dict="$root/${FUZZ_DICT:-fuzz/kamkes.dict}" \
  -artifact_prefix="$work/findings/" -print_final_stats=1 corpus seeds >fuzz.log 2>&1 || status=$?
grep '^#' fuzz.log | tail -n 1 || true
if [ "$status" -ne 0 ] || [ -n "$(ls -A findings)" ]; then
  tail -n 60 fuzz.log
  echo "fuzz run FAILED: findings in $work/findings" >&2
  exit 1
fi
echo "fuzz run: no findings in ${seconds} s"
