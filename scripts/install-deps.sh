#!/bin/sh
# Installs the Debian 12 packages Mirax needs to build, test and run; only what is missing.
set -e
PACKAGES="cmake ninja-build g++ pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev fontconfig
  libqcustomplot-dev libqcustomplot2.1-qt6
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation2 xvfb xauth xdotool x11-utils libwmf-bin imagemagick poppler-utils
  desktop-file-utils dpkg-dev python3-pandas qt6-translations-l10n"

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
# Tests of locale-independent number texts need one locale with a decimal comma.
if [ "$(id -u)" -eq 0 ] && command -v localedef >/dev/null 2>&1 &&
   ! locale -a 2>/dev/null | grep -qi '^pl_PL\.utf-\?8$'; then
  localedef -i pl_PL -f UTF-8 pl_PL.UTF-8 || true
fi
[ -z "$missing" ] && exit 0

echo "Instaluję brakujące pakiety:$missing"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1; then
  SUDO="sudo"
else
  echo "Brak uprawnień do instalacji. Jako root wykonaj: apt-get install$missing" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends $missing
