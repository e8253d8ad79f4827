#!/usr/bin/env bash
# Builds everything and runs every test (the Qt tests offscreen).
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
bash "$src/scripts/deps.sh"
cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$src/build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$src/build" -j"$(nproc)" --output-on-failure
