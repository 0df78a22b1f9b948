#!/usr/bin/env bash
# Builds everything and runs every test: the native core tests, the check of
# the GitHub workflows, a brief run of each fuzz target, two builds of the
# release package that must give the same bytes (its winget and Scoop
# manifests checked against its zip, and bucket/kestrune.json against what
# the packer wrote), then the Windows tests and the end-to-end tests under
# Wine in a private Xvfb, with a fresh copy of the Wine prefix, and lists the
# tests skipped with their reasons. Xvfb and the wineserver are stopped on
# exit, whatever happens.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$KESTRUNE_ROOT"

install_missing "${KESTRUNE_PACKAGES[@]}"
build_preset native
build_preset mingw

log "native tests"
ctest --preset native

log "GitHub workflows: actionlint and the project's rules, broken copies refused"
bash scripts/check-workflows.sh

log "fuzzing each target briefly"
bash fuzz/run-brief.sh 5

log "release package: the committed tree built twice, in two folders, and its manifests checked"
bash scripts/check-reproducible.sh >/dev/null

wine_test_session

log "Windows tests under Wine (display $DISPLAY), then those skipped and why"
ctest_with_skips mingw
