#!/usr/bin/env bash
# Builds KESTRUNE.EXE and runs it under Wine; the arguments become its command
# tail. On $DISPLAY when one is set. Otherwise in a private Xvfb: waits until
# the window is shown (or the program has ended by itself), saves a
# screenshot, closes the program, and prints the screenshot's path and what
# the program left on the clipboard.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$KESTRUNE_ROOT"

install_missing "${KESTRUNE_PACKAGES[@]}"
build_preset mingw --target kestrune probe

exe="$KESTRUNE_MINGW/bin/KESTRUNE.EXE"
probe="$KESTRUNE_MINGW/bin/probe.exe"
wine_environment
export WINEPREFIX="$KESTRUNE_MINGW/wineprefix"
wine_prefix_ready "$WINEPREFIX"

if [ -n "${DISPLAY:-}" ]; then
  # Let the desktop's window manager draw the frame on a real display.
  wine reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f >/dev/null 2>&1 || true
  wine "$exe" "$@"
  status=$?
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
  exit $status
fi

keepalive_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$keepalive_pid" ] && kill "$keepalive_pid" 2>/dev/null
  wine_server_stop
  xvfb_stop
}
trap cleanup EXIT
trap 'exit 130' INT TERM
xvfb_start
wine_server_start

# Wine's clipboard lives only while some Wine process runs: keep one alive so
# that a copy-and-exit run can still be read afterwards.
wine "$probe" keepalive </dev/null >/dev/null 2>&1 &
keepalive_pid=$!

wine "$exe" "$@" &
program_pid=$!

shown=no
for _ in $(seq 1 200); do
  if wine "$probe" wait-window 100 >/dev/null 2>&1; then shown=yes; break; fi
  kill -0 "$program_pid" 2>/dev/null || break
done

shots="$KESTRUNE_BUILD/screenshots"
mkdir -p "$shots"
shot="$shots/kestrune-$(date +%Y%m%d-%H%M%S).png"
sleep 0.3
import -window root "$shot"

status="ended by itself"
if kill -0 "$program_pid" 2>/dev/null; then
  if [ "$shown" = yes ]; then
    wine "$probe" close 5000 >/dev/null 2>&1 || true
  fi
  for _ in $(seq 1 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$program_pid" 2>/dev/null; then
    status="still running (waiting for input?), stopped"
    kill "$program_pid" 2>/dev/null || true
  else
    status="closed"
  fi
fi
wait "$program_pid" 2>/dev/null && code=0 || code=$?
program_pid=""

echo "Program: $status, exit code $code"
echo "Screenshot: $shot"
printf 'Clipboard: '
if clip=$(wine "$probe" clipboard 2>/dev/null); then printf '"%s"\n' "$clip"; else echo "(no text)"; fi
