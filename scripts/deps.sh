#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the programs need; with the argument
# "fuzz", also clang and its runtimes (libFuzzer, the sanitizers), which only `make fuzz` needs.
# Does nothing when they are all present.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-pdf-dev qt6-multimedia-dev qt6-translations-l10n
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav gstreamer1.0-tools
  zlib1g-dev libssl-dev
  unzip
  xvfb xauth openbox x11-utils
  fonts-dejavu-core fonts-liberation2 fonts-crosextra-carlito
  locales
)

if [ "${1:-}" = "fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

if [ ${#missing[@]} -ne 0 ]; then
  echo "Installation des paquets manquants : ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests run the programs under a French locale, as an engineer's desktop has it.
if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$'; then
  echo "Création de la locale fr_FR.UTF-8"
  $sudo localedef -i fr_FR -f UTF-8 fr_FR.UTF-8
fi
