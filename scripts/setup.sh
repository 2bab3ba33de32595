#!/usr/bin/env bash
# Installs the Debian 12 packages VELDAR needs to build, run and test, only
# those that are missing; packages named as arguments are added to the list
# (scripts/package.sh adds the packaging tools).
set -euo pipefail
packages=(g++ cmake make pkg-config libncurses-dev libgtest-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev nec2c locales
  zlib1g-dev libpng-dev libsdl2-dev console-setup-linux xvfb xdotool imagemagick tmux clang libclang-rt-14-dev
  libplplot-dev plplot-driver-cairo libnlopt-cxx-dev)
# The man page test renders the page; packages named as arguments.
packages+=(groff-base "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  # Through env, so that sudo keeps it: no package asks a question (the
  # console fonts' keyboard-configuration would).
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
