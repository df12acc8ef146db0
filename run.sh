#!/bin/sh
# Installs what is missing, builds Mirax incrementally and starts it (with FILE when given).
set -e
cd "$(dirname "$0")"
./scripts/install-deps.sh
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target mirax
exec ./build/src/ui/mirax "$@"
