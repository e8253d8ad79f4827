#!/usr/bin/env bash
# Builds one of the companion programs (TOVSORT, TOV_TIME, prefixes or
# counties) and starts it in
# the logging folder (default ~/tovrik-logs, or the folder given as the second
# argument), which is created when missing.
set -euo pipefail
prog="${1:-}"
case "$prog" in
  TOVSORT) dir=tovsort ;;
  TOV_TIME) dir=utilities ;;
  prefixes) dir=utilities/prefixes ;;
  counties) dir=utilities/counties ;;
  *) echo "usage: $0 TOVSORT|TOV_TIME|prefixes|counties [FOLDER]" >&2; exit 2 ;;
esac
src="$(cd "$(dirname "$0")/.." && pwd)"
bash "$src/scripts/deps.sh"
cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$src/build" -j"$(nproc)" --target "$prog"
logs="${2:-$HOME/tovrik-logs}"
mkdir -p "$logs"
cd "$logs"
exec "$src/build/$dir/$prog"
