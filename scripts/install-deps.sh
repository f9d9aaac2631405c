#!/usr/bin/env bash
# Installs, from Debian's packages, everything the build, the program and the tests need.
set -euo pipefail
# qt6-translations-l10n: Qt's own buttons and file dialogs in French, loaded at start.
# poppler-utils: pdftoppm, with which the printing tests render their PDF pages to measure them.
# desktop-file-utils, xdg-utils, shared-mime-info, libfile-mimeinfo-perl: the installation test
# validates the desktop entry and asks the desktop's MIME database about a project file.
pkgs=(cmake g++ make qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation poppler-utils desktop-file-utils xdg-utils shared-mime-info libfile-mimeinfo-perl)
missing=()
for p in "${pkgs[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
