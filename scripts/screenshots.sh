#!/usr/bin/env bash
# Refreshes the README's pictures: the main window and the About box, taken
# under Wine in a private Xvfb, written to docs/images/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$KESTRUNE_ROOT"

install_missing "${KESTRUNE_PACKAGES[@]}"
build_preset mingw --target kestrune probe
wine_environment
wine_prefix_ready "$KESTRUNE_MINGW/wineprefix"
export WINEPREFIX="$KESTRUNE_MINGW/wineprefix-screenshots"
rm -rf "$WINEPREFIX"
cp -a "$KESTRUNE_MINGW/wineprefix" "$WINEPREFIX"
trap 'wine_server_stop; xvfb_stop; rm -rf "$WINEPREFIX"' EXIT
xvfb_start
wine_server_start

bin="$KESTRUNE_MINGW/bin"
out="$KESTRUNE_ROOT/docs/images"
mkdir -p "$out"
# Crops the screen to the named X window with a margin.
shoot() {
  local id geometry
  id=$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)
  geometry=$(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print w"x"h"+"x"+"y}')
  import -window root -crop "$geometry" +repage "$2"
}

wine reg add 'HKCU\Software\VB and VBA Program Settings\Kestrune\Kestrune' /v Top /d 1500 /f >/dev/null
wine reg add 'HKCU\Software\VB and VBA Program Settings\Kestrune\Kestrune' /v Left /d 1500 /f >/dev/null
wine "$bin/KESTRUNE.EXE" '/p' 'C:\Users\Public\Documents\Report-2026.txt' >/dev/null 2>&1 &
wine "$bin/probe.exe" wait-window 15000 >/dev/null
sleep 0.5
shoot Kestrune "$out/main-window.png"
wine "$bin/probe.exe" command 204 >/dev/null
sleep 1
shoot "Kestruneについて" "$out/about-box.png"
log "written: $out/main-window.png $out/about-box.png"
