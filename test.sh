#!/bin/sh
# Installs what is missing, builds everything and runs every test through ctest.
set -e
cd "$(dirname "$0")"
./scripts/install-deps.sh
JOBS=$(nproc)
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$JOBS"
