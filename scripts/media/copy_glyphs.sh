#!/bin/sh
# Copies the button glyphs of the main image list from the Adwaita icon theme
# (Debian's adwaita-icon-theme, CC BY-SA 3.0 or LGPL-3) into src/ui/images/.
# Usage: scripts/media/copy_glyphs.sh  (from the source tree's top)
set -e
theme=/usr/share/icons/Adwaita/16x16
[ -d "$theme" ] || sudo apt-get install -y adwaita-icon-theme
out=src/ui/images
cp "$theme/actions/system-reboot-symbolic.symbolic.png" "$out/restart.png"
cp "$theme/actions/system-shutdown-symbolic.symbolic.png" "$out/turn-off.png"
cp "$theme/actions/document-save-symbolic.symbolic.png" "$out/save.png"
cp "$theme/mimetypes/x-office-calendar.png" "$out/calendar.png"
cp "$theme/actions/process-stop-symbolic.symbolic.png" "$out/cancel.png"
