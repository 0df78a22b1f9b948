#!/usr/bin/env bash
# Checks the GitHub workflows, which cannot run here: actionlint finds no
# problem in any of them, and each keeps this project's rules (GitHub's own
# actions only, each pinned to a full commit read from its repository, with
# its release named; nothing but reading at the top level, and each write
# only in the job that needs it). Then broken copies of each workflow must be
# refused, so that a linter or a rule that lets everything through is seen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$KESTRUNE_ROOT"

install_missing python3 python3-yaml

linter=$(actionlint_ready)
lint() { node tools/actionlint/actionlint.cjs "$linter" "$@"; }

# The project's rules for a workflow file; prints what breaks them.
#
# Each action is pinned to a full commit, with the release it is named after
# in a comment, and only to a commit listed here: it was read from a fetched
# copy of the action's repository (git show-ref --tags, then the tag's
# commit), with the inputs its action.yml names at that commit. actionlint
# knows an action's inputs only at a major tag ("@v5"), never at a commit, so
# a misspelt input would pass it; a key not listed here is refused. To move
# an action to a new release, read its tag's commit and action.yml the same
# way and change its row.
#
# Permissions: the top level grants nothing beyond reading the contents; a
# job may write the contents only to publish a release (gh release), and
# ask for an OIDC token and to write attestations only to attest its build
# (actions/attest-build-provenance), which needs both.
rules() {
  python3 - "$1" <<'PYTHON'
import re, sys
import yaml

PINS = {
    # action: (commit, its release tag, the inputs its action.yml names there)
    "actions/checkout": ("08c6903cd8c0fde910a37f88322edcfb5dd907a8", "v5.0.0", {
        "repository", "ref", "token", "ssh-key", "ssh-known-hosts", "ssh-strict", "ssh-user", "persist-credentials",
        "path", "clean", "filter", "sparse-checkout", "sparse-checkout-cone-mode", "fetch-depth", "fetch-tags",
        "show-progress", "lfs", "submodules", "set-safe-directory", "github-server-url"}),
    "actions/upload-artifact": ("b7c566a772e6b6bfb58ed0dc250532a479d7789f", "v6.0.0", {
        "name", "path", "if-no-files-found", "retention-days", "compression-level", "overwrite",
        "include-hidden-files"}),
    "actions/download-artifact": ("37930b1c2abaa49bbe596cd826c3c89aef350131", "v7.0.0", {
        "name", "artifact-ids", "path", "pattern", "merge-multiple", "github-token", "repository", "run-id"}),
    "actions/attest-build-provenance": ("a2bbfa25375fe432b6a289bc6b6cd05ecd0c4c32", "v4.1.0", {
        "subject-path", "subject-digest", "subject-name", "subject-checksums", "predicate-type", "predicate",
        "predicate-path", "push-to-registry", "create-storage-record", "show-summary", "github-token"}),
}
ATTEST = "actions/attest-build-provenance"
path = sys.argv[1]
text = open(path, encoding="utf-8").read()
problems = []

# The pins, line by line: YAML drops the comment that names the release.
for line in text.splitlines():
    if not re.match(r"^[ -]*uses:", line):
        continue
    used = re.fullmatch(r"[ -]*uses: *([A-Za-z0-9_.-]+/[A-Za-z0-9_.-]+)@([^ #]+) *(# *(\S+))? *", line)
    step = line.strip()
    if not used:
        problems.append(f"not an action at a commit with its release named after it: {step}")
        continue
    action, ref, _, tag = used.groups()
    if action not in PINS:
        problems.append(f"not one of GitHub's own actions this project pins: {step}")
    elif not re.fullmatch(r"[0-9a-f]{40}", ref):
        problems.append(f"not pinned to a full commit: {step}")
    elif (ref, tag) != PINS[action][:2]:
        problems.append(f"{action} is pinned here to {PINS[action][0]} # {PINS[action][1]}, not {ref} # {tag}")

workflow = yaml.safe_load(text)
top = workflow.get("permissions")
if top != {} and top != {"contents": "read"}:
    problems.append(f"top-level permissions {top!r}, not {{}} or contents: read")
for job_name, job in (workflow.get("jobs") or {}).items():
    steps = job.get("steps") or []
    used = {str(step.get("uses", "")).split("@")[0] for step in steps}
    runs = "\n".join(str(step.get("run", "")) for step in steps)
    permissions = job.get("permissions", top)
    if not isinstance(permissions, dict):
        problems.append(f"job {job_name}: permissions {permissions!r}, not a list of scopes")
        permissions = {}
    for scope, access in permissions.items():
        if access == "write" and scope == "contents" and not re.search(r"\bgh release (create|upload|edit)\b", runs):
            problems.append(f"job {job_name}: contents: write, but it publishes no release")
        elif access == "write" and scope in ("id-token", "attestations") and ATTEST not in used:
            problems.append(f"job {job_name}: {scope}: write, but it attests nothing")
        elif access == "write" and scope not in ("contents", "id-token", "attestations"):
            problems.append(f"job {job_name}: {scope}: write, which no job here needs")
    if ATTEST in used and not all(permissions.get(scope) == "write" for scope in ("id-token", "attestations")):
        problems.append(f"job {job_name}: attests without both id-token: write and attestations: write")
    for step in steps:
        action = str(step.get("uses", "")).split("@")[0]
        for key in step.get("with") or {}:
            if action in PINS and key not in PINS[action][2]:
                problems.append(f"job {job_name}: {action} takes no input '{key}'")
for problem in problems:
    print(f"{path}: {problem}")
sys.exit(1 if problems else 0)
PYTHON
}

