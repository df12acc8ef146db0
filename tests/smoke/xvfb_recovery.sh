#!/bin/sh
# Crash recovery in a real X server: edits a sheet, kills the program with SIGKILL once the
# recovery copy is written, starts it again and expects the sheet to be offered, opened with
# the edit, and the killed run's folder gone.
# Usage: xvfb_recovery.sh MIRAX CONST_TXT FIXTURE OUTPUT_DIR (screenshots go there)
set -e
MIRAX=$1
CONST=$2
FIXTURE=$3
OUT=$4
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# A program folder of its own, so that its settings file (kept beside a portable program)
# asks for a copy one second after a change, and data folders of its own.
mkdir -p "$WORK/bin" "$WORK/home" "$WORK/run" "$OUT"
chmod 700 "$WORK/run"
cp "$MIRAX" "$CONST" "$WORK/bin/"
printf '[grid]\r\nrecovery_seconds=1\r\n' > "$WORK/bin/mirax.ini"
cp "$FIXTURE" "$WORK/pomiar.mrx"
export WORK OUT
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config"
export XDG_RUNTIME_DIR="$WORK/run" QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  set -e
  recovery="$XDG_DATA_HOME/Mirax/recovery"
  wait_for_window() {  # name; prints the id of the last visible one
    for i in $(seq 1 150); do
      found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1) || true
      if [ -n "$found" ]; then echo "$found"; return 0; fi
      sleep 0.2
    done
    return 1
  }
  "$WORK/bin/mirax" "$WORK/pomiar.mrx" &
  pid=$!
  wait_for_window "Mirax 4 - Program Analizy Danych" >/dev/null ||
    { echo "no Mirax window appeared"; kill $pid; exit 1; }
  sleep 4   # the splash window closes itself after three seconds
  window=$(wait_for_window "Mirax 4 - Program Analizy Danych")
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  # A click into the data grid, then its first cell: 1.42 becomes 9.75.
  xdotool mousemove 640 600 click 1
  sleep 0.3
  xdotool key ctrl+Home
  xdotool type --delay 50 "9.75"
  xdotool key Return
  copy=""
  for i in $(seq 1 50); do
    copy=$(find "$recovery" -name "sheet*.mrx" 2>/dev/null | head -1)
    [ -n "$copy" ] && break
    sleep 0.2
  done
  [ -n "$copy" ] || { echo "no recovery copy was written"; kill -9 $pid; exit 1; }
  grep -q "^9.75" "$copy" || { echo "the copy lacks the edit"; kill -9 $pid; exit 1; }
  killed_run=$(dirname "$copy")
  kill -9 $pid
  wait $pid || true
  echo "killed with SIGKILL; left $copy"

  "$WORK/bin/mirax" &
  pid=$!
  dialog=$(wait_for_window "Odzyskiwanie arkuszy") ||
    { echo "the recovery was not offered"; kill -9 $pid; exit 1; }
  sleep 0.5
  import -window root "$OUT/recovery_offered_after_sigkill.png"
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  xdotool key Return   # "Otwórz zaznaczone"
  wait_for_window "Pomiar wahadla" >/dev/null ||
    { echo "the recovered sheet did not open"; kill -9 $pid; exit 1; }
  sleep 4
  import -window root "$OUT/recovery_sheet_reopened.png"
  if [ -d "$killed_run" ]; then echo "the killed run folder stayed"; kill -9 $pid; exit 1; fi
  own=$(find "$recovery" -name "sheet*.mrx" | head -1)
  [ -n "$own" ] && grep -q "^9.75" "$own" ||
    { echo "the recovered sheet is not in the new run copies"; kill -9 $pid; exit 1; }
  echo "offered, reopened, copied again: $own"
  kill -9 $pid
  wait $pid || true
  exit 0
'
