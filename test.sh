#!/bin/sh
# Installs what is missing, builds everything and runs every test through ctest; then the
# unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer, and every fuzz
# target for a few seconds on its corpus. Exits non-zero on any failure.
set -e
cd "$(dirname "$0")"
./scripts/install-deps.sh
JOBS=$(nproc)

echo "== build and tests"
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$JOBS"

echo "== sanitizer build and tests"
[ -f build-asan/build.ninja ] || cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DMIRAX_SANITIZE=address,undefined -DMIRAX_BUILD_UI=OFF -DMIRAX_BUILD_BENCH=OFF
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$JOBS"

echo "== fuzz targets, short runs"
./fuzz/run-short
