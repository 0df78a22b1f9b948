#!/usr/bin/env bash
# Builds the cross-built preset and runs some of its tests under Wine, as
# the test command runs all of them: a private Xvfb, a fresh copy of the
# Wine prefix, a persistent wineserver. The arguments go to ctest, e.g.
#   bash scripts/wine-ctest.sh -R 'ExplorerSelection|SendTo' --output-on-failure
# The tests skipped are listed afterwards with their reasons (under Wine,
# those of the label windows all say they run only on Windows).
# For developers' quick rounds only; bash scripts/test.sh runs everything.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$KESTRUNE_ROOT"

install_missing "${KESTRUNE_PACKAGES[@]}"
build_preset mingw

wine_test_session

log "some Windows tests under Wine (display $DISPLAY): ctest $*"
ctest_with_skips mingw "$@"
