#!/usr/bin/env bash
# ./run on a machine that has what the program needs but none of what only the
# tests use, with neither the network nor sudo: it must build and start the
# program, asking apt for nothing. The package tools, sudo, cmake and the
# program are stand-ins that record what they were asked.
# Usage: run-script-test.sh SOURCEDIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A copy of the two scripts, so the stand-in build and program sit beside them.
mkdir -p "$work/tree/scripts" "$work/tree/build/bin" "$work/stubs" "$work/home"
cp "$source/run" "$work/tree/run"
cp "$source/scripts/install-deps" "$work/tree/scripts/install-deps"
calls=$work/calls
stub() { # name, body
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$work/stubs/$1"
  chmod +x "$work/stubs/$1"
}
# Every package is installed but those only the tests use.
stub dpkg-query 'case "${@: -1}" in
  clang-format|ccache|libgtest-dev|libgmock-dev|libbenchmark-dev|xvfb|xauth|openbox|poppler-utils|\
  x11-utils|dbus|libx11-dev|dpkg-dev|desktop-file-utils|appstream|locales|libcap2|libgnutls30|\
  libnettle8|libseccomp2|fonts-*) exit 1 ;;
esac
printf "install ok installed"'
stub apt-get "echo \"apt-get \$*\" >>'$calls'; echo 'Temporary failure resolving' >&2; exit 100"
stub sudo "echo \"sudo \$*\" >>'$calls'; echo 'sudo: not found' >&2; exit 1"
stub locale-gen "echo \"locale-gen \$*\" >>'$calls'; exit 1"
stub locale 'exit 0' # no locale generated yet
stub id 'echo 1000'  # not root
stub cmake "echo \"cmake \$*\" >>'$calls'"
stub dpkg-deb "echo \"dpkg-deb \$*\" >>'$calls'; exit 1"
printf '#!/usr/bin/env bash\necho "started $*" >>"%s"\n' "$calls" >"$work/tree/build/bin/veltrano"
chmod +x "$work/tree/build/bin/veltrano"

HOME=$work/home XDG_CACHE_HOME=$work/home/.cache PATH="$work/stubs:$PATH" \
  "$work/tree/run" -s >"$work/out" 2>&1 || { cat "$work/out"; fail "./run stopped"; }
touch "$calls"
grep -q '^started -s$' "$calls" || { cat "$work/out"; fail "the program was not started"; }
if grep -E '^(apt-get|sudo|locale-gen|dpkg-deb) ' "$calls"; then
  fail "./run asked for what only the tests use"
fi
[ ! -e "$work/home/.cache/veltrano-tests" ] || fail "./run unpacked the tests' tools"
echo "ok"
