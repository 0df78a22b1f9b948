#!/usr/bin/env bash
# Checks that the release is reproducible: packs the committed tree twice,
# in two fresh clones at two different paths one after the other, and
# compares the sha256 of KESTRUNE.EXE, of the zip, of SHA256SUMS and of every
# manifest written beside it. Then checks those manifests against the zip
# just built (tests/package/check_manifests.py) and, on the Debian release
# the published zip is built on, that the committed bucket/kestrune.json is
# the one package.sh wrote. Run by the test command and the release
# workflow; exits non-zero, keeping both clones, when anything differs.
# Prints the digests of the first build on stdout, in the format of
# sha256sum, paths relative to the clone, so that another build of the same
# commit can be checked against them (sha256sum -c).
#
#   bash scripts/check-reproducible.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$KESTRUNE_ROOT"

install_missing "${KESTRUNE_RELEASE_PACKAGES[@]}"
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
  (cd "$1" && find build/release -type f | LC_ALL=C sort | xargs sha256sum build/mingw/bin/KESTRUNE.EXE)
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

log "manifests checked against the zip they describe"
python3 "${clones[0]}/tests/package/check_manifests.py" "${clones[0]}/build/release" \
  --identity "${clones[0]}/src/app/identity.h" >&2 || { keep=yes; die "the manifests of $commit do not fit its zip; kept under $work"; }

# package.sh rewrote the clone's bucket/kestrune.json; the commit's must be it.
debian=$( (. /etc/os-release 2>/dev/null && echo "${VERSION_ID:-}") || true)
if [ "$debian" = "$KESTRUNE_RELEASE_DEBIAN" ]; then
  if [ -n "$(git -C "${clones[0]}" status --porcelain -- bucket)" ]; then
    git -C "${clones[0]}" --no-pager diff -- bucket >&2 || true
    die "bucket/kestrune.json at $commit is not what package.sh writes for it: run bash scripts/package.sh and commit bucket/kestrune.json on its own"
  fi
  log "bucket/kestrune.json names this zip"
else
  log "bucket/kestrune.json not compared: the published zip is built on Debian $KESTRUNE_RELEASE_DEBIAN, whose compilers differ from Debian ${debian:-?}'s"
fi
printf '%s\n' "$first"
