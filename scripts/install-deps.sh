#!/bin/sh
# Installs the Debian 12 packages Mirax needs to build, test and run; only what is missing.
# Packages go in with --no-install-recommends, so everything the build and the tests use is
# named here, also what Debian only recommends: libwmf's fonts (fonts-urw-base35; without
# them wmf2svg finds no font at all), xauth for xvfb-run, locales for the decimal-comma
# locale the number tests switch to. The fonts are the package's: Liberation and DejaVu.
set -e
PACKAGES="cmake ninja-build g++ pkg-config clang libclang-rt-14-dev clang-format
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev fontconfig
  libqcustomplot-dev libqcustomplot2.1-qt6
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core fonts-urw-base35 locales
  xvfb xauth xdotool x11-utils libwmf-bin librsvg2-bin imagemagick poppler-utils
  desktop-file-utils dpkg-dev python3-pandas qt6-translations-l10n"
# The Windows check (scripts/check-windows.sh) only when asked for: the MinGW-w64 cross
# compiler (its posix threads variant) and Wine to run what it builds.
if [ "${MIRAX_WINDOWS_CHECK:-0}" = 1 ]; then
  PACKAGES="$PACKAGES g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine wine64"
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1; then
  SUDO="sudo"
else
  SUDO="none"
fi

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Instaluję brakujące pakiety:$missing"
  if [ "$SUDO" = none ]; then
    echo "Brak uprawnień do instalacji. Jako root wykonaj: apt-get install$missing" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends $missing
fi

# Tests of locale-independent number texts need one locale with a decimal comma; its
# definition comes with the locales package, so this runs after the installation.
if ! locale -a 2>/dev/null | grep -qi '^pl_PL\.utf-\?8$' && [ "$SUDO" != none ]; then
  $SUDO localedef -i pl_PL -f UTF-8 pl_PL.UTF-8 || true
fi
