#!/usr/bin/env bash
# Installs the Debian packages the build needs, where they are missing.
set -euo pipefail
need=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
      qt6-base-dev qt6-serialport-dev qt6-multimedia-dev hamradio-files fonts-liberation poppler-utils
      python3 locales)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# The tests run the logger under a German and a Turkish desktop as well:
# generate those locales where they are missing.
for loc in de_DE tr_TR; do
  if ! locale -a 2>/dev/null | grep -qix "${loc}\.utf-\?8"; then
    echo "Generating ${loc}.UTF-8"
    if grep -q "^# *${loc}\.UTF-8 UTF-8" /etc/locale.gen 2>/dev/null; then
      $sudo sed -i "s/^# *\(${loc}\.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^${loc}\.UTF-8 UTF-8" /etc/locale.gen 2>/dev/null; then
      echo "${loc}.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
    $sudo locale-gen >/dev/null
  fi
done
