#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each for SECONDS
# (default 60) from its committed seed corpus, with the program's dictionary.
# New inputs go to build-fuzz/corpus/<target> (the committed corpus is left
# as it is); a crash leaves its input in build-fuzz/artifacts/ and fails the run,
# printing the input so that a log alone is enough to reproduce it.
# FUZZ_SEED fixes libFuzzer's random seed (CI sets it, so a run there starts
# the same way each time); unset, libFuzzer picks one and prints it in the log.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}
shift || true
bash scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELDAR_FUZZ=ON \
  -DVELDAR_TESTS=OFF -DVELDAR_BENCH=OFF -DVELDAR_WERROR=OFF >/dev/null
targets=("$@")
if ((${#targets[@]} == 0)); then
  for f in fuzz/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
mkdir -p build-fuzz/artifacts
status=0
for t in "${targets[@]}"; do
  work=$root/build-fuzz/corpus/$t
  mkdir -p "$work"
  log=$root/build-fuzz/$t.log
  echo "== $t: ${seconds}s"
  # Absolute paths throughout: a target may change its working directory.
  if "$root/build-fuzz/fuzz_$t" -dict="$root/fuzz/veldar.dict" -max_total_time="$seconds" -timeout=20 \
       -seed="${FUZZ_SEED:-0}" \
       -print_final_stats=1 -artifact_prefix="$root/build-fuzz/artifacts/$t-" \
       "$work" "$root/fuzz/corpus/$t" >"$log" 2>&1; then
    grep -E 'stat::(number_of_executed_units|average_exec_per_sec)' "$log" | sed 's/^/   /'
  else
    echo "   FAILED: see $log and build-fuzz/artifacts/"
    grep -E 'ERROR|SUMMARY|Seed:' "$log" | head -5 | sed 's/^/   /'
    grep -E '^ +#[0-9]+ .* in (veldar::|LLVMFuzzerTestOneInput)' "$log" | head -8 | sed 's/^/   /' || true
    for a in "$root/build-fuzz/artifacts/$t-"*; do
      [ -e "$a" ] || continue
      echo "   input $(basename "$a"):"
      od -A d -c "$a" | head -40 | sed 's/^/     /'
    done
    status=1
  fi
done
exit $status
