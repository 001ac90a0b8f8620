#!/bin/sh
# Starts the desktop game (the arguments) on the X display, resizes its window to 32767 x 32767
# from outside, as a script or a window manager may, and checks that the game lives on in a
# window no larger than its renderer draws (16384 a side at most; 8192 on the software renderer), then quits with status 0.
"$@" & pid=$!
w=
for i in $(seq 100); do
    w=$(xdotool search --name '^Zelmor$' 2>/dev/null | head -1)
    [ -n "$w" ] && break
    sleep 0.1
done
[ -n "$w" ] || { echo "no window"; kill "$pid"; exit 1; }
sleep 1
xdotool windowsize "$w" 32767 32767
sleep 3
kill -0 "$pid" 2>/dev/null || { wait "$pid"; echo "the game died: status $?"; exit 1; }
size=$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: //p')
echo "the window after the resize: $size"
kill -TERM "$pid"
wait "$pid"; rc=$?
[ "$rc" = 0 ] || { echo "the game ended with $rc"; exit 1; }
width=${size%x*} height=${size#*x}
[ "$width" -le 16384 ] && [ "$height" -le 16384 ] || { echo "larger than the renderer draws"; exit 1; }
