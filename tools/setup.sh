#!/usr/bin/env bash
# Installs what building and testing Linnet needs on a Debian 12 machine (run as root, or with
# sudo available). Installs nothing that is already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format python3 perl
  googletest libgtest-dev libgmock-dev libjpeg-dev
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64
  wine wine64 xvfb xauth x11-utils imagemagick fonts-wine zip unzip
  clang libclang-rt-14-dev time
  default-jdk-headless libez-vcard-java libvinnie-java
  libcurl4-openssl-dev libexpat1-dev
  radicale xandikos vdirsyncer apache2-utils python3-bcrypt python3-passlib curl openssl bc
)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi
