#!/usr/bin/env bash
# Configures and builds into build/ (tests included); extra arguments go to CMake.
# CORVANE_JOBS sets how many compilers run at once (every core by default): a machine with
# little memory builds with CORVANE_JOBS=2.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build -j"${CORVANE_JOBS:-$(nproc)}"
