#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# Works as root or through sudo; does nothing when everything is present.
set -euo pipefail

packages=(
  g++ make cmake pkg-config
  qt6-base-dev qt6-serialport-dev libgl-dev
  libgtest-dev
  fonts-dejavu-core
  poppler-utils
  ser2net
  libmosquitto-dev mosquitto mosquitto-clients
  libqt6sql6-sqlite
  qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Missing packages: ${missing[*]}; run this as root or install sudo." >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
