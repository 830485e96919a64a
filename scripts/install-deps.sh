#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Installs the Debian 12 packages the project needs. Only what is missing is
# installed, so a machine that has everything is left alone.
#
#   scripts/install-deps.sh           what the program needs to build and run
#   scripts/install-deps.sh --tests   that, and everything the tests, the page,
#                                     the cross build and the package need
set -euo pipefail

# Building and running the window and the renderer: the compiler, Qt with its
# translation tools and its own translations, the picture libraries, and the
# font of the program's texts.
run_packages=(
  build-essential cmake python3
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools libgl-dev
  libjpeg62-turbo-dev libpng-dev
  fonts-liberation2 qt6-translations-l10n
)
# The test bench: GoogleTest and Google Benchmark, the pictures' and the
# package's checks, a display for the window's tests, the layout check, the
# page (Emscripten, node, Chromium and Selenium), and arm64 under qemu.
test_packages=(
  pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-bin poppler-utils
  xvfb xauth xclip openbox xdotool x11-apps
  desktop-file-utils appstream dpkg-dev
  clang-format clang-tidy valgrind
  emscripten nodejs node-acorn chromium chromium-driver python3-selenium
  g++-aarch64-linux-gnu qemu-user
)

packages=("${run_packages[@]}")
case "${1:-}" in
  "") ;;
  --tests) packages+=("${test_packages[@]}") ;;
  *)
    echo "usage: $0 [--tests]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
