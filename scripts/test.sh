#!/usr/bin/env bash
# Builds Corvane with its tests and runs them (widgets on Qt's offscreen platform).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh -DCORVANE_BUILD_TESTS=ON -DCORVANE_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300
