#!/usr/bin/env python3
"""Tests for scripts/ctest_skips.py, run as `python3 scripts/ctest_skips_test.py`.

The JUnit text is shaped as ctest 3.25 writes it with --output-junit, the
output as GoogleTest prints it from GCC's build and from MSVC's.
"""

import contextlib
import io
import os
import sys
import tempfile
import unittest
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import ctest_skips  # noqa: E402


def case(name, output, skipped=None, failed=False):
    mark = f'<skipped message="{skipped}"/>' if skipped else ""
    if failed:
        mark = '<failure message="Failed"/>'
    status = "notrun" if skipped else ("fail" if failed else "run")
    return (f'<testcase name="{name}" classname="{name}" time="0.1" status="{status}">{mark}'
            f"<system-out>{escape(output)}</system-out></testcase>")


def gtest_output(name, lines):
    return "\n".join([f"[ RUN      ] {name}", *lines, "[----------] Global test environment tear-down"])


JUNIT = ('<?xml version="1.0" encoding="UTF-8"?>\n<testsuite name="(empty)" tests="5">'
         + case("A.Passes", gtest_output("A.Passes", ["[       OK ] A.Passes (1 ms)"]))
         + case("A.Fails", gtest_output("A.Fails", ["a.cpp:3: Failure", "[  FAILED  ] A.Fails"]), failed=True)
         + case("B.SkipsWithGcc", gtest_output("B.SkipsWithGcc", [
             "tests/windows/windows_support.cpp:11: Skipped", "runs only on Windows; this is Wine 8.0",
             "[  SKIPPED ] B.SkipsWithGcc (3 ms)", "[  SKIPPED ] 1 test, listed below:"]),
             skipped="SKIP_REGULAR_EXPRESSION_MATCHED")
         + case("B.SkipsWithMsvc", gtest_output("B.SkipsWithMsvc", [
             "D:\\a\\k\\tests\\windows\\names_windows_test.cpp(91): Skipped",
             "the volume of D: makes no short (8.3) names:", "GetShortPathNameW gives the long one",
             "[  SKIPPED ] B.SkipsWithMsvc (2 ms)"]), skipped="SKIP_REGULAR_EXPRESSION_MATCHED")
         + case("C.Disabled", "", skipped="Disabled")
         + "</testsuite>")


class CtestSkips(unittest.TestCase):
    def test_each_skipped_test_is_listed_with_its_reason_and_no_other(self):
        self.assertEqual(ctest_skips.skipped_tests(JUNIT), [
            ("B.SkipsWithGcc", "runs only on Windows; this is Wine 8.0"),
            ("B.SkipsWithMsvc", "the volume of D: makes no short (8.3) names: GetShortPathNameW gives the long one"),
            ("C.Disabled", "Disabled"),
        ])

    def test_the_command_prints_them_and_fails_only_on_a_file_it_cannot_read(self):
        with tempfile.TemporaryDirectory() as folder:
            junit = os.path.join(folder, "ctest-junit.xml")
            with open(junit, "w", encoding="utf-8") as out:
                out.write(JUNIT)
            printed = io.StringIO()
            with contextlib.redirect_stdout(printed):
                self.assertEqual(ctest_skips.main([junit]), 0)
            self.assertIn("  B.SkipsWithGcc: runs only on Windows; this is Wine 8.0\n", printed.getvalue())
            self.assertNotIn("A.Fails", printed.getvalue())
            with open(junit, "w", encoding="utf-8") as out:
                out.write(JUNIT[:200])
            with contextlib.redirect_stderr(io.StringIO()):
                self.assertEqual(ctest_skips.main([junit]), 1)
                self.assertEqual(ctest_skips.main([os.path.join(folder, "missing.xml")]), 1)


if __name__ == "__main__":
    unittest.main()
