#!/usr/bin/env bash
# Configures and builds one build tree: `build.sh release` (optimised, for
# running and benchmarks) or `build.sh test` (with AddressSanitizer and
# UndefinedBehaviorSanitizer, for the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
case "$kind" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release -DPAVORA_SANITIZE=OFF) ;;
  test)    flags=(-DCMAKE_BUILD_TYPE=Debug -DPAVORA_SANITIZE=ON) ;;
  *) echo "usage: build.sh release|test" >&2; exit 2 ;;
esac
cmake -S . -B "build/$kind" -G Ninja "${flags[@]}" >/dev/null
cmake --build "build/$kind" -j "$(nproc)"
