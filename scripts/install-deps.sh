#!/usr/bin/env bash
# Installs, from Debian's packages, everything the build, the program and the tests need.
set -euo pipefail
# qt6-translations-l10n: Qt's own buttons and file dialogs in French, loaded at start.
# poppler-utils: pdftoppm, with which the printing tests render their PDF pages to measure them.
# desktop-file-utils, xdg-utils, shared-mime-info, libfile-mimeinfo-perl: the installation test
# validates the desktop entry and asks the desktop's MIME database about a project file.
# libharfbuzz-dev, pkg-config: the measurer asks the shaper Qt shapes with where a text may be cut.
# fonts-dejavu-core, fonts-urw-base35, fonts-wqy-microhei: families that join letters otherwise
# than Liberation does (and a CJK one), over which the measurer's tests check its widths.
pkgs=(cmake g++ make pkg-config qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev
  libharfbuzz-dev fonts-liberation fonts-dejavu-core fonts-urw-base35 fonts-wqy-microhei
  poppler-utils desktop-file-utils xdg-utils shared-mime-info libfile-mimeinfo-perl)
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
