#!/usr/bin/env bash
# Installs the program into a scratch prefix, then asks the desktop's own tools what they make
# of it: the entry is valid, a project file is of the project type (by either extension, and
# by its first line without one), and the entry is the program for that type.
#   InstallationTest.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
for tool in desktop-file-validate update-mime-database update-desktop-database xdg-mime mimetype; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
  echo "FAILED: $*"
  exit 1
}
[ -x "$prefix/bin/corvane" ] || fail "no program in $prefix/bin"
desktop-file-validate "$prefix/share/applications/corvane.desktop" || fail "desktop-file-validate"
grep -qx 'Exec=corvane %f' "$prefix/share/applications/corvane.desktop" || fail "Exec line"
for size in 16 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/corvane.png" ] || fail "icon $size"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/corvane.svg" ] || fail "scalable icon"

# The desktop as the prefix alone makes it: no other desktop, user folder or session.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID XDG_MENU_PREFIX
export HOME=$scratch/home XDG_DATA_HOME=$scratch/home/.local/share XDG_CONFIG_HOME=$scratch/home/.config
export XDG_DATA_DIRS=$prefix/share XDG_CONFIG_DIRS=$scratch/etc-xdg
mkdir -p "$HOME"

type=application/x-corvane-projet
cp "$source/examples/poutre-simple.CRVN" "$scratch/Poutre.CRVN"
cp "$source/examples/poutre-simple.CRVN" "$scratch/poutre.crvn"
cp "$source/examples/poutre-simple.CRVN" "$scratch/poutre-sans-extension"
printf '4.00\nChantier\n' >"$scratch/ancien-sans-extension"
for f in Poutre.CRVN poutre.crvn poutre-sans-extension ancien-sans-extension; do
  got=$(xdg-mime query filetype "$scratch/$f")
  [ "$got" = "$type" ] || fail "$f is of type '$got', not $type"
done
got=$(xdg-mime query default "$type")
[ "$got" = corvane.desktop ] || fail "the program for $type is '$got', not corvane.desktop"
echo "installed into a prefix, the desktop knows the program and its projects"
