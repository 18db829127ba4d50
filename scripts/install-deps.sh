#!/usr/bin/env bash
# Installs, from Debian's packages, whatever of the build and test dependencies is missing.
# Safe to run again: it asks apt-get only for packages that are not installed yet.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build
  qtbase5-dev qttools5-dev-tools libqt5svg5-dev libqt5opengl5-dev qtmultimedia5-dev
  zlib1g-dev libssl-dev
  librtmidi-dev portaudio19-dev libltc-dev libutfcpp-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  python3 python3-cryptography python3-shapely openssl unicode-data fonts-dejavu-core
  fonts-noto-cjk  # Korean and Chinese texts, and the circled letter opening the window title
  qttranslations5-l10n  # the toolkit's own texts (OK, Cancel, key names) in the interface language
  xvfb xauth libgl1-mesa-dri
  laserboy-indep gimp-data colord-data locales
  adwaita-icon-theme  # SVG drawings for the animation import tests
  liblo-tools python3-liblo
  python3-dbusmock dbus-daemon  # a private login manager for the sleep and idle-lock tests
  jackd2 libjack-jackd2-dev
  pulseaudio pulseaudio-utils libasound2-plugins
  libavformat-dev libavcodec-dev libswresample-dev libswscale-dev libavutil-dev
  libqt5multimedia5-plugins gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  ffmpeg
  ola tshark iproute2 util-linux
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
# JACK 2 replaces the JACK 1 library that librtmidi-dev or portaudio19-dev may have pulled in;
# naming them in the same call keeps apt from removing them.
[[ " ${missing[*]} " == *" jackd2 "* ]] && missing+=(librtmidi-dev portaudio19-dev)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
