#!/bin/sh
# Starts mirax with a sheet file in a real X server, waits for its window, takes a
# screenshot, checks that it is not blank and shows the sheet grid, and closes the program
# with its own Alt+F4 shortcut. Usage: xvfb_smoke.sh MIRAX FIXTURE OUTPUT_PNG
set -e
MIRAX=$1
FIXTURE=$2
SHOT=$3
export MIRAX FIXTURE SHOT
# ctest may run with the offscreen platform; this test needs the real X server.
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  set -e
  "$MIRAX" "$FIXTURE" &
  pid=$!
  window=""
  for i in $(seq 1 150); do
    window=$(xdotool search --onlyvisible --name "Mirax 4" 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.2
  done
  if [ -z "$window" ]; then echo "no Mirax window appeared"; kill $pid; exit 1; fi
  sleep 4   # the splash window closes itself after three seconds
  import -window root "$SHOT"
  spread=$(convert "$SHOT" -colorspace Gray -format "%[fx:standard_deviation]" info:)
  header=$(convert "$SHOT" -fill black +opaque "rgb(218,218,182)" -fill white \
           -opaque "rgb(218,218,182)" -colorspace Gray -format "%[fx:mean]" info:)
  echo "screenshot spread=$spread header_share=$header"
  # The splash window may have had the same name; take the main window again.
  window=$(xdotool search --onlyvisible --name "Mirax 4 - Program Analizy Danych" | tail -1)
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key alt+F4
  for i in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
  if kill -0 $pid 2>/dev/null; then echo "mirax did not close"; kill $pid; exit 1; fi
  wait $pid
  code=$?
  awk -v s="$spread" -v h="$header" "BEGIN { exit !(s > 0.02 && h > 0.001) }" ||
    { echo "screenshot is blank or shows no sheet"; exit 1; }
  exit $code
'
