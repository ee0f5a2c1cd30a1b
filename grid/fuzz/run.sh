#!/usr/bin/env bash
# Builds the grid control's fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build/fuzz and runs one of them.
#   grid/fuzz/run.sh eval|paste [seconds] [extra libFuzzer options...]
# The corpus grows in build/fuzz/corpus-<target>; a crashing input is written
# to build/fuzz/ as crash-*, which `build/fuzz/grid/fuzz/fuzz_<target> FILE`
# replays.
set -euo pipefail
cd "$(dirname "$0")/../.."
target=${1:?usage: run.sh eval|paste [seconds] [libFuzzer options...]}
seconds=${2:-600}
shift $(( $# >= 2 ? 2 : 1 ))
case "$target" in
  eval|paste) ;;
  *) echo "usage: run.sh eval|paste [seconds]" >&2; exit 2 ;;
esac

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DPAVORA_FUZZ=ON -DPAVORA_TESTS=OFF -DPAVORA_BENCH=OFF >/dev/null
cmake --build build/fuzz -j 2 --target "fuzz_$target"

corpus=build/fuzz/corpus-$target
mkdir -p "$corpus"
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/cmake/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build/fuzz
exec "grid/fuzz/fuzz_$target" "corpus-$target" -dict="../../grid/fuzz/$target.dict" \
  -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 "$@"
