#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need, when missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libsqlcipher-dev sqlcipher
  libhpdf-dev poppler-utils
  libcurl4-openssl-dev
  libsodium-dev
  fonts-liberation2
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  python3 python3-aiosmtpd openssl
  xvfb xdotool x11-utils imagemagick
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
