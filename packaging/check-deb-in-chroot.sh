#!/bin/sh
# Installs the Debian package on a fresh Debian 12 (a debootstrap chroot) and uses it there as
# a person would: versions, mirax-cli on a sheet file, the desktop program started from its
# desktop entry's Exec line under Xvfb with screenshots (the sheet, the installed constants
# table, the about box), F1 opening the help document, and the default application of Mirax
# files after Debian's triggers ran.
#
# Run by hand as root (not in CI; it downloads a base system and the package's dependencies):
#   packaging/check-deb-in-chroot.sh build-deb/mirax_4.0.0_amd64.deb
# Environment: CHROOT (default build-chroot/root beside this folder; the base system is kept
# in CHROOT.base and copied afresh for every run), FIXTURE (a .mrx file).
# Leaves build-chroot/report.txt and build-chroot/screenshot*.png; exits non-zero on the first
# failed check.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 PACKAGE.deb" >&2; exit 2; }
deb=$(realpath "$1")
root=${CHROOT:-$here/build-chroot/root}
fixture=${FIXTURE:-$here/tests/data/smoke/wahadlo.mrx}
out=$(dirname "$root")
report=$out/report.txt

# A pristine base system is kept beside the chroot, so that every run installs on a fresh one.
base=$root.base
if [ ! -x "$base/usr/bin/apt-get" ]; then
    rm -rf "$base"
    mkdir -p "$base"
    debootstrap --variant=minbase bookworm "$base"
fi
for point in dev/pts dev sys proc; do umount "$root/$point" 2>/dev/null || true; done
rm -rf "$root"
cp -a "$base" "$root"

mounted=""
cleanup() {
    for point in $mounted; do umount "$root/$point" 2>/dev/null || umount -l "$root/$point" || true; done
}
trap cleanup EXIT INT TERM
for point in proc sys dev dev/pts; do
    if ! mountpoint -q "$root/$point"; then
        case $point in
            proc) mount -t proc proc "$root/proc" ;;
            sys) mount -t sysfs sys "$root/sys" ;;
            dev) mount --bind /dev "$root/dev" ;;
            dev/pts) mount --bind /dev/pts "$root/dev/pts" ;;
        esac
        mounted="$point $mounted"
    fi
done

mkdir -p "$root/tmp/check"
cp "$deb" "$root/tmp/check/"
cp "$fixture" "$root/tmp/check/wahadlo.mrx"
cat > "$root/tmp/check/inside.sh" <<'INSIDE'
#!/bin/sh
set -eu
export DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 HOME=/tmp/check/home
mkdir -p "$HOME"
cd /tmp/check
step() { echo; echo "== $*"; }

step "apt-get install ./$(ls mirax_*.deb)"
apt-get update -q
# Xvfb, xauth and xdotool are only for this check; the package brings everything else.
apt-get install -y -q ./mirax_*.deb xvfb xauth xdotool
dpkg -s mirax | sed -n 's/^\(Version\|Depends\|Recommends\):/\1:/p'

step "versions"
mirax --version
mirax-cli --version
mirax --help | head -3

step "mirax-cli show wahadlo.mrx"
mirax-cli show wahadlo.mrx | head -12

step "desktop integration"
ls /usr/share/applications/mirax.desktop /usr/share/mime/packages/mirax.xml \
   /usr/share/icons/hicolor/scalable/apps/mirax.svg /usr/share/mirax/mirax.pdf \
   /usr/share/mirax/const.txt /usr/share/man/man1/mirax.1*
grep -l mirax /usr/share/mime/application/x-mirax.xml
grep mirax /usr/share/applications/mimeinfo.cache | head -2
default=$(xdg-mime query default application/x-mirax)
echo "xdg-mime query default application/x-mirax: $default"
[ "$default" = mirax.desktop ]

step "desktop entry started with the sheet file, under Xvfb"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/mirax.desktop | head -1)
command=$(echo "$exec_line" | sed "s|%[fFuU]|/tmp/check/wahadlo.mrx|")
echo "Exec: $command"
# F1 goes through xdg-open; a stand-in records what it was asked to open.
mkdir -p bin
printf '#!/bin/sh\necho "$@" >> /tmp/check/opened.txt\n' > bin/xdg-open
chmod +x bin/xdg-open
rm -f opened.txt fb/Xvfb_screen0
mkdir -p fb
PATH=/tmp/check/bin:$PATH COMMAND=$command xvfb-run -a -s "-screen 0 1280x800x24 -fbdir /tmp/check/fb" sh -c '
    $COMMAND & pid=$!
    window=""
    for i in $(seq 1 100); do
        window=$(xdotool search --onlyvisible --name "Mirax 4 - Program Analizy Danych" 2>/dev/null | head -1) || true
        [ -n "$window" ] && break
        sleep 0.2
    done
    [ -n "$window" ] || { echo "no Mirax window"; kill $pid; exit 1; }
    sleep 4  # the splash closes after three seconds
    xdotool search --onlyvisible --name "Pomiar wahadla" >/dev/null && echo "sheet window: Pomiar wahadla"
    cp fb/Xvfb_screen0 screen.xwd
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key F1
    sleep 2
    xdotool key ctrl+t
    sleep 2
    cp fb/Xvfb_screen0 constants.xwd
    xdotool key Escape
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key F12
    sleep 1
    cp fb/Xvfb_screen0 about.xwd
    kill $pid
'
echo "F1 opened: $(cat opened.txt)"
grep -q "^file:///usr/share/mirax/mirax.pdf$" opened.txt
INSIDE
chmod +x "$root/tmp/check/inside.sh"

status=0
chroot "$root" /tmp/check/inside.sh > "$report" 2>&1 || status=$?
cat "$report"
if [ -f "$root/tmp/check/screen.xwd" ]; then
    convert "xwd:$root/tmp/check/screen.xwd" "$out/screenshot.png"
    convert "xwd:$root/tmp/check/constants.xwd" "$out/screenshot-constants.png"
    convert "xwd:$root/tmp/check/about.xwd" "$out/screenshot-about.png"
    echo "screenshots: $out/screenshot.png, screenshot-constants.png, screenshot-about.png"
fi
grep -q "^F1 opened: file:///usr/share/mirax/mirax.pdf" "$report" || exit 1
exit $status
