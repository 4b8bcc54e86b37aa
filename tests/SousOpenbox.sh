#!/bin/sh
# Runs a command on the X display given (xvfb-run's) with the openbox window manager running, as
# the desktop of a user would: stacking, focus and frames are the window manager's.
openbox --sm-disable >/dev/null 2>&1 &
gestionnaire=$!
# The manager is ready once it names itself on the root window.
i=0
while [ $i -lt 400 ] && ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  sleep 0.05
  i=$((i + 1))
done
if [ $i -ge 400 ]; then
  echo "openbox ne s'est pas annoncé sur l'écran" >&2
  kill "$gestionnaire" 2>/dev/null
  exit 1
fi
"$@"
issue=$?
kill "$gestionnaire" 2>/dev/null
wait "$gestionnaire" 2>/dev/null
exit $issue
