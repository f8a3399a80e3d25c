#!/usr/bin/env bash
# Builds the .deb in build-deb/ with Debian's hardening flags, holds it to
# lintian's errors and warnings, installs it with apt-get as any Debian package
# is installed, and tries the installed programs: hardening-check on each, their
# versions, man pages and bash completions, the desktop entries, and a transfer
# to the simulated display in a fresh folder made from the installed demo.
# Needs root or sudo. The package's maintainer is PACKAGE_MAINTAINER when set,
# else git's user.name and user.email; CMAKE_BUILD_PARALLEL_LEVEL caps the jobs.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
programs=(varo lumo varoctl dispsim dispsim-face graphic-pages text-pages varo-mqtt)
fail() { echo "check-package: $*" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$here/tools/install-deps.sh"
missing=()
for p in dpkg-dev desktop-file-utils lintian devscripts; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Debian's flags for a package (dpkg-buildflags prefixes paths relative to the
# folder it runs in), and the hardening flags of newer dpkg releases that this
# compiler takes.
cd "$here"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
for flag in -fstack-clash-protection -fcf-protection; do
  if echo 'int main() {}' | c++ -Werror "$flag" -x c++ -o /dev/null - 2>/dev/null; then
    [[ " $cxxflags " == *" $flag "* ]] || cxxflags+=" $flag"
  fi
done
ldflags=$(dpkg-buildflags --get LDFLAGS)
build="$here/build-deb"
maintainer=()
[ -z "${PACKAGE_MAINTAINER:-}" ] || maintainer=("-DPACKAGE_MAINTAINER=$PACKAGE_MAINTAINER")
mkdir -p "$build"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${maintainer[@]}" > "$build/configure.log" ||
  { cat "$build/configure.log"; fail "configuring $build failed"; }
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${programs[@]}" package_documents

cd "$build"
rm -f varo_*.deb
cpack -G DEB > cpack.log || { cat cpack.log; fail "cpack failed"; }
package=$(ls varo_*.deb)
echo "check-package: built $package"
dpkg-deb --field "$package" Package Version Maintainer Depends
lintian --fail-on error,warning "$package" || fail "lintian finds errors or warnings in $package"
echo "check-package: lintian finds no error nor warning"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --reinstall "./$package"

# A program is marked for control flow protection only when everything linked
# into it is, the C library's start files too, which Debian 12's are not:
# hardening-check leaves that mark out only when an empty program built with
# the same flags goes without it.
hardening_skips=()
echo 'int main() {}' > "$scratch/empty.cpp"
# shellcheck disable=SC2086
c++ $cxxflags $ldflags "$scratch/empty.cpp" -o "$scratch/empty"
empty_report=$(hardening-check "$scratch/empty" || true)
if ! grep -q "Control flow integrity: yes" <<< "$empty_report"; then
  echo "check-package: this system links no program with control flow protection; hardening-check leaves it out"
  hardening_skips+=(--nocfprotection)
fi
version=$(sed -n 's/^project(varo_lumo VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
for program in "${programs[@]}"; do
  path=$(command -v "$program") || fail "$program is not on PATH"
  [ "$path" = "/usr/bin/$program" ] || fail "$program is $path, not /usr/bin/$program"
  hardening-check "${hardening_skips[@]}" "$path" || fail "$program is not built hardened"
  shown=$(QT_QPA_PLATFORM=offscreen "$program" --version)
  [ "$shown" = "$program $version" ] || fail "$program --version says '$shown', not '$program $version'"
  [ -f "/usr/share/man/man1/$program.1.gz" ] || fail "no man page for $program"
  [ -f "/usr/share/bash-completion/completions/$program" ] || fail "no bash completion for $program"
done
for file in /lib/systemd/system/varo-mqtt.service /usr/lib/sysusers.d/varo-mqtt.conf /usr/share/doc/varo/examples/varo-mqtt.ini; do
  [ -f "$file" ] || fail "no $file"
done
for entry in varo lumo; do
  desktop-file-validate "/usr/share/applications/$entry.desktop" || fail "$entry.desktop is not valid"
  [ -f "/usr/share/icons/hicolor/scalable/apps/$entry.svg" ] || fail "no icon for $entry"
done

folder="$scratch/demo"
mkdir "$folder"
cp -r /usr/share/varo/demo/. "$folder/"
(cd "$folder" && varoctl --quiet tx) > "$folder/tx.out" || { cat "$folder/tx.out"; fail "varoctl tx to sim:// failed"; }
grep -q "0 Error(s)" "$folder/tx.out" || { cat "$folder/tx.out"; fail "the transfer counted errors"; }
echo "check-package: $package installs, its programs run hardened from /usr/bin, and a transfer to sim:// completes"
