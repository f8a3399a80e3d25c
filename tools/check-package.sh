#!/usr/bin/env bash
# Builds the .deb from build/ (after ./run-tests), installs it with apt-get as
# any Debian package is installed, and tries the installed programs: their
# versions, the desktop entries, and a transfer to the simulated display in a
# fresh folder made from the installed demo. Needs root or sudo.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

missing=()
for p in dpkg-dev desktop-file-utils; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cd "$here/build"
rm -f varo_*.deb
cpack -G DEB > cpack.log || { cat cpack.log; exit 1; }
package=$(ls varo_*.deb)
echo "check-package: built $package"
dpkg-deb --field "$package" Package Version Depends
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$package"

fail() { echo "check-package: $*" >&2; exit 1; }
version=$(sed -n 's/^project(varo_lumo VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
for program in varo lumo varoctl dispsim graphic-pages; do
  path=$(command -v "$program") || fail "$program is not on PATH"
  [ "$path" = "/usr/bin/$program" ] || fail "$program is $path, not /usr/bin/$program"
  shown=$(QT_QPA_PLATFORM=offscreen "$program" --version)
  [ "$shown" = "$program $version" ] || fail "$program --version says '$shown', not '$program $version'"
done
for entry in varo lumo; do
  desktop-file-validate "/usr/share/applications/$entry.desktop" || fail "$entry.desktop is not valid"
  [ -f "/usr/share/icons/hicolor/scalable/apps/$entry.svg" ] || fail "no icon for $entry"
done
for page in varoctl dispsim graphic-pages; do
  [ -f "/usr/share/man/man1/$page.1.gz" ] || fail "no man page for $page"
done
[ -f /usr/share/bash-completion/completions/varoctl ] || fail "no bash completion for varoctl"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r /usr/share/varo/demo/. "$folder/"
(cd "$folder" && varoctl --quiet tx) > "$folder/tx.out" || { cat "$folder/tx.out"; fail "varoctl tx to sim:// failed"; }
grep -q "0 Error(s)" "$folder/tx.out" || { cat "$folder/tx.out"; fail "the transfer counted errors"; }
echo "check-package: $package installs, its programs run from /usr/bin, and a transfer to sim:// completes"
