#!/usr/bin/env bash
# Builds Corvane and starts it on a sample project (or on the project given as argument).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh -DCORVANE_BUILD_TESTS=OFF
project="${1:-examples/poutre-continue-3-travees.CRVN}"
exec ./build/app/corvane "$project"
