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
# The pictures of the tool launchers' menu items (images 60 to 85).
cp "$theme/legacy/accessories-calculator-symbolic.symbolic.png" "$out/calculator.png"
cp "$theme/actions/call-start-symbolic.symbolic.png" "$out/phone.png"
cp "$theme/legacy/system-file-manager-symbolic.symbolic.png" "$out/file-manager.png"
cp "$theme/categories/applications-graphics-symbolic.symbolic.png" "$out/graphics.png"
cp "$theme/categories/applications-games-symbolic.symbolic.png" "$out/games.png"
cp "$theme/legacy/utilities-terminal-symbolic.symbolic.png" "$out/terminal.png"
cp "$theme/devices/multimedia-player-symbolic.symbolic.png" "$out/media-player.png"
cp "$theme/mimetypes/x-office-document.png" "$out/document.png"
cp "$theme/legacy/accessories-text-editor-symbolic.symbolic.png" "$out/text-editor.png"
cp "$theme/categories/preferences-system-symbolic.symbolic.png" "$out/preferences.png"
cp "$theme/places/user-trash.png" "$out/trash.png"
cp "$theme/legacy/preferences-system-time-symbolic.symbolic.png" "$out/date-time.png"
cp "$theme/devices/video-display-symbolic.symbolic.png" "$out/display.png"
cp "$theme/places/network-workgroup.png" "$out/network.png"
cp "$theme/legacy/system-software-install-symbolic.symbolic.png" "$out/software.png"
cp "$theme/devices/computer-symbolic.symbolic.png" "$out/computer.png"
cp "$theme/actions/system-run-symbolic.symbolic.png" "$out/run.png"
cp "$theme/devices/drive-harddisk.png" "$out/hard-disk.png"
cp "$theme/emblems/emblem-system-symbolic.symbolic.png" "$out/configuration.png"
cp "$theme/status/audio-volume-high-symbolic.symbolic.png" "$out/volume.png"
cp "$theme/actions/document-revert-symbolic.symbolic.png" "$out/revert.png"
cp "$theme/devices/drive-removable-media-symbolic.symbolic.png" "$out/removable.png"
cp "$theme/status/security-high-symbolic.symbolic.png" "$out/security.png"
cp "$theme/actions/insert-link-symbolic.symbolic.png" "$out/link.png"
cp "$theme/devices/media-optical.png" "$out/optical.png"
cp "$theme/places/user-desktop-symbolic.symbolic.png" "$out/desktop.png"
# The page buttons' pictures of the main image list (images 86 to 94).
cp "$theme/actions/document-new-symbolic.symbolic.png" "$out/new.png"
cp "$theme/actions/document-edit-symbolic.symbolic.png" "$out/edit.png"
cp "$theme/actions/object-select-symbolic.symbolic.png" "$out/use.png"
cp "$theme/actions/bookmark-new-symbolic.symbolic.png" "$out/memorise.png"
cp "$theme/ui/window-minimize-symbolic.symbolic.png" "$out/minimize.png"
cp "$theme/actions/document-print-preview-symbolic.symbolic.png" "$out/print-preview.png"
cp "$theme/actions/document-print-symbolic.symbolic.png" "$out/print.png"
cp "$theme/actions/contact-new-symbolic.symbolic.png" "$out/new-contact.png"
cp "$theme/actions/view-refresh-symbolic.symbolic.png" "$out/refresh.png"
# The second image list: the Help page's pictures (images 0 to 7).
cp "$theme/apps/help-contents-symbolic.symbolic.png" "$out/help-contents.png"
cp "$theme/legacy/help-browser-symbolic.symbolic.png" "$out/help-manual.png"
cp "$theme/actions/star-new-symbolic.symbolic.png" "$out/new-features.png"
cp "$theme/actions/error-correct-symbolic.symbolic.png" "$out/bug-fixes.png"
cp "$theme/actions/mail-send-symbolic.symbolic.png" "$out/mail.png"
cp "$theme/status/dialog-information-symbolic.symbolic.png" "$out/tips.png"
cp "$theme/mimetypes/application-rss+xml-symbolic.symbolic.png" "$out/news.png"
cp "$theme/legacy/web-browser-symbolic.symbolic.png" "$out/web-site.png"
