#!/usr/bin/env python3
"""Files dragged from X and dropped onto the running KESTRUNE.EXE.

Runs under the test command's Xvfb and Wine prefix (DISPLAY, WINEPREFIX and
the locale come from scripts/test.sh). The program is driven and read with
probe.exe; the drag comes from xdnd_drop.py, a real XDND source.

    drop_e2e_test.py --bin FOLDER_WITH_KESTRUNE_AND_PROBE
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xdnd_drop import drop_files  # noqa: E402

BIN = ""
SETTINGS_KEY = r"HKCU\Software\VB and VBA Program Settings\Kestrune\Kestrune"
LABEL1_0, CHECK1, TEXT1 = 100, 101, 102
FIL = 201
IDCANCEL = 2


def wine(*args, check=True, timeout=30):
    result = subprocess.run(["wine", *args], capture_output=True, timeout=timeout)
    if check and result.returncode != 0:
        raise AssertionError(f"wine {' '.join(args)} failed ({result.returncode}): {result.stderr[-500:]!r}")
    return result.stdout


def probe(*args, check=True):
    # probe.exe writes UTF-8; wine's own tools (reg) write the code page.
    return wine(os.path.join(BIN, "probe.exe"), *[str(a) for a in args], check=check).decode("utf-8")


def windows_path(unix_path):
    return "Z:" + unix_path.replace("/", "\\")


class DropEndToEnd(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="kestrune-drop-")
        wine("reg", "delete", SETTINGS_KEY, "/f", check=False)
        # A normal start hands the stored text to the dialog as its file name.
        wine("reg", "add", SETTINGS_KEY, "/v", "INFILE", "/d", r"c:\given\file.txt", "/f")
        self.program = subprocess.Popen(["wine", os.path.join(BIN, "KESTRUNE.EXE")],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        probe("wait-window", 15000)
        time.sleep(0.3)

    def tearDown(self):
        probe("close", 5000, check=False)
        try:
            self.program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.program.kill()
        self.folder.cleanup()

    def make_files(self, *names):
        paths = []
        for name in names:
            path = os.path.join(self.folder.name, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            open(path, "w").close()
            paths.append(path)
        return paths

    def drop(self, paths):
        drop_files(paths, name="Kestrune", timeout=5, find_timeout=5)
        time.sleep(0.3)  # XdndFinished comes before the program has handled the drop

    def text(self, control=TEXT1):
        return probe("text", control)

    def test_dropped_path_shows_exactly_as_given(self):
        path, = self.make_files("Mixed Case 日本語 Ä.TxT")
        self.drop([path])
        self.assertEqual(self.text(), windows_path(path))
        self.assertEqual(self.text(LABEL1_0), "ﾌｧｲﾙ名 :")

    def test_first_of_several_paths_stays(self):
        paths = self.make_files("a.txt", "b.txt", "c.txt")
        self.drop(paths)
        self.assertEqual(self.text(), windows_path(paths[0]))

    def test_check_box_click_replaces_the_dropped_path(self):
        path, = self.make_files("dropped.txt")
        self.drop([path])
        self.assertEqual(self.text(), windows_path(path))
        probe("click", CHECK1)
        self.assertEqual(self.text(), r"C:\GIVEN")
        self.assertEqual(self.text(LABEL1_0), "ﾊﾟｽ名 :")

    def test_cancelled_file_dialog_replaces_the_dropped_path(self):
        path, = self.make_files("dropped.txt")
        self.drop([path])
        probe("command", FIL)
        probe("dialog", IDCANCEL)
        time.sleep(0.3)
        self.assertEqual(self.text(), r"C:\GIVEN\FILE.TXT")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True)
    args, rest = parser.parse_known_args()
    BIN = args.bin
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
