#!/usr/bin/env bash
# Runs clang-tidy's bug-prone and performance checks (.clang-tidy) over src/.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v run-clang-tidy >/dev/null || { echo "tidy.sh: install clang-tidy (apt-get install clang-tidy)" >&2; exit 2; }
cmake -S . -B build-tidy -DCMAKE_BUILD_TYPE=Debug -DVELDAR_TESTS=OFF -DVELDAR_BENCH=OFF \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
run-clang-tidy -p build-tidy -quiet -extra-arg=-Wno-unknown-warning-option "$PWD/src/"
