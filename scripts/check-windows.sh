#!/bin/bash
# Builds the core, mirax-cli (without its picture commands, which need Qt) and their tests for
# 64-bit Windows with MinGW-w64, runs every test program under Wine and prints a summary.
# Needs the packages that `MIRAX_WINDOWS_CHECK=1 scripts/install-deps.sh` installs.
# Usage: scripts/check-windows.sh [build folder]   (default: build-windows)
set -u
cd "$(dirname "$0")/.."
BUILD=${1:-build-windows}
JOBS=${MIRAX_JOBS:-5}

for tool in x86_64-w64-mingw32-g++-posix wine cmake ninja; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "Brak programu $tool: uruchom MIRAX_WINDOWS_CHECK=1 scripts/install-deps.sh" >&2
    exit 2
  fi
done

LAUNCHER=()
command -v ccache >/dev/null 2>&1 && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
mkdir -p "$BUILD"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DMIRAX_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo "${LAUNCHER[@]}" >"$BUILD/configure.log" 2>&1 ||
  { cat "$BUILD/configure.log"; echo "FAIL: configure"; exit 1; }
if ! cmake --build "$BUILD" -j"$JOBS" >"$BUILD/build.log" 2>&1; then
  grep -E "error|Error" "$BUILD/build.log" | head -40
  echo "FAIL: build (the whole log: $BUILD/build.log)"
  exit 1
fi

# Wine's own prefix in the build folder, quiet; the programs start in the build folder, so
# that the tests' absolute paths resolve on Wine's drive of the root folder (Z:).
cd "$BUILD" || exit 1
export WINEPREFIX="$PWD/wineprefix" WINEDEBUG=-all
[ -d "$WINEPREFIX" ] || wineboot -i >/dev/null 2>&1
RESULTS=test-results
rm -rf "$RESULTS"
mkdir -p "$RESULTS"
find tests -name '*_test.exe' | sort >"$RESULTS/programs"
# A hang ends after five minutes with status 124; the console's CR LF become LF.
xargs -P "$JOBS" -I{} sh -c \
  'name=$(basename {} .exe); timeout 300 wine {} >"'$RESULTS'/$name.raw" 2>&1;
   echo $? >"'$RESULTS'/$name.rc"; tr -d "\r" <"'$RESULTS'/$name.raw" >"'$RESULTS'/$name.log";
   rm -f "'$RESULTS'/$name.raw"' <"$RESULTS/programs"
wineserver -k >/dev/null 2>&1

programs=0 passed=0 failed=0 skipped=0 broken=""
while read -r program; do
  name=$(basename "$program" .exe)
  log="$RESULTS/$name.log"
  programs=$((programs + 1))
  p=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p' "$log")
  f=$(sed -n 's/^\[  FAILED  \] \([0-9]*\) tests\?, listed below:$/\1/p' "$log")
  s=$(sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\?, listed below:$/\1/p' "$log")
  passed=$((passed + ${p:-0}))
  failed=$((failed + ${f:-0}))
  skipped=$((skipped + ${s:-0}))
  if [ "$(cat "$RESULTS/$name.rc")" != 0 ] || [ -z "$p$f" ]; then
    broken="$broken $name"
  fi
done <"$RESULTS/programs"

echo "Test programs: $programs (logs in $BUILD/$RESULTS)"
if [ "$skipped" -gt 0 ]; then
  echo "Skipped on Windows:"
  # The line after "Skipped" is the reason GTEST_SKIP gave.
  awk '/: Skipped$/ { getline reason; next }
       /^\[  SKIPPED \] [^ ]+ \(/ { print "  " $4 ": " reason; reason = "" }' "$RESULTS"/*.log
fi
if [ "$failed" -gt 0 ]; then
  echo "Failed:"
  grep -h '^\[  FAILED  \] [A-Za-z]*\.[A-Za-z]* (' "$RESULTS"/*.log | sed 's/^/  /'
fi
for name in $broken; do
  echo "  $name: exit code $(cat "$RESULTS/$name.rc") (see $BUILD/$RESULTS/$name.log)"
done
echo "Windows: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ] && [ -z "$broken" ] && echo PASS && exit 0
echo FAIL
exit 1
