#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libfmt-dev libspdlog-dev libpugixml-dev nlohmann-json3-dev
  zlib1g-dev libssl-dev libcurl4-openssl-dev libcpp-httplib-dev librecast-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-dejavu-core fontconfig
)
# Only CI and the fuzz build need clang's libFuzzer runtime.
if [ "${QUARVEL_SETUP_FUZZ:-0}" = 1 ]; then
  packages+=(clang libclang-rt-14-dev)
fi
# CI runs the number-format tests under a German locale too.
if [ "${QUARVEL_SETUP_LOCALES:-0}" = 1 ]; then
  packages+=(locales)
fi
# CI checks the formatting with the formatter that reads .clang-format.
if [ "${QUARVEL_SETUP_FORMAT:-0}" = 1 ]; then
  packages+=(clang-format)
fi
if [ "${QUARVEL_SETUP_XVFB:-0}" = 1 ]; then
  packages+=(xvfb xauth)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
