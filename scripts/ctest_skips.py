#!/usr/bin/env python3
"""Lists the tests a ctest run skipped, each with its reason.

ctest marks a test Skipped when GoogleTest printed "[  SKIPPED ]" for it
(SKIP_REGULAR_EXPRESSION, which gtest_discover_tests sets), but it prints no
reason. The reason is in the test's own output, which ctest keeps in the
JUnit file it writes with --output-junit: GoogleTest's line "FILE:LINE:
Skipped" (or "FILE(LINE): Skipped" from MSVC's build) and the message after
it.

    ctest_skips.py JUNIT_FILE
"""

import sys
import xml.etree.ElementTree as ElementTree


def skip_reason(output):
    """The message after GoogleTest's "Skipped" line, joined on one line."""
    lines = output.splitlines()
    for at, line in enumerate(lines):
        if line.rstrip().endswith(": Skipped"):
            message = []
            for following in lines[at + 1:]:
                if following.startswith("[  SKIPPED ]") or following.startswith("[       OK ]"):
                    break
                if following.strip():
                    message.append(following.strip())
            return " ".join(message) or "(no reason given)"
    return None


def skipped_tests(junit_text):
    """(name, reason) of each skipped test, in the order ctest ran them."""
    suite = ElementTree.fromstring(junit_text)
    skipped = []
    for case in suite.iter("testcase"):
        mark = case.find("skipped")
        if mark is None:
            continue
        output = case.findtext("system-out") or ""
        reason = skip_reason(output) or mark.get("message") or "(no reason given)"
        skipped.append((case.get("name"), reason))
    return skipped


def main(arguments):
    if len(arguments) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        with open(arguments[0], encoding="utf-8", errors="replace") as junit:
            skipped = skipped_tests(junit.read())
    except (OSError, ElementTree.ParseError) as problem:
        print(f"cannot read the tests' results in {arguments[0]}: {problem}", file=sys.stderr)
        return 1
    if not skipped:
        print("No test was skipped.")
    else:
        print(f"Skipped, {len(skipped)} test(s), and why:")
        for name, reason in skipped:
            print(f"  {name}: {reason}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
