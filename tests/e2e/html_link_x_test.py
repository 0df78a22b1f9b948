#!/usr/bin/env python3
"""The mail form's links read by a real X program.

A copy-and-exit run of KESTRUNE.EXE in the mail form leaves "HTML Format" on
Wine's clipboard; Wine offers it to X programs as text/html, the bytes
between StartFragment and EndFragment, and xclip reads them. A wrong offset
shows here as a cut or shifted fragment.

Runs under the test command's Xvfb and Wine prefix (DISPLAY, WINEPREFIX and
the locale come from scripts/test.sh).

    html_link_x_test.py --bin FOLDER_WITH_KESTRUNE_AND_PROBE
"""

import argparse
import os
import subprocess
import sys
import time
import unittest

BIN = ""
SETTINGS_KEY = r"HKCU\Software\VB and VBA Program Settings\Kestrune\Kestrune"


def wine(*args, check=True, timeout=30):
    result = subprocess.run(["wine", *args], capture_output=True, timeout=timeout)
    if check and result.returncode != 0:
        raise AssertionError(f"wine {' '.join(args)} failed ({result.returncode}): {result.stderr[-500:]!r}")
    return result


def xclip_out(target):
    """The clipboard's `target` as an X program reads it; None when it is not offered."""
    result = subprocess.run(["xclip", "-selection", "clipboard", "-t", target, "-o"], capture_output=True,
                            timeout=10)
    return result.stdout if result.returncode == 0 else None


class HtmlLinkReadByX(unittest.TestCase):
    def setUp(self):
        wine("reg", "delete", SETTINGS_KEY, "/f", check=False)
        # Wine's clipboard lives as long as some Wine process does; the run
        # itself ends at once.
        self.keepalive = subprocess.Popen(["wine", os.path.join(BIN, "probe.exe"), "keepalive", "60000"],
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # An X program owns the clipboard first, so that an unchanged
        # clipboard cannot pass for the copy. It ends when Wine takes it over.
        self.sentinel = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "-quiet"],
                                         stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
        self.sentinel.stdin.write(b"OLD")
        self.sentinel.stdin.close()
        for _ in range(100):
            if xclip_out("UTF8_STRING") == b"OLD":
                break
            time.sleep(0.05)
        self.assertEqual(xclip_out("UTF8_STRING"), b"OLD")

    def tearDown(self):
        for process in (self.sentinel, self.keepalive):
            if process.poll() is None:
                process.terminate()
                process.wait(timeout=10)
        wine("reg", "delete", SETTINGS_KEY, "/f", check=False)

    def copy_and_exit(self, *arguments):
        self.assertEqual(wine(os.path.join(BIN, "KESTRUNE.EXE"), *arguments).returncode, 0)
        self.sentinel.wait(timeout=10)

    def test_each_path_is_a_link_in_text_html(self):
        self.copy_and_exit("/fem", r"C:\資料\見積 2026.xlsx", r"\\filesrv\share\a#1.txt")
        self.assertIn(b"text/html", xclip_out("TARGETS").split())
        self.assertEqual(
            xclip_out("text/html").decode("utf-8"),
            '<span>&lt;<a href="file:///C:/資料/見積%202026.XLSX">C:\\資料\\見積 2026.XLSX</a>&gt;<br>'
            '&lt;<a href="file://FILESRV/SHARE/A%231.TXT">\\\\FILESRV\\SHARE\\A#1.TXT</a>&gt;</span>')
        # The plain text stays as it was, each line in "<" ">" (Wine gives X
        # programs LF for CR LF).
        self.assertEqual(xclip_out("UTF8_STRING").decode("utf-8"),
                         "<C:\\資料\\見積 2026.XLSX>\n<\\\\FILESRV\\SHARE\\A#1.TXT>")

    def test_no_links_without_the_mail_form(self):
        self.copy_and_exit("/fe", r"C:\資料\見積 2026.xlsx")
        self.assertNotIn(b"text/html", xclip_out("TARGETS").split())
        self.assertEqual(xclip_out("UTF8_STRING").decode("utf-8"), "C:\\資料\\見積 2026.XLSX")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True)
    args, rest = parser.parse_known_args()
    BIN = args.bin
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