workflows=(.github/workflows/*.yml)
[ -f "${workflows[0]}" ] || die "no workflow in .github/workflows"
lint "${workflows[@]}" || die "actionlint found problems in ${workflows[*]}"
for workflow in "${workflows[@]}"; do
  rules "$workflow" || die "$workflow breaks the project's rules for workflows"
done

# Broken copies: each is one workflow with one change, and must be refused
# by actionlint or by the rules, with the problem named.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
windows=.github/workflows/windows.yml
release=.github/workflows/release.yml
checkout=actions/checkout@08c6903cd8c0fde910a37f88322edcfb5dd907a8
attest=actions/attest-build-provenance@a2bbfa25375fe432b6a289bc6b6cd05ecd0c4c32
cases=(
  # what|workflow|text in it (\n: a line end)|replaced by|refused by|what the refusal says
  "a YAML syntax error|$windows|os: [windows-2022, windows-2025]|os: [windows-2022, windows-2025|actionlint|[syntax-check]"
  "a key that does not exist|$windows|    runs-on: \${{ matrix.os }}|    run-on: \${{ matrix.os }}|actionlint|[syntax-check]"
  "a runner label that does not exist|$windows|windows-2025]|windows-2052]|actionlint|[runner-label]"
  "a matrix value that does not exist|$windows|    runs-on: \${{ matrix.os }}|    runs-on: \${{ matrix.system }}|actionlint|[expression]"
  "an action at its release tag, not its commit|$windows|$checkout # v5.0.0|actions/checkout@v5.0.0|rules|not pinned to a full commit"
  "an action at a moving major tag|$windows|$checkout # v5.0.0|actions/checkout@v5|rules|not pinned to a full commit"
  "an action at a short commit|$windows|$checkout|actions/checkout@08c6903|rules|not pinned to a full commit"
  "an action at a commit not read here|$windows|$checkout|${checkout%?}9|rules|is pinned here to"
  "a pin that does not name its release|$windows|$checkout # v5.0.0|$checkout|rules|is pinned here to"
  "a pin naming another release|$windows|$checkout # v5.0.0|$checkout # v5.0.1|rules|is pinned here to"
  "an action from outside GitHub|$windows|$checkout|someone/${checkout#actions/}|rules|not one of GitHub's own actions"
  "write permission at the top level|$windows|  contents: read|  contents: write|rules|top-level permissions"
  "an input the action does not take|$windows|          if-no-files-found: error|          if-no-file-found: error|rules|takes no input 'if-no-file-found'"
  "a job needed that does not exist|$release|    needs: build\n|    needs: biuld\n|actionlint|[job-needs]"
  "a permission that does not exist|$release|      attestations: write|      attestation: write|actionlint|[permissions]"
  "contents: write at the top level|$release|permissions: {}|permissions:\n  contents: write|rules|top-level permissions"
  "an action not pinned|$release|$attest # v4.1.0|actions/attest-build-provenance@v4|rules|not pinned to a full commit"
  "an OIDC token for the build job|$release|      contents: read\n|      contents: read\n      id-token: write\n|rules|job build: id-token: write, but it attests nothing"
  "the attesting job without its OIDC token|$release|      id-token: write\n||rules|attests without both"
  "the attesting job allowed to write the contents|$release|      attestations: write\n|      attestations: write\n      contents: write\n|rules|job attest: contents: write, but it publishes no release"
  "a write that no job needs|$release|      contents: write\n|      contents: write\n      packages: write\n|rules|packages: write, which no job here needs"
  "an input the attestation does not take|$release|          subject-path:|          subject_path:|rules|takes no input 'subject_path'"
)
failures=0
for case in "${cases[@]}"; do
  IFS='|' read -r what source_file old new refused_by says <<<"$case"
  copy="$scratch/$(basename "$source_file")"
  python3 - "$source_file" "$copy" "$old" "$new" <<'PYTHON' || die "the case \"$what\" no longer fits $source_file"
import sys
source, copy, old, new = sys.argv[1:]
old, new = old.replace("\\n", "\n"), new.replace("\\n", "\n")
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
  if [ "$status" -ne 1 ] || [[ $output != *"$says"* ]]; then
    echo "NOT REFUSED: $what in $source_file (exit status $status)${output:+: $output}" >&2
    failures=$((failures + 1))
  else
    echo "refused as it should be: $what ($(basename "$source_file"))"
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
