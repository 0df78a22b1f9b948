#!/usr/bin/env python3
"""Tests for scripts/release_zip.py, run as `python3 tests/package/release_zip_test.py`.

The archive is read back from its raw headers as well as with zipfile, so
that an extra field or a time stamp zipfile would hide cannot pass.
"""

import hashlib
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, os.pardir, os.pardir))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import release_zip  # noqa: E402

IDENTITY = os.path.join(ROOT, "src", "app", "identity.h")
README = os.path.join(ROOT, "package", "README.txt")
README_EN = os.path.join(ROOT, "package", "README-en.txt")
# The repository's readmes: (path, name and history heading).
READMES = [(README, release_zip.README_JA), (README_EN, release_zip.README_EN)]
LICENSE = os.path.join(ROOT, "LICENSE")
EPOCH = 1796940000  # 2026-12-10 22:00:00 UTC

GOOD_IDENTITY = """
#define KESTRUNE_VERSION_MAJOR 2
#define KESTRUNE_VERSION_MINOR 0
#define KESTRUNE_VERSION_BUILD 1
#define KESTRUNE_VERSION_REVISION 5
#define KESTRUNE_VERSION_TEXT "2.0.1.5"
#define KESTRUNE_CONTACT_ADDRESS "someone@example.org"
"""


def read(path, mode="r"):
    with open(path, mode, **({} if "b" in mode else {"encoding": "utf-8"})) as stream:
        return stream.read()


def local_headers(data):
    """(name, extra field, DOS time, DOS date) of every local file header, in order."""
    headers, offset = [], 0
    while data[offset:offset + 4] == b"PK\x03\x04":
        (_, _, _, _, dos_time, dos_date, _, compressed, _, name_length,
         extra_length) = struct.unpack("<4sHHHHHIIIHH", data[offset:offset + 30])
        name = data[offset + 30:offset + 30 + name_length].decode("ascii")
        extra = data[offset + 30 + name_length:offset + 30 + name_length + extra_length]
        headers.append((name, extra, dos_time, dos_date))
        offset += 30 + name_length + extra_length + compressed
    return headers


class Identity(unittest.TestCase):
    def test_the_repository_identity_gives_its_version_and_address(self):
        identity = release_zip.read_identity(read(IDENTITY))
        parts = [identity[f"VERSION_{p}"] for p in ("MAJOR", "MINOR", "BUILD", "REVISION")]
        self.assertEqual(identity["VERSION_TEXT"], ".".join(parts))
        self.assertIn("@", identity["CONTACT_ADDRESS"])

    def test_inconsistent_or_missing_values_are_refused(self):
        cases = [
            ("text differs from the numbers", GOOD_IDENTITY.replace('"2.0.1.5"', '"2.0.1.6"'), "does not match"),
            ("a number is missing", GOOD_IDENTITY.replace("#define KESTRUNE_VERSION_BUILD 1\n", ""), "does not match"),
            ("no version text", GOOD_IDENTITY.replace("KESTRUNE_VERSION_TEXT", "KESTRUNE_OTHER"), "VERSION_TEXT"),
            ("no contact", GOOD_IDENTITY.replace("KESTRUNE_CONTACT_ADDRESS", "KESTRUNE_X"), "CONTACT_ADDRESS"),
        ]
        for name, header, message in cases:
            with self.subTest(name), self.assertRaisesRegex(release_zip.PackageError, message):
                release_zip.read_identity(header)


