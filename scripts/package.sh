#!/usr/bin/env bash
# Builds KESTRUNE.EXE as the run command does (preset mingw) and packs the
# release for Windows users:
#   build/release/Kestrune-<version>-win-x64.zip   one folder Kestrune-<version>/
#                                                  with KESTRUNE.EXE, LICENSE.txt, README.txt,
#                                                  README-en.txt
#   build/release/SHA256SUMS
#   build/release/manifests/k/Kestrune/Kestrune/<version>/*.yaml
#                                                  the winget manifests, for a pull
#                                                  request to microsoft/winget-pkgs
#   build/release/kestrune.json                    the Scoop manifest; with --bucket
#                                                  also bucket/kestrune.json, the
#                                                  repository's bucket (docs/building.md)
# The version comes from src/app/identity.h. Every entry's time is that of
# the last commit that changed anything but bucket/ (or $SOURCE_DATE_EPOCH
# when set, e.g. outside a git checkout), so one commit gives the same bytes
# wherever and whenever it is built, and committing the bucket's new hash
# does not change the zip it describes; scripts/check-reproducible.sh checks
# both.
#
#   bash scripts/package.sh [--bucket]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$KESTRUNE_ROOT"

bucket=()
case "${1:-}" in
  "") ;;
  --bucket) bucket=(--bucket bucket) ;;
  *) die "usage: bash scripts/package.sh [--bucket]" ;;
esac

install_missing "${KESTRUNE_BUILD_PACKAGES[@]}"
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && [ "$(git rev-parse --is-shallow-repository 2>/dev/null)" = true ]; then
  # Its oldest commit would look as if it changed everything: a zip to try
  # is fine with that time, the bucket's, which names the published zip, not.
  [ ${#bucket[@]} -eq 0 ] \
    || die "a shallow clone cannot tell which commit last changed the zip: fetch the history (fetch-depth: 0) or set SOURCE_DATE_EPOCH"
  log "a shallow clone: the zip's time is that of its oldest commit, perhaps later than the commit that last changed it"
fi
epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct -- . ':(exclude)bucket' 2>/dev/null)} \
  || die "not a git checkout: set SOURCE_DATE_EPOCH to the commit's time"
[ -n "$epoch" ] || die "no commit to take the zip's time from: set SOURCE_DATE_EPOCH"

build_preset mingw --target kestrune >/dev/null
out="$KESTRUNE_BUILD/release"
rm -rf "$out"
zip=$(python3 scripts/release_zip.py --identity src/app/identity.h --exe "$KESTRUNE_MINGW/bin/KESTRUNE.EXE" \
  --license LICENSE --readme package/README.txt --readme-en package/README-en.txt --epoch "$epoch" --out "$out" \
  "${bucket[@]}") || die "packaging failed"
echo "$zip"
echo "$out/SHA256SUMS"
find "$out/manifests" -type f | LC_ALL=C sort
echo "$out/kestrune.json"
if [ ${#bucket[@]} -ne 0 ] && [ -n "$(git status --porcelain -- bucket 2>/dev/null)" ]; then
  log "bucket/kestrune.json now names this zip: commit it on its own, after the commit it describes"
fi
