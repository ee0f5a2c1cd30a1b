#!/usr/bin/env bash
# Builds the Debian packages orvel, pavora-controls-dev and pavora-controls-doc
# with CPack from a Release build without sanitizers, tests or benchmarks, in
# a tree of its own: `package.sh [BUILD_DIR]` (build/package by default). The flags are
# Debian's (dpkg-buildflags): hardened binaries, and source paths mapped to
# "." so that no folder of this machine lands in them. Prints the paths of
# the three packages.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/package}

# Debug information is stripped from the packages anyway; not producing it
# saves compile time.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DPAVORA_SANITIZE=OFF -DPAVORA_TESTS=OFF -DPAVORA_BENCH=OFF -DPAVORA_DOCS=ON \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/orvel_*.deb "$build"/pavora-controls-dev_*.deb "$build"/pavora-controls-doc_*.deb