class Texts(unittest.TestCase):
    def test_line_ends_become_cr_lf_whatever_they_were(self):
        cases = [
            ("LF", "a\nb\n", False, b"a\r\nb\r\n"),
            ("CR LF stays", "a\r\nb", False, b"a\r\nb"),
            ("lone CR", "a\rb", False, b"a\r\nb"),
            ("mixed, with a BOM", "一\n二\r\n", True, "\ufeff一\r\n二\r\n".encode("utf-8")),
        ]
        for name, text, bom, expected in cases:
            with self.subTest(name):
                self.assertEqual(release_zip.windows_text(text, bom), expected)

    def test_the_repository_readmes_get_the_identity_and_read_as_notepad_needs(self):
        identity = release_zip.read_identity(read(IDENTITY))
        for path, readme in READMES:
            with self.subTest(readme[0]):
                data = release_zip.windows_text(release_zip.readme_text(read(path), identity, readme),
                                                byte_order_mark=True)
                self.assertTrue(data.startswith(b"\xef\xbb\xbf"))
                self.assertEqual(data.count(b"\n"), data.count(b"\r\n"))
                self.assertEqual(data.count(b"\r"), data.count(b"\r\n"))
                text = data.decode("utf-8-sig")
                self.assertNotIn("@", text.replace(identity["CONTACT_ADDRESS"], ""))
                self.assertIn(f"Kestrune-{identity['VERSION_TEXT']}", text)
                self.assertIn(f"E-mail:{identity['CONTACT_ADDRESS']}", text)

    def test_a_readme_the_version_cannot_ship_with_is_refused(self):
        identity = release_zip.read_identity(GOOD_IDENTITY)
        ja, en = release_zip.README_JA, release_zip.README_EN
        cases = [
            ("unknown placeholder", ja, "@VERSION@ @DATE@\n■ 履歴\n2.0.1.5\n", "README.txt has unknown.*@DATE@"),
            ("history without this version", ja, "@VERSION@\n■ 履歴\n2.0.1.4\n", "no entry for 2.0.1.5"),
            ("version only as part of another", ja, "@VERSION@\n■ 履歴\n2.0.1.50\n", "no entry for 2.0.1.5"),
            ("no history at all", ja, "@VERSION@\n2.0.1.5\n", "no entry for 2.0.1.5"),
            ("English: unknown placeholder", en, "@VERSION@ @DATE@\nHistory\n2.0.1.5\n",
             "README-en.txt has unknown.*@DATE@"),
            ("English: history without this version", en, "@VERSION@\nHistory\n-------\n\n2.0.1.4 (update)\n",
             "README-en.txt's history.*no entry for 2.0.1.5"),
            ("English: the heading only named in a line", en, "See History below.\n2.0.1.5\n",
             "no entry for 2.0.1.5"),
            ("English: the version before the heading only", en, "2.0.1.5\nHistory\n-------\n2.0.1.4\n",
             "no entry for 2.0.1.5"),
            ("English: the Japanese readme's heading", en, "@VERSION@\n■ 履歴\n2.0.1.5\n", "no entry for 2.0.1.5"),
        ]
        for name, readme, template, message in cases:
            with self.subTest(name), self.assertRaisesRegex(release_zip.PackageError, message):
                release_zip.readme_text(template, identity, readme)

    def test_the_history_heading_is_found_on_a_line_of_its_own_whatever_the_line_ends(self):
        identity = release_zip.read_identity(GOOD_IDENTITY)
        cases = [
            ("Japanese, LF", release_zip.README_JA, "@VERSION@\n■ 履歴\n\n2.0.1.5（更新）\n"),
            ("English, LF, underlined", release_zip.README_EN, "@VERSION@\nHistory\n-------\n\n2.0.1.5 (update)\n"),
            ("English, CR LF, a blank after the heading", release_zip.README_EN,
             "@VERSION@\r\nHistory \r\n-------\r\n2.0.1.5\r\n"),
            ("English, the word earlier in the text", release_zip.README_EN,
             "History of @VERSION@ is below.\nHistory\n2.0.1.5\n"),
        ]
        for name, readme, template in cases:
            with self.subTest(name):
                self.assertEqual(release_zip.readme_text(template, identity, readme),
                                 template.replace("@VERSION@", "2.0.1.5"))


