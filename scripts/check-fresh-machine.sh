#!/bin/sh
# Runs the README's two commands from a clean clone on a fresh Debian 12, as a new user
# would: a debootstrap chroot of bookworm gets a clone of the repository at COMMIT, and then
#   ./run.sh   must install the packages, build and start Mirax; a window has to appear on an
#              X server (Xvfb on this machine, reached through its socket) and the program
#              has to close again on its own Alt+F4;
#   ./test.sh  must pass.
# This happens twice, each time in a new chroot: once as root and once as an ordinary user
# who has sudo. Every step ends in a PASS or FAIL line; the exit status is non-zero when any
# step failed.
#
# Run by hand as root (it mounts, chroots and downloads a base system and ~1 GB of packages):
#   scripts/check-fresh-machine.sh [COMMIT]
# COMMIT defaults to the HEAD of the repository's main worktree. Environment: REPO (the
# repository to clone, default that main worktree), WORK (default build-fresh beside this
# folder), MODES (default "root user"), CPUS (CPUs the chroot may use, default 5).
# The base system (a tarball of the debootstrap result) and the downloaded .deb files are
# kept in WORK/cache, so reruns only skip downloads; every run unpacks a new chroot.
# Logs: WORK/MODE/*.log; the chroot is removed after its mode unless KEEP=1.
set -u

here=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "run as root (debootstrap, mount, chroot)" >&2; exit 2; }
repo=${REPO:-$(dirname "$(git -C "$here" rev-parse --path-format=absolute --git-common-dir)")}
commit=$(git -C "$repo" rev-parse --verify "${1:-HEAD}^{commit}") || exit 2
work=${WORK:-$here/build-fresh}
modes=${MODES:-root user}
cpus=${CPUS:-5}
cache=$work/cache
base=$cache/bookworm-minbase.tar
mkdir -p "$cache/archives/partial"

failures=0
result() { # result PASS|FAIL MODE STEP [DETAIL]
    printf '%s  %-5s %-48s %s\n' "$1" "$2" "$3" "${4:-}" | tee -a "$work/summary.txt"
    [ "$1" = PASS ] || failures=$((failures + 1))
}
: > "$work/summary.txt"
echo "commit $(git -C "$repo" log -1 --format='%h %s' "$commit" | cut -c1-90)" |
    tee -a "$work/summary.txt"

if [ ! -s "$base" ]; then
    echo "== debootstrap bookworm (kept in $base)"
    tmp=$cache/bootstrap
    rm -rf "$tmp"
    if debootstrap --variant=minbase bookworm "$tmp" http://deb.debian.org/debian \
           > "$cache/debootstrap.log" 2>&1 &&
       tar -C "$tmp" -cf "$base.part" . && mv "$base.part" "$base"; then
        rm -rf "$tmp"
    else
        tail -20 "$cache/debootstrap.log"
        result FAIL - "debootstrap bookworm" "see $cache/debootstrap.log"
        exit 1
    fi
fi

# An X server on this machine for the program that ./run.sh starts; the chroot reaches it
# through its socket, so that the fresh system holds only what ./run.sh installs. A high
# display number, and a lock file in the chroot, keep xvfb-run -a in the chroot off it.
# Two checks started together may pick the same free number: Xvfb's own lock file decides,
# and the server that loses it ends at once, so the next number is tried.
display=""
for n in $(seq 190 240); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
    xvfb=$!
    for i in $(seq 1 50); do
        kill -0 "$xvfb" 2>/dev/null || break
        [ -e "/tmp/.X11-unix/X$n" ] && break
        sleep 0.1
    done
    sleep 0.3
    if kill -0 "$xvfb" 2>/dev/null; then
        display=$n
        break
    fi
done
[ -n "$display" ] || { echo "no X server could be started"; exit 1; }

