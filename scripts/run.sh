#!/usr/bin/env bash
# Builds Corvane and starts it on a sample project (or on the project given as argument).
# The program writes the open project back when it quits, so a sample of examples/ is opened
# as a copy in a scratch folder: the checkout stays as the repository has it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
project="$(realpath -m -- "${1:-$root/examples/poutre-continue-3-travees.CRVN}")"
cd "$root"
bash scripts/build.sh -DCORVANE_BUILD_TESTS=OFF
case "$project" in
  "$root"/examples/*)
    scratch="$(mktemp -d "${TMPDIR:-/tmp}/corvane.XXXXXX")"
    cp -- "$project" "$scratch/"
    project="$scratch/$(basename -- "$project")"
    echo "Corvane opens a copy of the sample: $project"
    ;;
esac
# Without a display the program says so in one line and exits with status 1.
exec ./build/app/corvane "$project"
