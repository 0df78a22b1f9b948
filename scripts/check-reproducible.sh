#!/usr/bin/env bash
# Checks that the release is reproducible: packs the committed tree twice,
# in two fresh clones at two different paths one after the other, and
# compares the sha256 of KESTRUNE.EXE and of the zip. Run by the test
# command; exits non-zero, keeping both clones, when they differ.
#
#   bash scripts/check-reproducible.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$KESTRUNE_ROOT"

install_missing "${KESTRUNE_BUILD_PACKAGES[@]}"
commit=$(git rev-parse HEAD)
work=$(mktemp -d "${TMPDIR:-/tmp}/kestrune-reproducible.XXXXXX")
keep=no
trap '[ "$keep" = yes ] || rm -rf "$work"' EXIT

# Paths of different lengths: a build folder that leaked into the code would
# show in its bytes, and could move everything after it.
clones=("$work/a" "$work/second-build-in-a-longer-folder")
for clone in "${clones[@]}"; do
  git clone -q --shared --no-checkout "$KESTRUNE_ROOT" "$clone"
  git -C "$clone" -c advice.detachedHead=false checkout -q "$commit"
  log "release package from $commit in $clone"
  bash "$clone/scripts/package.sh" >/dev/null || die "scripts/package.sh failed in $clone"
done

hashes() {
  (cd "$1" && sha256sum build/mingw/bin/KESTRUNE.EXE build/release/*.zip)
}
first=$(hashes "${clones[0]}")
second=$(hashes "${clones[1]}")
if [ "$first" != "$second" ]; then
  keep=yes
  printf '%s\n' "first build:" "$first" "second build:" "$second" >&2
  die "two builds of $commit differ; both are kept under $work"
fi
log "reproducible: two builds of $commit give the same bytes"
printf '%s\n' "$first" | sed 's/^/  /' >&2
