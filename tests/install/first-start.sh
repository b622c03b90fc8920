#!/usr/bin/env bash
# Starts the installed program for a new user (a fresh home) and checks that it
# makes its per-user copy and keeps running; with an X display, that its window
# is shown (there is no tray) with the window class the desktop entry names.
# Usage: first-start.sh PROGRAM HOME
set -euo pipefail
program=$1 home=$2
fail() { echo "FAIL: $*" >&2; cat "$home/out" >&2 || true; exit 1; }
mkdir -p "$home"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
export XDG_RUNTIME_DIR=$home/runtime VELTRANO_TEST_DIALOGS=stderr
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
"$program" >"$home/out" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
copy=$XDG_DATA_HOME/Veltrano
# The main window; its caption gains the home location once the creation ran.
window() { xwininfo -root -tree 2>/dev/null | grep '"Veltrano 2008' | awk '{print $1}' | head -1; }
shown() { [ -z "${DISPLAY:-}" ] || [ -n "$(window)" ]; }
# A first start under a sanitizer on a loaded machine takes far longer than the
# usual second; the wait ends as soon as the start is seen.
for _ in $(seq 1 1200); do
  grep -qs 'Times QZ Used: =1' "$copy/QZ600.INI" && shown && break
  kill -0 "$pid" 2>/dev/null || fail "the installed program ended at its start"
  sleep 0.1
done
grep -qs 'Times QZ Used: =1' "$copy/QZ600.INI" || fail "no per-user copy counted its first start"
shown || fail "the window was not shown"
if [ -n "${DISPLAY:-}" ]; then
  class=$(xprop -id "$(window)" WM_CLASS)
  wanted=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$program")/../share/applications/veltrano.desktop")
  [[ $class == *"\"$wanted\""* ]] || fail "the window's class is not the desktop entry's $wanted: $class"
fi
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the installed program did not keep running"
[ -f "$copy/.veltrano-manifest" ] || fail "the per-user copy has no manifest"
[ ! -e "$copy/veltrano" ] || fail "the executable was copied into the user's data"
