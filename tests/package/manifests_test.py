#!/usr/bin/env python3
"""Tests for the manifests the packer writes (scripts/release_manifests.py)
and for their checker (check_manifests.py), run as
`python3 tests/package/manifests_test.py`.

A release is packed from a stand-in executable, so the zip is real; the
checker must find nothing in what the packer writes, and must find each
fault put into a copy of it. The test command runs the checker once more on
the release built from the committed tree (scripts/check-reproducible.sh).
"""

import hashlib
import json
import os
import re
import shutil
import sys
import tempfile
import unittest

import yaml

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, os.pardir, os.pardir))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import check_manifests  # noqa: E402
import release_manifests  # noqa: E402
import release_zip  # noqa: E402

IDENTITY = os.path.join(ROOT, "src", "app", "identity.h")
BUCKET = os.path.join(ROOT, "bucket", "kestrune.json")
EPOCH = 1796940000


def read(path):
    with open(path, encoding="utf-8") as stream:
        return stream.read()


def repository_identity():
    return release_zip.read_identity(read(IDENTITY))


class Yaml(unittest.TestCase):
    def test_every_string_reads_back_as_the_same_string(self):
        # Each of these, unquoted, YAML reads as something else or not at all.
        cases = ["1.31", "1.31.0.17", "0123", "1" * 64, "1e5", "yes", "No", "on", "null", "~", "", "a: b", "- a",
                 "#not a comment", "it's", "'quoted'", "Kestrune-1.31.0.17\\KESTRUNE.EXE", "$sha256\\s+$basename",
                 "ファイルのフルパス", "[a]", "{a}", "@x", "%x", "!x", "*x", "&x", "|", ">"]
        for text in cases:
            with self.subTest(text):
                document = "\n".join(release_manifests.yaml_lines({"Key": text, "List": [text]})) + "\n"
                self.assertEqual(yaml.safe_load(document), {"Key": text, "List": [text]})

    def test_nested_lists_of_mappings_read_back_whole(self):
        value = {"Installers": [{"Architecture": "x64", "Files": [{"Path": "a\\b", "Alias": "k"}, {"Path": "c"}]},
                                {"Architecture": "x86"}]}
        self.assertEqual(yaml.safe_load("\n".join(release_manifests.yaml_lines(value))), value)

    def test_what_cannot_be_written_is_refused(self):
        for value in [{"Key": 1.31}, {"Key": True}, {"Key": "a\nb"}, {"Key": "tab\there"}, {"Key": []}]:
            with self.subTest(repr(value)), self.assertRaises(release_manifests.ManifestError):
                release_manifests.yaml_lines(value)


class Identity(unittest.TestCase):
    def test_the_repository_identity_names_the_package(self):
        identity = repository_identity()
        self.assertEqual(release_manifests.publisher(identity), "The Kestrune Authors")
        self.assertEqual(release_manifests.product(identity), "Kestrune")
        self.assertTrue(read(os.path.join(ROOT, "LICENSE")).startswith(f"{release_manifests.LICENSE_ID} License\n"))

    def test_an_identity_that_cannot_name_the_package_is_refused(self):
        good = dict(repository_identity())
        cases = [
            ("no company", {"COMPANY_NAME": None}, "COMPANY_NAME"),
            ("a company without a copyright", {"COMPANY_NAME": "The Kestrune Authors"}, "COMPANY_NAME"),
            ("no product", {"PRODUCT_NAME": None}, "PRODUCT_NAME"),
            ("a product with a blank", {"PRODUCT_NAME": "Kes trune"}, "PRODUCT_NAME"),
            ("a product with a dot", {"PRODUCT_NAME": "Kes.trune"}, "PRODUCT_NAME"),
        ]
        for name, change, message in cases:
            identity = {key: value for key, value in dict(good, **change).items() if value is not None}
            with self.subTest(name), self.assertRaisesRegex(release_manifests.ManifestError, message):
                release_manifests.check_identity(identity)


