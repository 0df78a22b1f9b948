#!/usr/bin/env bash
# Runs a Windows test program under Wine at another DPI: in a copy of the
# prepared Wine prefix whose LogPixels is set, with a wineserver of its own
# (Wine reads the DPI when its server starts), on the tests' display.
#
#   at_dpi.sh DPI PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
dpi=$1; shift
[ -n "${DISPLAY:-}" ] || die "no display: run the tests with scripts/test.sh"
[ -n "${LOCPATH:-}" ] || wine_environment
base="$KESTRUNE_MINGW/wineprefix"
[ -f "$base/.kestrune-ready" ] || die "no prepared Wine prefix at $base: run the tests with scripts/test.sh"
export WINEPREFIX="$KESTRUNE_MINGW/wineprefix-dpi$dpi"
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
rm -rf "$WINEPREFIX"
cp -a "$base" "$WINEPREFIX"
wineserver -p
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
wineserver -k
wineserver -w
wineserver -p
wine "$@"
