#!/usr/bin/env bash
# Installs every build and test dependency of the project on Debian 12.
# Fast when everything is already there: apt is only called for missing packages.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkgconf
  libboost1.81-dev libssl-dev zlib1g-dev libpcre2-dev libzip-dev libpugixml-dev
  libcurl4-openssl-dev libicu-dev libjpeg62-turbo-dev libpng-dev libgif-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev lld ccache clang-format git
  python3 netbase
  unzip curl openssl wrk libxml2-utils nodejs python3-suds python3-dbfread python3-icalendar
  chromium chromium-driver python3-selenium
  qt6-base-dev fontconfig fonts-dejavu-core fonts-liberation2
  libxcb-xkb-dev xvfb xauth
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
