#!/usr/bin/env bash
# Checks that the release is reproducible: packs the committed tree twice,
# in two fresh clones at two different paths one after the other, and
# compares the sha256 of KESTRUNE.EXE, of the zip, of SHA256SUMS and of every
# manifest written beside it. Then checks those manifests against the zip
# just built (tests/package/check_manifests.py), and that the committed
# bucket/kestrune.json names a release users can download (and, for a
# release, the very zip). Run by the test command and the release workflow;
# exits non-zero, keeping both clones, when anything differs.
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

# The manifests against the zip they describe, and the committed
# bucket/kestrune.json, which is what Scoop reads from the default branch:
# between releases it names the last one published (its version may be
# older than the identity's) or, naming the identity's version, is what
# package.sh wrote but for the hash, which may be that of an earlier
# commit's zip, since every change to the program changes the zip
# (check_manifests.py's committed_bucket_problems). The commit a release is
# tagged on must name its own zip exactly, and the release workflow asks for
# that (KESTRUNE_RELEASE_CHECK=1, on the Debian release the published zip is
# built on: other compilers give other bytes).
written="${clones[0]}/build/release/kestrune.json"
committed="${clones[0]}/bucket/kestrune.json"
if [ "${KESTRUNE_RELEASE_CHECK:-0}" = 1 ]; then
  bucket_check=(--bucket "$committed")
  bucket_said="bucket/kestrune.json names this zip"
elif cmp -s "$written" "$committed"; then
  bucket_check=()
  bucket_said="bucket/kestrune.json names this zip"
else
  bucket_check=(--committed-bucket "$committed")
  bucket_said="bucket/kestrune.json names release $(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["version"])' "$committed" 2>/dev/null); its hash is brought up to date on the commit a release is tagged on"
fi
python3 "${clones[0]}/tests/package/check_manifests.py" "${clones[0]}/build/release" \
  --identity "${clones[0]}/src/app/identity.h" "${bucket_check[@]}" >&2 \
  || { keep=yes; die "the manifests of $commit, or bucket/kestrune.json, do not fit its zip (above); kept under $work"; }
log "manifests checked against the zip they describe; $bucket_said"
printf '%s\n' "$first"
