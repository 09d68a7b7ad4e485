#!/bin/sh
# Run under xvfb-run: starts DOSBox with the given configuration, waits,
# then has DOSBox write screenshots of its window (Ctrl+F5) into the
# capture folder, a few of them 0.3 seconds apart (blinking text may be
# dark in one of them), and ends DOSBox.
#   take_screenshot.sh CONF DELAY_SECONDS CAPTURE_FOLDER SHOTS
set -u
conf=$1 delay=$2 captures=$3 shots=$4
dosbox -conf "$conf" &
pid=$!
sleep "$delay"
window=$(xdotool search --pid "$pid" 2>/dev/null | head -n 1)
[ -n "$window" ] || window=$(xdotool search --class dosbox | head -n 1)
xdotool windowactivate --sync "$window" >/dev/null 2>&1
taken=0
while [ "$taken" -lt "$shots" ]; do
  xdotool key --window "$window" ctrl+F5
  taken=$((taken + 1))
  sleep 0.3
done
for _ in 1 2 3 4 5 6 7 8 9 10; do
  [ "$(ls "$captures" | grep -c '\.png$')" -ge "$shots" ] && break
  sleep 0.5
done
kill "$pid"
wait "$pid" 2>/dev/null
exit 0
