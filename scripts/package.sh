#!/usr/bin/env bash
# Builds KESTRUNE.EXE as the run command does (preset mingw) and packs the
# release for Windows users:
#   build/release/Kestrune-<version>-win-x64.zip   one folder Kestrune-<version>/
#                                                  with KESTRUNE.EXE, LICENSE.txt, README.txt,
#                                                  README-en.txt
#   build/release/SHA256SUMS
# The version comes from src/app/identity.h. Every entry's time is the last
# commit's (or $SOURCE_DATE_EPOCH when set, e.g. outside a git checkout), so
# one commit gives the same bytes wherever and whenever it is built;
# scripts/check-reproducible.sh checks that.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$KESTRUNE_ROOT"

install_missing "${KESTRUNE_BUILD_PACKAGES[@]}"
build_preset mingw --target kestrune >/dev/null

epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null)} \
  || die "not a git checkout: set SOURCE_DATE_EPOCH to the commit's time"
out="$KESTRUNE_BUILD/release"
rm -rf "$out"
zip=$(python3 scripts/release_zip.py --identity src/app/identity.h --exe "$KESTRUNE_MINGW/bin/KESTRUNE.EXE" \
  --license LICENSE --readme package/README.txt --readme-en package/README-en.txt --epoch "$epoch" --out "$out") \
  || die "packaging failed"
echo "$zip"
echo "$out/SHA256SUMS"
