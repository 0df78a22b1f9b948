#!/usr/bin/env bash
# Checks the GitHub workflows, which cannot run here: actionlint finds no
# problem in any of them, and each keeps this project's rules (GitHub's own
# actions only, pinned to a release tag or a full commit, read-only
# permissions). Then broken copies of the Windows workflow must each be
# refused, so that a linter or a rule that lets everything through is seen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$KESTRUNE_ROOT"

linter=$(actionlint_ready)
lint() { node tools/actionlint/actionlint.cjs "$linter" "$@"; }

# The inputs each action the workflows use takes, from its action.yml.
# actionlint knows the inputs of an action only at a major tag ("@v5"), not
# at the exact release tag the rules ask for, so a misspelt input would pass
# it; a key not listed here is refused. Add an action's keys when it is
# first used.
action_inputs() {
  python3 - "$1" <<'PYTHON'
import re, sys
INPUTS = {
    "actions/checkout": {"repository", "ref", "token", "ssh-key", "ssh-known-hosts", "ssh-strict", "ssh-user",
                         "persist-credentials", "path", "clean", "filter", "sparse-checkout",
                         "sparse-checkout-cone-mode", "fetch-depth", "fetch-tags", "show-progress", "reference",
                         "lfs", "submodules", "set-safe-directory", "github-server-url"},
    "actions/upload-artifact": {"name", "path", "if-no-files-found", "retention-days", "compression-level",
                                "overwrite", "include-hidden-files"},
}
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
bad = False
for i, line in enumerate(lines):
    used = re.match(r"^(\s*)-?\s*uses:\s*([^@\s]+)@", line)
    if not used:
        continue
    step_indent = len(used.group(1))
    action = used.group(2)
    in_with, with_indent = False, 0
    for other in lines[i + 1:]:
        if not other.strip() or other.lstrip().startswith("#"):
            continue
        indent = len(other) - len(other.lstrip())
        if indent <= step_indent:
            break
        if re.match(r"^\s*with:\s*$", other):
            in_with, with_indent = True, indent
            continue
        if in_with and indent <= with_indent:
            in_with = False
        key = re.match(r"^\s*([A-Za-z0-9_-]+):", other)
        if in_with and key and indent == with_indent + 2 and key.group(1) not in INPUTS.get(action, set()):
            print(f"{sys.argv[1]}: {action} takes no input '{key.group(1)}'")
            bad = True
sys.exit(1 if bad else 0)
PYTHON
}

# The project's rules for a workflow file; prints what breaks them.
rules() {
  local file=$1 broken=0 line
  while IFS= read -r line; do
    if ! [[ $line =~ uses:\ *actions/[A-Za-z0-9_.-]+@(v[0-9]+\.[0-9]+\.[0-9]+|[0-9a-f]{40})\ *(#.*)?$ ]]; then
      echo "$file: not one of GitHub's own actions at a release tag or a full commit: ${line#"${line%%[! ]*}"}"
      broken=1
    fi
  done < <(grep -E '^[ -]*uses:' "$file" || true)
  if ! grep -qxE 'permissions:' "$file" || ! grep -A1 -xE 'permissions:' "$file" | grep -qxE '  contents: read'; then
    echo "$file: no top-level 'permissions: contents: read'"
    broken=1
  fi
  if grep -qE ':[[:space:]]*write([[:space:]]|$)|write-all' "$file"; then
    echo "$file: asks for write access"
    broken=1
  fi
  action_inputs "$file" || broken=1
  return $broken
}

workflows=(.github/workflows/*.yml)
[ -f "${workflows[0]}" ] || die "no workflow in .github/workflows"
lint "${workflows[@]}" || die "actionlint found problems in ${workflows[*]}"
for workflow in "${workflows[@]}"; do
  rules "$workflow" || die "$workflow breaks the project's rules for workflows"
done

# Broken copies: each is the Windows workflow with one change, and must be
# refused by actionlint (with the kind of problem it names) or by the rules.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source_file=.github/workflows/windows.yml
cases=(
  # what|text in the workflow|replaced by|refused by
  "a YAML syntax error|os: [windows-2022, windows-2025]|os: [windows-2022, windows-2025|actionlint [syntax-check]"
  "a key that does not exist|    runs-on: \${{ matrix.os }}|    run-on: \${{ matrix.os }}|actionlint [syntax-check]"
  "a runner label that does not exist|windows-2025]|windows-2052]|actionlint [runner-label]"
  "a matrix value that does not exist|    runs-on: \${{ matrix.os }}|    runs-on: \${{ matrix.system }}|actionlint [expression]"
  "an action at a moving major tag|actions/checkout@v5.0.0|actions/checkout@v5|rules"
  "an action from outside GitHub|actions/checkout@v5.0.0|someone/checkout@v5.0.0|rules"
  "write permission|  contents: read|  contents: write|rules"
  "an input the action does not take|          if-no-files-found: error|          if-no-file-found: error|rules"
)
failures=0
for case in "${cases[@]}"; do
  IFS='|' read -r what old new refused_by <<<"$case"
  copy="$scratch/windows.yml"
  python3 - "$source_file" "$copy" "$old" "$new" <<'PYTHON' || die "the case \"$what\" no longer fits $source_file"
import sys
source, copy, old, new = sys.argv[1:]
text = open(source, encoding="utf-8").read()
if text.count(old) != 1:
    sys.exit(1)
open(copy, "w", encoding="utf-8").write(text.replace(old, new))
PYTHON
  status=0
  if [ "$refused_by" = rules ]; then
    output=$(rules "$copy") || status=$?
  else
    output=$(lint "$copy") || status=$?
  fi
  kind=${refused_by#actionlint }
  if [ "$status" -ne 1 ] || { [ "$refused_by" != rules ] && [[ $output != *"$kind"* ]]; }; then
    echo "NOT REFUSED: $what (exit status $status)${output:+: $output}" >&2
    failures=$((failures + 1))
  else
    echo "refused as it should be: $what"
  fi
done
# A file that cannot be read is an error, not a clean result.
status=0
lint "$scratch/missing.yml" 2>/dev/null || status=$?
if [ "$status" -ne 2 ]; then
  echo "NOT REFUSED: a workflow that does not exist (exit status $status)" >&2
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] || die "$failures broken workflow(s) were let through"
log "workflows: ${workflows[*]} clean; ${#cases[@]} broken copies and a missing file refused"