class Release(unittest.TestCase):
    """A release packed from a stand-in executable, and faults put into copies of it."""

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="kestrune-manifests-test-")
        cls.exe = os.path.join(cls.work, "KESTRUNE.EXE")
        with open(cls.exe, "wb") as stream:
            stream.write(b"MZ" + bytes(range(256)) * 64)
        cls.release = os.path.join(cls.work, "release")
        cls.bucket = os.path.join(cls.work, "bucket")
        cls.zip_path = cls.pack(cls.release, cls.bucket)
        with open(cls.zip_path, "rb") as stream:
            cls.digest = hashlib.sha256(stream.read()).hexdigest()
        cls.version = repository_identity()["VERSION_TEXT"]
        # The winget files' folder, under the release folder.
        cls.folder = f"manifests/k/Kestrune/Kestrune/{cls.version}/"
        cls.winget = os.path.join(cls.release, *cls.folder.split("/"))

    @classmethod
    def pack(cls, out_dir, bucket_dir=None):
        """The stand-in's release packed into out_dir, as the packer packs it; the zip's path."""
        return release_zip.package(IDENTITY, cls.exe, os.path.join(ROOT, "LICENSE"),
                                   os.path.join(ROOT, "package", "README.txt"),
                                   os.path.join(ROOT, "package", "README-en.txt"), EPOCH, out_dir, bucket_dir)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def copy(self):
        copy = tempfile.mkdtemp(dir=self.work)
        shutil.rmtree(copy)
        shutil.copytree(self.release, copy)
        return copy

    def test_the_packer_writes_the_four_winget_files_and_the_scoop_one_beside_the_zip(self):
        names = sorted(os.path.relpath(os.path.join(top, name), self.release)
                       for top, _, files in os.walk(self.release) for name in files)
        folder = self.folder
        self.assertEqual(names, sorted([
            os.path.basename(self.zip_path), "SHA256SUMS", "kestrune.json", folder + "Kestrune.Kestrune.yaml",
            folder + "Kestrune.Kestrune.installer.yaml", folder + "Kestrune.Kestrune.locale.en-US.yaml",
            folder + "Kestrune.Kestrune.locale.ja-JP.yaml"]))
        self.assertEqual(read(os.path.join(self.bucket, "kestrune.json")), read(os.path.join(self.release,
                                                                                         "kestrune.json")))

    def test_the_checker_finds_nothing_in_what_the_packer_writes(self):
        self.assertEqual(check_manifests.check(self.release, IDENTITY, os.path.join(self.bucket, "kestrune.json")),
                         [])

    def test_the_manifests_name_this_zip_and_version_as_the_package_managers_read_them(self):
        installer = yaml.safe_load(read(os.path.join(self.winget, "Kestrune.Kestrune.installer.yaml")))
        self.assertEqual(installer["PackageVersion"], self.version)
        self.assertEqual(installer["Installers"][0]["InstallerSha256"], self.digest.upper())
        self.assertEqual(installer["Installers"][0]["NestedInstallerFiles"],
                         [{"RelativeFilePath": f"Kestrune-{self.version}\\KESTRUNE.EXE",
                           "PortableCommandAlias": "kestrune"}])
        scoop = json.loads(read(os.path.join(self.release, "kestrune.json")))
        self.assertEqual((scoop["version"], scoop["hash"], scoop["url"]),
                         (self.version, self.digest, installer["Installers"][0]["InstallerUrl"]))
        for name in os.listdir(self.winget):
            with self.subTest(name):
                text = read(os.path.join(self.winget, name))
                self.assertTrue(text.startswith("# yaml-language-server: $schema=https://aka.ms/winget-manifest."))
                self.assertNotIn("\r", text)

    def test_the_same_zip_gives_the_same_manifests_wherever_they_are_written(self):
        again = os.path.join(self.work, "a-second-release-folder-with-a-longer-name")
        self.pack(again)
        for top, _, files in os.walk(self.release):
            for name in files:
                relative = os.path.relpath(os.path.join(top, name), self.release)
                with self.subTest(relative), open(os.path.join(self.release, relative), "rb") as first, \
                        open(os.path.join(again, relative), "rb") as second:
                    self.assertEqual(first.read(), second.read())

    def test_each_fault_in_a_manifest_is_found(self):
        installer = self.folder + "Kestrune.Kestrune.installer.yaml"
        version_file = self.folder + "Kestrune.Kestrune.yaml"
        default_locale = self.folder + "Kestrune.Kestrune.locale.en-US.yaml"
        locale = self.folder + "Kestrune.Kestrune.locale.ja-JP.yaml"
        other_hash = hashlib.sha256(b"another zip").hexdigest()
        upper, lower = self.digest.upper(), self.digest
        v = self.version
        # (what, file, text in it, replaced by (a count of 0: every time), the problem reported)
        cases = [
            ("winget: another zip's hash", installer, upper, other_hash.upper(), 1, "InstallerSha256 .* is not the zip"),
            ("winget: a hash of digits, unquoted", installer, f"'{upper}'", "1" * 64, 1,
             "InstallerSha256 is a int .*not a string"),
            ("winget: a short hash", installer, upper, upper[:63], 1, "InstallerSha256 .* 64 to 64 characters"),
            ("winget: the version unquoted, read as a number", version_file, f"'{v}'", "1.31", 1,
             "PackageVersion is a float"),
            ("winget: a missing required field", default_locale, "License: 'MIT'\n", "", 1,
             "defaultLocale manifest 1.12.0 lacks License"),
            ("winget: the version manifest without its default locale", version_file, "DefaultLocale: 'en-US'\n", "",
             1, "version manifest 1.12.0 lacks DefaultLocale"),
            ("winget: an installer without its URL", installer, "  InstallerUrl:", "  Url:", 1,
             r"Installers\[0\] lacks InstallerUrl"),
            ("winget: a key given twice", default_locale, "License: 'MIT'\n", "License: 'MIT'\nLicense: 'MIT'\n", 1,
             "given twice"),
            ("winget: a ManifestVersion without a table", installer, "ManifestVersion: '1.12.0'",
             "ManifestVersion: '1.99.0'", 1, "no table here for ManifestVersion '1.99.0'"),
            ("winget: a header naming another version", locale, "locale.1.12.0.schema", "locale.1.10.0.schema", 1,
             "first line"),
            ("winget: a header naming another type", default_locale, "defaultLocale.1.12.0.schema",
             "locale.1.12.0.schema", 1, "first line"),
            ("winget: an identifier of one part", version_file, "PackageIdentifier: 'Kestrune.Kestrune'",
             "PackageIdentifier: 'Kestrune'", 1, "PackageIdentifier 'Kestrune' does not match"),
            ("winget: another identifier in one file", locale, "'Kestrune.Kestrune'", "'Kestrune.Other'", 1,
             "PackageIdentifier 'Kestrune.Other' is not 'Kestrune.Kestrune'"),
            ("winget: another version in one file", locale, f"PackageVersion: '{v}'", "PackageVersion: '1.31.0.16'",
             1, "PackageVersion '1.31.0.16' is not"),
            ("winget: an exe the zip does not hold", installer, "\\KESTRUNE.EXE'", "\\KESTRUNE64.EXE'", 1,
             "KESTRUNE64.EXE is not in"),
            ("winget: a forward slash, which winget does not take", installer, f"Kestrune-{v}\\KESTRUNE",
             f"Kestrune-{v}/KESTRUNE", 1, "is not inside"),
            ("winget: no command alias", installer, "    PortableCommandAlias: 'kestrune'\n", "", 1,
             "no PortableCommandAlias"),
            ("winget: the nested installer as an exe", installer, "NestedInstallerType: 'portable'",
             "NestedInstallerType: 'exe'", 1, "NestedInstallerType 'exe', but"),
            ("winget: an installer type that does not exist", installer, "InstallerType: 'zip'",
             "InstallerType: 'archive'", 1, "InstallerType 'archive' is none of"),
            ("winget: another architecture", installer, "Architecture: 'x64'", "Architecture: 'arm64'", 1,
             "Architecture 'arm64', but"),
            ("winget: architectures as a list", installer, "Architecture: 'x64'", "Architecture: ['x64']", 1,
             r"Architecture \['x64'\] is none of"),
            ("winget: the manifest type as a list", installer, "ManifestType: 'installer'",
             "ManifestType: ['installer']", 1, r"ManifestType \['installer'\] is none of"),
            ("winget: a download of another version", installer, f"/download/v{v}/", "/download/v1.0/", 1,
             "InstallerUrl .* is not the release"),
            ("winget: a URL that is no URL", installer, "InstallerUrl: 'https://", "InstallerUrl: 'github.com://", 1,
             "InstallerUrl .* does not match"),
            ("winget: the default locale another than the version manifest says", version_file,
             "DefaultLocale: 'en-US'", "DefaultLocale: 'ja-JP'", 1, "DefaultLocale 'ja-JP' is not"),
            ("winget: a locale file under another locale's name", locale, "PackageLocale: 'ja-JP'",
             "PackageLocale: 'ja-KR'", 1, "belongs in"),
            ("winget: a short description too short", default_locale, "ShortDescription: 'Copies",
             "ShortDescription: 'C'\nX: 'Copies", 1, "ShortDescription 'C' is not 3 to 256"),
            ("winget: not YAML", locale, "Tags:\n", "Tags: [\n", 1, "not YAML"),
            ("Scoop: another zip's hash", "kestrune.json", lower, other_hash, 1, "hash .* is not the zip"),
            ("Scoop: the version as a number", "kestrune.json", f'"version": "{v}"', '"version": 1.31', 1,
             "version is a float"),
            ("Scoop: a key the schema does not allow", "kestrune.json", '"bin":', '"binaries":', 1,
             "binaries is not a key the schema allows"),
            ("Scoop: a key the schema does not allow, in autoupdate", "kestrune.json", '"regex":', '"pattern":', 1,
             "autoupdate.hash.pattern is not a key"),
            ("Scoop: no homepage", "kestrune.json", '"homepage":', '"##":', 1, "lacks homepage"),
            ("Scoop: a key given twice", "kestrune.json", '"license": "MIT",', '"license": "MIT", "license": "MIT",',
             1, "given twice"),
            ("Scoop: another extract_dir", "kestrune.json", f'"extract_dir": "Kestrune-{v}"',
             '"extract_dir": "Kestrune"', 1, "extract_dir 'Kestrune' is not a folder"),
            ("Scoop: a command the zip does not hold", "kestrune.json", '"KESTRUNE.EXE",\n            "kestrune"',
             '"KESTRUNE64.EXE",\n            "kestrune"', 1, "bin 'KESTRUNE64.EXE' is not in"),
            ("Scoop: a shortcut to what the zip does not hold", "kestrune.json",
             '"KESTRUNE.EXE",\n            "Kestrune"', '"README.EXE",\n            "Kestrune"', 1,
             "shortcuts 'README.EXE' is not in"),
            ("Scoop: a shortcut without its name", "kestrune.json", ',\n            "Kestrune"', "", 1,
             "shortcuts is not a list of"),
            ("Scoop: a download the winget manifest does not name", "kestrune.json", f"/download/v{v}/",
             "/download/latest/", 1, "url .* is not the winget installer's"),
            ("Scoop: an update URL without the version", "kestrune.json", "/download/v$version/",
             "/download/latest/", 1, r"autoupdate.url .* is not url"),
            ("Scoop: not JSON", "kestrune.json", '"version"', "version", 1, "not JSON"),
            ("both: the version of another identity", installer, f"'{v}'", "'9.9.9.9'", 0, "is not '" + v),
        ]
        for what, name, old, new, count, problem in cases:
            with self.subTest(what):
                copy = self.copy()
                path = os.path.join(copy, *name.split("/"))
                text = read(path)
                self.assertEqual(text.count(old), count or text.count(old), f"the case no longer fits {name}")
                self.assertIn(old, text)
                with open(path, "w", encoding="utf-8", newline="\n") as stream:
                    stream.write(text.replace(old, new))
                problems = check_manifests.check(copy, IDENTITY)
                self.assertTrue(any(re.search(problem, line) for line in problems),
                                f"no problem matches {problem!r}: {problems}")

    def test_a_zip_rebuilt_after_the_manifests_is_found(self):
        copy = self.copy()
        with open(os.path.join(copy, os.path.basename(self.zip_path)), "ab") as stream:
            stream.write(b"\0")
        problems = check_manifests.check(copy, IDENTITY)
        for expected in ("SHA256SUMS does not give", "InstallerSha256 .* is not the zip", "hash .* is not the zip"):
            with self.subTest(expected):
                self.assertTrue(any(re.search(expected, line) for line in problems), problems)

    def test_a_bucket_file_that_differs_from_the_one_written_is_found(self):
        stale = os.path.join(self.work, "stale-kestrune.json")
        with open(stale, "w", encoding="utf-8") as stream:
            stream.write(read(os.path.join(self.release, "kestrune.json")).replace(self.digest, "0" * 64))
        problems = check_manifests.check(self.release, IDENTITY, stale)
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("run bash scripts/package.sh --bucket", problems[0])


