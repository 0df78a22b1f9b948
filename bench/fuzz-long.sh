#!/usr/bin/env bash
# Long fuzzing of the core: every target of the fuzz preset, one libFuzzer
# process each, as many at a time as there are cores. Prints one table:
# executions, executions per second and findings per target.
#
#   bash bench/fuzz-long.sh [SECONDS_PER_TARGET]
#
# Without SECONDS_PER_TARGET each target runs 10,000,000 executions.
# Each target keeps growing its own corpus under build/fuzz/long/<target>/
# (started from fuzz/corpus/<target>/, which is never written to); findings
# land in build/fuzz/long/<target>/findings/. KESTRUNE_FUZZ_KNOWN=name,...
# steps around faults already reported (see fuzz/fuzz_support.h).
# Exits non-zero when any target reports a finding.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
cd "$KESTRUNE_ROOT"

seconds=${1:-}
[ -z "$seconds" ] || [[ "$seconds" =~ ^[1-9][0-9]*$ ]] || die "usage: bench/fuzz-long.sh [SECONDS_PER_TARGET]"
targets=(path_split switch_parse network_form html_link number_text about_layout version_resource)
limit=(-runs=10000000)
[ -n "$seconds" ] && limit=(-max_total_time="$seconds")
parallel=$(nproc)

build_preset fuzz >/dev/null
work="$KESTRUNE_BUILD/fuzz/long"

run_target() {
  local target=$1 dir="$work/$1" start end
  mkdir -p "$dir/corpus"
  rm -rf "$dir/findings" && mkdir -p "$dir/findings"
  cp -n fuzz/corpus/"$target"/* "$dir/corpus/"
  start=$(date +%s.%N)
  "$KESTRUNE_BUILD/fuzz/fuzz/fuzz_$target" "${limit[@]}" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$dir/findings/" "$dir/corpus" >"$dir/log" 2>&1 || true
  end=$(date +%s.%N)
  echo "$start $end" >"$dir/time"
}

amount="10,000,000 executions"
[ -n "$seconds" ] && amount="${seconds}s"
log "fuzzing ${#targets[@]} targets, $amount each, $parallel at a time${KESTRUNE_FUZZ_KNOWN:+; known faults passed by: $KESTRUNE_FUZZ_KNOWN}"
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n
    running=$((running - 1))
  fi
  log "start $target"
  run_target "$target" &
  running=$((running + 1))
done
wait

found=0
printf '%-18s %14s %10s %12s  %s\n' target executions seconds exec/s findings
for target in "${targets[@]}"; do
  dir="$work/$target"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -1)
  read -r start end <"$dir/time"
  findings=$(ls "$dir"/findings/ 2>/dev/null | sed "s|^|$dir/findings/|" | tr '\n' ' ')
  if [ -z "$findings" ] && ! grep -q -E '==== wrong result|ERROR: (AddressSanitizer|libFuzzer|UndefinedBehaviorSanitizer)' "$dir/log"; then
    findings=none
  else
    found=1
    [ -n "$findings" ] || findings="see $dir/log"
  fi
  awk -v t="$target" -v r="${runs:-0}" -v s="$start" -v e="$end" -v f="$findings" \
    'BEGIN { d = e - s; printf "%-18s %14d %10.1f %12.0f  %s\n", t, r, d, (d > 0 ? r / d : 0), f }'
done
[ "$found" -eq 0 ] || die "findings above; reproduce one with build/fuzz/fuzz/fuzz_<target> <file>"
