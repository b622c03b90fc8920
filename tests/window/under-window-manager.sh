#!/usr/bin/env bash
# Runs a test program on a fresh Xvfb screen of 1024 x 768 (or the size in
# VELTRANO_SCREEN_SIZE, as 800x580) through xvfb-run, with a
# window manager that draws frames (openbox) and Qt on X11. Skipped (77) where
# xvfb-run or the window manager is not installed.
set -euo pipefail
command -v xvfb-run >/dev/null || { echo "no xvfb-run: skipped"; exit 77; }
command -v openbox >/dev/null || { echo "no window manager (openbox) installed: skipped"; exit 77; }
if [ "${1:-}" != --inside ]; then
  QT_QPA_PLATFORM=xcb VELTRANO_REQUIRE_X11=1 VELTRANO_WINDOW_MANAGER=openbox \
    exec xvfb-run -a -s "-screen 0 ${VELTRANO_SCREEN_SIZE:-1024x768}x24" "$0" --inside "$@"
fi
shift
# The manager's own files go to a folder of this run, not the user's home.
home=$(mktemp -d)
trap 'kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; rm -rf "$home"' EXIT
HOME="$home" XDG_CONFIG_HOME="$home" XDG_CACHE_HOME="$home" openbox --sm-disable >"$home/wm.log" 2>&1 &
wm=$!
# Ready when it has claimed the screen (its check window on the root).
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  kill -0 "$wm" 2>/dev/null || { cat "$home/wm.log"; echo "the window manager did not start"; exit 1; }
  sleep 0.1
done
"$@"
