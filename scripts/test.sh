#!/usr/bin/env bash
# Sets up the machine, builds everything with the sanitizers, builds the
# Debian packages (a Release tree of their own, which the package tests
# check and install) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh test
bash scripts/package.sh >/dev/null
cd build/test
ctest --output-on-failure -j "$(nproc)"
