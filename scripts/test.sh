#!/usr/bin/env bash
# Builds Corvane with its tests and runs them (widgets on Qt's offscreen platform), then runs
# the Qt-free tests (records, calculation, project file, drawing) again under the address and
# undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
# CORVANE_JOBS: how many compilers and tests run at once (every core by default).
jobs="${CORVANE_JOBS:-$(nproc)}"
bash scripts/build.sh -DCORVANE_BUILD_TESTS=ON -DCORVANE_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 300

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCORVANE_WITH_QT=OFF -DCORVANE_SANITIZE=ON \
  -DCORVANE_BUILD_TESTS=ON -DCORVANE_BUILD_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs" --timeout 600
