#!/usr/bin/env bash
# Sets up the machine, builds everything with the sanitizers and runs every
# test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh test
cd build/test
ctest --output-on-failure -j "$(nproc)"
