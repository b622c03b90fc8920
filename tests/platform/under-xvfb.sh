#!/usr/bin/env bash
# Runs a test program on a fresh Xvfb screen of 640 x 480 through xvfb-run, with
# Qt on X11; skipped (77) where there is no xvfb-run.
set -euo pipefail
command -v xvfb-run >/dev/null || { echo "no xvfb-run: skipped"; exit 77; }
QT_QPA_PLATFORM=xcb VELTRANO_REQUIRE_X11=1 exec xvfb-run -a -s "-screen 0 640x480x24" "$@"
