#!/usr/bin/env bash
# Installs the program with DESTDIR into a temporary root and checks the tree,
# validates the desktop entry and the AppStream metadata, builds the Debian
# package and checks its contents and dependencies, and starts the program as
# the package installs it, with fresh per-user folders: it must make its
# per-user copy, run, and write nothing under the prefix.
# Usage: install-test.sh BUILDDIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps cpack; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/install-deps)"; exit 77; }
done

# --- cmake --install with DESTDIR ---
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
root=$work/root/usr
[ -L "$root/bin/veltrano" ] || fail "no launcher in bin/"
[ "$(readlink "$root/bin/veltrano")" = ../lib/veltrano/veltrano ] || fail "the launcher points elsewhere"
for f in lib/veltrano/veltrano lib/veltrano/LUNAR_DX_32B.so lib/veltrano/TIPS.TXT \
         lib/veltrano/QZ600.INI lib/veltrano/Data/QUOTES.DAT lib/veltrano/Windows/FONTS/BROADWAY.TTF \
         lib/veltrano/DIAGNOSTICS/.keep share/applications/veltrano.desktop \
         share/metainfo/io.github.veltrano.Veltrano.metainfo.xml; do
  [ -f "$root/$f" ] || fail "$f is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$root/share/icons/hicolor/${size}x${size}/apps/veltrano.png" ] || fail "no ${size}px icon"
done
[ -x "$root/lib/veltrano/veltrano" ] || fail "the executable cannot be run"
# The shipped folder is data: nothing in it may be taken for the program.
bad=$(find "$root/lib/veltrano" -type f -perm /111 ! -name veltrano ! -name LUNAR_DX_32B.so)
[ -z "$bad" ] || fail "executable data files: $bad"
stray=$(find "$work/root" \( -name 'test_*' -o -name '*_bench' -o -name '*_tests' -o -name '*.cmake' \) -print)
[ -z "$stray" ] || fail "tests or benchmarks installed: $stray"
# The desktop entry without an error, a warning or a hint (two main categories,
# for one, list the program twice in some menus).
desktop-file-validate "$root/share/applications/veltrano.desktop" >"$work/dfv" 2>&1 || { cat "$work/dfv"; fail "desktop entry"; }
[ ! -s "$work/dfv" ] || { cat "$work/dfv"; fail "desktop entry: hints"; }
# The metadata valid, its id the reverse domain name its file is named after.
metainfo=$root/share/metainfo/io.github.veltrano.Veltrano.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$work/asv" 2>&1 || { cat "$work/asv"; fail "AppStream metadata"; }
# Nothing but pedantic notes (the tests reach no network, so the addresses are
# checked below instead of fetched).
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/asv" 2>&1 || { cat "$work/asv"; fail "AppStream metadata, pedantic"; }
! grep -qE '^[EWI]:' "$work/asv" || { cat "$work/asv"; fail "AppStream metadata: errors, warnings or notes"; }
# No address that nobody serves (a reserved example or test domain): a validator
# that reaches the network fails on it, and a software centre shows it broken.
invented_address='\.(example|invalid|test)([/:>"]|$)|//localhost|example\.(com|org|net)'
! grep -inE "$invented_address" "$metainfo" || fail "the AppStream metadata names an invented address"
grep -q '<id>io.github.veltrano.Veltrano</id>' "$metainfo" || fail "AppStream id"
[ -z "$(ls "$root/share/metainfo" | grep -v '^io\.github\.veltrano\.Veltrano\.metainfo\.xml$')" ] ||
  fail "other metadata files: $(ls "$root/share/metainfo")"

# --- the Debian package ---
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/pkg/veltrano_*.deb)
dpkg-deb -c "$deb" >"$work/listing"
for f in ./usr/bin/veltrano ./usr/lib/veltrano/veltrano ./usr/lib/veltrano/LUNAR_DX_32B.so \
         ./usr/lib/veltrano/Data/QUOTES.DAT ./usr/share/applications/veltrano.desktop \
         ./usr/share/icons/hicolor/48x48/apps/veltrano.png \
         ./usr/share/metainfo/io.github.veltrano.Veltrano.metainfo.xml; do
  grep -q " $f\( \|$\)" "$work/listing" || fail "$f is not in the package"
done
homepage=$(dpkg-deb -f "$deb" Homepage)
! grep -iqE "$invented_address" <<<"$homepage" || fail "the package names an invented home page: $homepage"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
! grep -iqE "$invented_address" <<<"$maintainer" || fail "the package names an invented address: $maintainer"
depends=$(dpkg-deb -f "$deb" Depends)
# The download library is loaded, not linked: the package names it itself.
for p in libqt6widgets6 libqt6core6 libqt6gui6 libjpeg62-turbo qt6-qpa-plugins "libcurl4 (>= 7.85.0)"; do
  [[ $depends == *"$p"* ]] || fail "the package does not depend on $p: $depends"
done

# --- the installed program, as the package puts it, for a new user ---
dpkg -x "$deb" "$work/deb"
before=$(cd "$work/deb" && find . -printf '%p %s %T@ %m\n' | sort | md5sum)
here=$(cd "$(dirname "$0")" && pwd)
if command -v xvfb-run >/dev/null && command -v xwininfo >/dev/null && command -v xprop >/dev/null; then
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$here/first-start.sh" "$work/deb/usr/bin/veltrano" "$work/home"
else
  QT_QPA_PLATFORM=offscreen "$here/first-start.sh" "$work/deb/usr/bin/veltrano" "$work/home"
fi
after=$(cd "$work/deb" && find . -printf '%p %s %T@ %m\n' | sort | md5sum)
[ "$before" = "$after" ] || fail "the program wrote under the prefix"
echo "installed tree, desktop entry, metadata, package and first start: all good"
