#!/bin/sh
# Run under xvfb-run: starts DOSBox with the given configuration, waits,
# has DOSBox write its screenshot of the window (Ctrl+F5) into the capture
# folder, then ends DOSBox.
#   take_screenshot.sh CONF DELAY_SECONDS CAPTURE_FOLDER
set -u
conf=$1 delay=$2 captures=$3
dosbox -conf "$conf" &
pid=$!
sleep "$delay"
window=$(xdotool search --pid "$pid" 2>/dev/null | head -n 1)
[ -n "$window" ] || window=$(xdotool search --class dosbox | head -n 1)
xdotool windowactivate --sync "$window" >/dev/null 2>&1
xdotool key --window "$window" ctrl+F5
for _ in 1 2 3 4 5 6 7 8 9 10; do
  ls "$captures"/*.png >/dev/null 2>&1 && break
  sleep 0.5
done
kill "$pid"
wait "$pid" 2>/dev/null
exit 0