class CommittedBucket(unittest.TestCase):
    """bucket/kestrune.json as it may stand between releases: Scoop reads it
    from the default branch, so it names a release users can download. That
    the commit a release is tagged on names its own zip exactly, the release
    workflow's build shows (scripts/check-reproducible.sh with
    KESTRUNE_RELEASE_CHECK=1)."""

    DIGEST = "ab" * 32

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="kestrune-bucket-")
        self.addCleanup(shutil.rmtree, self.work)
        self.identity = repository_identity()
        self.written = self.write("written.json", self.scoop(self.identity["VERSION_TEXT"], self.DIGEST))

    def scoop(self, version, digest):
        return release_manifests.scoop_manifest({**self.identity, "VERSION_TEXT": version}, digest,
                                                release_zip.EXE_NAME)

    def write(self, name, text):
        path = os.path.join(self.work, name)
        with open(path, "w", encoding="utf-8", newline="\n") as stream:
            stream.write(text)
        return path

    def test_the_committed_bucket_file_can_stand_between_releases(self):
        self.assertEqual(check_manifests.committed_bucket_problems(BUCKET, self.written), [],
                         "run bash scripts/package.sh --bucket and commit bucket/kestrune.json on its own")

    def test_what_it_may_name_and_what_not(self):
        now = self.identity["VERSION_TEXT"]
        parts = [int(part) for part in now.split(".")]
        older = ".".join(map(str, parts[:-1] + [parts[-1] - 1])) if parts[-1] else "0.1"
        later = ".".join(map(str, parts[:-1] + [parts[-1] + 1]))
        other = "cd" * 32
        this_one = self.scoop(now, other)
        last_published = self.scoop(older, other)
        rows = [
            ("this version, an earlier commit's hash", this_one, None),
            ("this version, this zip's hash", self.scoop(now, self.DIGEST), None),
            ("the last published, older version", last_published, None),
            ("a later version than the identity's", self.scoop(later, other), "later than"),
            ("this version, another description", this_one.replace('"Copies ', '"Puts '), "otherwise than the packer"),
            ("an older version downloading this one's zip",
             last_published.replace(f"Kestrune-{older}-win-x64.zip", f"Kestrune-{now}-win-x64.zip"),
             "url .* is not version"),
            ("an older version unpacking this one's folder",
             last_published.replace(f'"extract_dir": "Kestrune-{older}"', f'"extract_dir": "Kestrune-{now}"'),
             "extract_dir .* is not version"),
            ("a hash in upper case", this_one.replace(other, other.upper()), "is not a SHA-256"),
            ("a version that is not numbers", this_one.replace(f'"version": "{now}"', '"version": "latest"'),
             "is not numbers"),
            ("not JSON", "{", "bucket.json: Expecting"),
        ]
        for what, text, problem in rows:
            with self.subTest(what):
                problems = check_manifests.committed_bucket_problems(self.write("bucket.json", text), self.written)
                if problem is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertTrue(any(re.search(problem, line) for line in problems),
                                    f"no problem matches {problem!r}: {problems}")


if __name__ == "__main__":
    unittest.main()
