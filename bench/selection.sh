#!/usr/bin/env bash
# Reads Explorer's selection as a start with S reads it, through the Windows
# tests' stand-ins for the shell's objects (bench/wine/selection_bench.cpp),
# for 10, 1,000 and 10,000 selected items, and prints one table: the calls
# the reading makes into Explorer's process, each a round trip on Windows,
# and the time of a whole reading in this process. Wine's own Explorer
# gives no selection (docs/wine-limits.md), so the stand-ins
# answer in process: the time is the reading's own, the calls what Explorer
# would be asked. Not part of the tests.
#
#   bash bench/selection.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
cd "$KESTRUNE_ROOT"

install_missing "${KESTRUNE_PACKAGES[@]}"
build_preset mingw --target selection_bench >/dev/null

wine_environment
wine_prefix_ready "$KESTRUNE_MINGW/wineprefix"
export WINEPREFIX="$KESTRUNE_MINGW/wineprefix-selection"
rm -rf "$WINEPREFIX"
cp -a "$KESTRUNE_MINGW/wineprefix" "$WINEPREFIX"
trap 'wine_server_stop; xvfb_stop; rm -rf "$WINEPREFIX"' EXIT
xvfb_start
wine_server_start

echo "| Selection | Items | Calls into Explorer | Time in this process (ms, median of 5) |"
echo "|---|---|---|---|"
(cd "$KESTRUNE_MINGW/bin" && wine selection_bench.exe </dev/null) | tr -d '\r' \
  | while IFS=$'\t' read -r selection items calls ms; do
      printf '| %s | %s | %s | %s |\n' "$selection" "$items" "$calls" "$ms"
    done