class Package(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="kestrune-package-test-")
        self.exe = os.path.join(self.work, "KESTRUNE.EXE")
        with open(self.exe, "wb") as stream:
            stream.write(b"MZ" + bytes(range(256)) * 64)
        self.version = release_zip.read_identity(read(IDENTITY))["VERSION_TEXT"]

    def tearDown(self):
        shutil.rmtree(self.work)

    def build(self, out_name):
        return release_zip.package(IDENTITY, self.exe, LICENSE, README, README_EN, EPOCH,
                                   os.path.join(self.work, out_name))

    def test_one_folder_with_the_four_files_in_a_fixed_order_times_and_modes(self):
        path = self.build("out")
        folder = f"Kestrune-{self.version}"
        self.assertEqual(os.path.basename(path), f"{folder}-win-x64.zip")
        names = [folder + "/", f"{folder}/KESTRUNE.EXE", f"{folder}/LICENSE.txt", f"{folder}/README.txt",
                 f"{folder}/README-en.txt"]
        identity = release_zip.read_identity(read(IDENTITY))
        with zipfile.ZipFile(path) as archive:
            self.assertIsNone(archive.testzip())
            infos = archive.infolist()
            self.assertEqual([info.filename for info in infos], names)
            self.assertEqual(archive.read(names[1]), read(self.exe, "rb"))
            self.assertEqual(archive.read(names[2]), read(LICENSE).replace("\n", "\r\n").encode("ascii"))
            # Each readme under its own name, not the other's text twice.
            for name, (source, readme) in zip(names[3:], READMES):
                with self.subTest(name):
                    self.assertEqual(archive.read(name), release_zip.windows_text(
                        release_zip.readme_text(read(source), identity, readme), byte_order_mark=True))
            self.assertEqual([info.external_attr >> 16 for info in infos],
                             [0o40755, 0o100755, 0o100644, 0o100644, 0o100644])
            self.assertTrue(all(info.extra == b"" and info.comment == b"" for info in infos))
        expected_time = time.gmtime(EPOCH)
        headers = local_headers(read(path, "rb"))
        self.assertEqual([header[0] for header in headers], names)
        for name, extra, dos_time, dos_date in headers:
            with self.subTest(name):
                self.assertEqual(extra, b"")
                self.assertEqual((1980 + (dos_date >> 9), (dos_date >> 5) & 15, dos_date & 31),
                                 expected_time[:3])
                self.assertEqual((dos_time >> 11, (dos_time >> 5) & 63, (dos_time & 31) * 2),
                                 (expected_time[3], expected_time[4], expected_time[5] // 2 * 2))

    def test_same_inputs_give_the_same_bytes_whatever_the_files_times_and_folder(self):
        first = read(self.build("first"), "rb")
        os.utime(self.exe, (EPOCH + 86400, EPOCH + 86400))
        second = read(self.build("a-second-folder-with-a-longer-name"), "rb")
        self.assertEqual(first, second)

    def test_the_checksum_file_checks_the_zip_with_sha256sum(self):
        path = self.build("out")
        sums = read(os.path.join(self.work, "out", "SHA256SUMS"))
        self.assertEqual(sums, f"{hashlib.sha256(read(path, 'rb')).hexdigest()}  {os.path.basename(path)}\n")
        if shutil.which("sha256sum"):
            check = subprocess.run(["sha256sum", "-c", "SHA256SUMS"], cwd=os.path.dirname(path),
                                   capture_output=True, text=True)
            self.assertEqual(check.returncode, 0, check.stdout + check.stderr)

    def test_a_refused_readme_leaves_no_archive_and_says_which_and_why(self):
        old_ja = os.path.join(self.work, "old-README.txt")
        old_en = os.path.join(self.work, "old-README-en.txt")
        with open(old_ja, "w", encoding="utf-8") as stream:
            stream.write("@VERSION@\n■ 履歴\n0.0.0.1\n")
        with open(old_en, "w", encoding="utf-8") as stream:
            stream.write("@VERSION@\nHistory\n-------\n0.0.0.1\n")
        cases = [
            ("the Japanese one is old", old_ja, README_EN, "README.txt's history"),
            ("the English one is old", README, old_en, "README-en.txt's history"),
            ("the two given the other way round", README_EN, README, "README.txt's history"),
        ]
        for name, readme, readme_en, message in cases:
            with self.subTest(name):
                out = os.path.join(self.work, "out")
                result = subprocess.run(
                    [sys.executable, os.path.join(ROOT, "scripts", "release_zip.py"), "--identity", IDENTITY,
                     "--exe", self.exe, "--license", LICENSE, "--readme", readme, "--readme-en", readme_en,
                     "--epoch", str(EPOCH), "--out", out],
                    capture_output=True, text=True, env=dict(os.environ, PYTHONIOENCODING="utf-8"))
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                self.assertIn(f"no entry for {self.version}", result.stderr)
                self.assertFalse(os.path.exists(out) and os.listdir(out))


if __name__ == "__main__":
    unittest.main()
