#!/usr/bin/env bash
# Builds the logger and starts it in the logging folder (default ~/tovrik-logs,
# or the folder given as the first argument), which is created when missing.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
bash "$src/scripts/deps.sh"
cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$src/build" -j"$(nproc)" --target Tovrik326
logs="${1:-$HOME/tovrik-logs}"
mkdir -p "$logs"
cd "$logs"
exec "$src/build/logger/Tovrik326"