root=""
mounted=""
# Ends every process that still runs inside the chroot (the program, a build, a test).
kill_chroot() {
    [ -n "$root" ] || return 0
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" != "$root" ] || kill -KILL "${proc#/proc/}" 2>/dev/null
    done
    return 0
}
unmount_all() {
    kill_chroot
    for point in $mounted; do umount "$point" 2>/dev/null || umount -l "$point" || true; done
    mounted=""
}
cleanup() {
    unmount_all
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Nothing may stay mounted under a chroot that is about to be removed (an interrupted run).
unmount_leftovers() {
    grep -o " $1/[^ ]*" /proc/mounts | sort -r | while read -r point; do umount -l "$point"; done
    ! grep -q " $1/" /proc/mounts
}

mount_into() { # mount_into POINT MOUNT-ARGUMENTS...
    point=$1
    shift
    [ -e "$point" ] || mkdir -p "$point"
    mount "$@" "$point" && mounted="$point $mounted"
}

# in_chroot MODE COMMAND: runs COMMAND (a shell line) in the chroot as root or as the user.
# NETNS (e.g. "unshare -n") goes in front of the chroot.
in_chroot() {
    if [ "$1" = root ]; then
        taskset -c "0-$((cpus - 1))" ${NETNS:-} chroot "$root" /usr/bin/env -i HOME=/root \
            TERM=dumb LANG=C.UTF-8 PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            DISPLAY=":$display" sh -c "cd /root/mirax && $2"
    else
        taskset -c "0-$((cpus - 1))" ${NETNS:-} chroot "$root" /usr/bin/env -i TERM=dumb \
            LANG=C.UTF-8 /usr/sbin/runuser -l student -c "export DISPLAY=:$display; cd ~/mirax && $2"
    fi
}

main_window() {
    DISPLAY=":$display" xdotool search --onlyvisible --name "Mirax 4 - Program Analizy Danych" \
        2>/dev/null | tail -1
}

# check_run MODE: waits (builds take a while) until ./run.sh's program shows
# its main window, then closes it with Alt+F4 and checks that ./run.sh ends with status 0.
check_run() {
    mode=$1
    log=$work/$mode/run.log
    in_chroot "$mode" ./run.sh > "$log" 2>&1 &
    pid=$!
    window=""
    while kill -0 "$pid" 2>/dev/null; do
        window=$(main_window)
        [ -n "$window" ] && break
        sleep 2
    done
    if [ -z "$window" ]; then
        wait "$pid"
        status=$?
        tail -30 "$log"
        result FAIL "$mode" "./run.sh: window appears" "status $status, no window (see $log)"
        return
    fi
    result PASS "$mode" "./run.sh: window appears" "installed, built, window $window"
    sleep 4 # the splash window closes itself after three seconds
    window=$(main_window)
    DISPLAY=":$display" xdotool windowfocus --sync "$window" 2>/dev/null || true
    DISPLAY=":$display" xdotool key alt+F4
    for i in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    if kill -0 "$pid" 2>/dev/null; then
        kill_chroot
        wait "$pid"
        result FAIL "$mode" "./run.sh: Alt+F4 closes the program" "still running after 10 s"
        return
    fi
    if wait "$pid"; then
        result PASS "$mode" "./run.sh: Alt+F4 closes the program" "status 0"
    else
        result FAIL "$mode" "./run.sh: Alt+F4 closes the program" "status $?"
    fi
}

# check_test MODE: runs ./test.sh and reports each of its parts (its "== " lines): a part that
# another one follows passed (test.sh stops at the first failure), the last one by the status.
check_test() {
    mode=$1
    log=$work/$mode/test.log
    start=$(date +%s)
    # ./run.sh installed every package already, so ./test.sh needs no network; in a network
    # namespace of its own the X servers its tests start (abstract sockets) cannot meet those
    # of this machine.
    NETNS="unshare -n"
    in_chroot "$mode" ./test.sh > "$log" 2>&1
    status=$?
    NETNS=""
    minutes=$(( ($(date +%s) - start) / 60 ))
    grep '^== ' "$log" | sed 's/^== //' > "$work/$mode/parts"
    last=$(tail -1 "$work/$mode/parts")
    while read -r part; do
        if [ "$part" != "$last" ] || [ "$status" -eq 0 ]; then
            result PASS "$mode" "./test.sh: $part"
        else
            result FAIL "$mode" "./test.sh: $part" "status $status (see $log)"
        fi
    done < "$work/$mode/parts"
    {
        grep -E 'tests passed|as nobody:' "$log" | sed 's/^/      /'
        grep -oE '[A-Za-z]+\.[A-Za-z]+ \.*\*\*\*Skipped' "$log" | sort -u |
            sed 's/ .*//; s/^/      skipped by ctest: /'
    } | tee -a "$work/summary.txt"
    if [ "$status" -eq 0 ]; then
        result PASS "$mode" "./test.sh" "$minutes min"
    else
        tail -60 "$log"
        result FAIL "$mode" "./test.sh" "status $status after $minutes min (see $log)"
    fi
}

for mode in $modes; do
    echo "== $mode: fresh chroot"
    root=$work/$mode/root
    mkdir -p "$work/$mode"
    if ! unmount_leftovers "$root"; then
        result FAIL "$mode" "fresh chroot" "mounts left in $root"
        continue
    fi
    rm -rf --one-file-system "$root"
    mkdir -p "$root"
    tar -C "$root" -xf "$base"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mount_into "$root/proc" -t proc proc
    mount_into "$root/sys" -t sysfs sys
    mount_into "$root/dev" --bind /dev
    mount_into "$root/dev/pts" --bind /dev/pts
    mkdir -p "$root/tmp/.X11-unix"
    chmod 1777 "$root/tmp/.X11-unix"
    touch "$root/tmp/.X$display-lock" "$root/tmp/.X11-unix/X$display"
    mount_into "$root/tmp/.X11-unix/X$display" --bind "/tmp/.X11-unix/X$display"
    mount_into "$root/var/cache/apt/archives" --bind "$cache/archives"

    if [ "$mode" = root ]; then
        home=/root
    else
        # The ordinary user: an account with sudo, as on a desktop Debian.
        chroot "$root" sh -c 'export DEBIAN_FRONTEND=noninteractive
            apt-get update -qq && apt-get install -y -qq --no-install-recommends sudo &&
            useradd -m -s /bin/sh student &&
            echo "student ALL=(ALL) NOPASSWD: ALL" > /etc/sudoers.d/student' \
            > "$work/$mode/setup.log" 2>&1
        if [ $? -ne 0 ]; then
            result FAIL "$mode" "user student with sudo" "see $work/$mode/setup.log"
            unmount_all
            continue
        fi
        home=/home/student
    fi
    clone=$root$home/mirax
    if git clone -q "$repo" "$clone" && git -C "$clone" checkout -q "$commit"; then
        result PASS "$mode" "git clone" "$(git -C "$clone" log -1 --format=%h)"
        [ "$mode" = root ] || chroot "$root" chown -R student:student "$home/mirax"
    else
        result FAIL "$mode" "git clone"
        unmount_all
        continue
    fi

    check_run "$mode"
    check_test "$mode"
    unmount_all
    # A chroot with its four builds takes about 6 GB; KEEP=1 leaves it for a look inside.
    [ -n "${KEEP:-}" ] || rm -rf --one-file-system "$root"
done

echo
echo "== summary"
cat "$work/summary.txt"
if [ "$failures" -eq 0 ]; then
    echo "PASS: the README's commands work on a fresh Debian 12 ($modes)"
    exit 0
fi
echo "FAIL: $failures step(s) failed"
exit 1
