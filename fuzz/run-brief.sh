#!/usr/bin/env bash
# Builds the fuzz preset and gives every fuzz target a few seconds, starting
# from a copy of its seed corpus (the repository's corpus stays as it is).
# Exits non-zero when any target reports a finding: a wrong result, a
# sanitizer report, a crash or a timeout. Installs nothing.
#
#   bash fuzz/run-brief.sh [SECONDS_PER_TARGET]   (default 5)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
cd "$KESTRUNE_ROOT"

seconds=${1:-5}
targets=(path_split switch_parse network_form html_link number_text about_layout version_resource)

command -v clang++ >/dev/null || die "clang++ not found (the fuzz preset needs clang and libclang-rt-dev)"
build_preset fuzz >/dev/null

# The oracle's message, or the sanitizer's report down to the project's
# frames, without the fuzzing engine's own frames and chatter.
show_finding() {
  if grep -q '==== wrong result' "$1"; then
    sed -n '/==== wrong result/,/ERROR: libFuzzer: deadly signal/p' "$1" | grep -v 'ERROR: libFuzzer'
  else
    grep -E 'ERROR: |runtime error|(READ|WRITE) of size|^ +#[0-9]+ .* in (kestrune|LLVMFuzzerTestOneInput)|SUMMARY' "$1" | head -20
  fi
}

work="$KESTRUNE_BUILD/fuzz/brief"
rm -rf "$work"
failed=()
for target in "${targets[@]}"; do
  dir="$work/$target"
  mkdir -p "$dir/corpus" "$dir/findings"
  cp fuzz/corpus/"$target"/* "$dir/corpus/"
  log "fuzzing $target for ${seconds}s"
  # -timeout: one input running this long is a finding in itself.
  if ! "$KESTRUNE_BUILD/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$dir/findings/" "$dir/corpus" >"$dir/log" 2>&1 \
      || compgen -G "$dir/findings/*" >/dev/null; then
    failed+=("$target")
    printf '\n[kestrune] finding in %s (log: %s):\n' "$target" "$dir/log" >&2
    show_finding "$dir/log" >&2
    ls "$dir"/findings/* >&2 2>/dev/null || true
  else
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log")
    log "$target: ${runs:-?} inputs, no finding"
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  die "fuzzing found faults in: ${failed[*]} (reproduce: build/fuzz/fuzz/fuzz_<target> <file>)"
fi
log "fuzzing: no findings"
