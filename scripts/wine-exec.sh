#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine: ctest's emulator for the
# Windows tests. scripts/test.sh sets up the prefix, the locale and the display.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[ -n "${WINEPREFIX:-}" ] || die "WINEPREFIX is not set: run the tests with scripts/test.sh"
[ -n "${LOCPATH:-}" ] || wine_environment
exec wine "$@"
