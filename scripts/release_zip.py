#!/usr/bin/env python3
"""Packs a built KESTRUNE.EXE into the release zip for Windows users.

    release_zip.py --identity src/app/identity.h --exe KESTRUNE.EXE \
        --license LICENSE --readme package/README.txt \
        --readme-en package/README-en.txt --epoch SECONDS --out DIR \
        [--bucket BUCKET_DIR]

Writes DIR/Kestrune-<version>-win-x64.zip, holding one folder
Kestrune-<version>/ with KESTRUNE.EXE, LICENSE.txt, README.txt and
README-en.txt, DIR/SHA256SUMS for it, and beside them the winget and Scoop
manifests made from its digest (release_manifests.py): DIR/manifests/... and
DIR/kestrune.json, which --bucket BUCKET_DIR also writes into BUCKET_DIR. The
version and the contact address come from the identity header, which the
program's version data is built from too.

The same inputs give the same bytes: entries in a fixed order, every time
stamp taken from --epoch (a commit's time, see package.sh), fixed
permissions, no extra fields. The texts are converted for Notepad on any
Windows: CR LF line ends, and both readmes in UTF-8 with a byte-order mark
(README.txt is Japanese; README-en.txt quotes the Japanese captions a user
meets before switching the interface to English).
"""

import argparse
import hashlib
import os
import re
import sys
import time
import zipfile

sys.dont_write_bytecode = True  # no __pycache__ beside the scripts
import release_manifests  # noqa: E402

EXE_NAME = "KESTRUNE.EXE"
PLACEHOLDER = re.compile(r"@([A-Z_]+)@")
# Each readme's name in the zip and the heading of its history, which must
# have an entry for the version it ships with.
README_JA = ("README.txt", "■ 履歴")
README_EN = ("README-en.txt", "History")
# Zip time stamps start in 1980; a commit cannot be older in practice, but a
# clamped time keeps an odd clock from making a broken archive.
ZIP_EPOCH = (1980, 1, 1, 0, 0, 0)


class PackageError(Exception):
    pass


def read_identity(header_text):
    """The identity's #define strings and numbers, by name without KESTRUNE_."""
    values = {}
    for name, value in re.findall(r'^\s*#define\s+KESTRUNE_(\w+)\s+(".*?"|\d+)\s*$', header_text, re.M):
        values[name] = value.strip('"')
    for name in ("VERSION_TEXT", "CONTACT_ADDRESS"):
        if name not in values:
            raise PackageError(f"identity header defines no KESTRUNE_{name}")
    parts = [values.get(f"VERSION_{part}") for part in ("MAJOR", "MINOR", "BUILD", "REVISION")]
    if None in parts or ".".join(parts) != values["VERSION_TEXT"]:
        raise PackageError(f"KESTRUNE_VERSION_TEXT {values['VERSION_TEXT']} does not match the version numbers "
                           f"{'.'.join(p or '?' for p in parts)}")
    return values


def windows_text(text, byte_order_mark):
    """UTF-8 bytes with CR LF line ends (and a BOM when asked)."""
    lines = text.replace("\r\n", "\n").replace("\r", "\n").split("\n")
    body = "\r\n".join(lines)
    return (("\ufeff" if byte_order_mark else "") + body).encode("utf-8")


def readme_text(template, identity, readme=README_JA):
    """A readme with the identity's values in place of @VERSION@ and
    @CONTACT_ADDRESS@; its history, under a line that is its heading alone,
    must tell of the version it ships with. `readme`: (name, heading)."""
    name, heading = readme
    values = {"VERSION": identity["VERSION_TEXT"], "CONTACT_ADDRESS": identity["CONTACT_ADDRESS"]}
    unknown = sorted(set(PLACEHOLDER.findall(template)) - set(values))
    if unknown:
        raise PackageError(f"{name} has unknown placeholders: {', '.join('@' + u + '@' for u in unknown)}")
    # The heading on a line of its own, so that a mention of the word in the
    # text (or of README.txt's heading in another readme) is not taken for it.
    history = re.split(rf"^{re.escape(heading)}[ \t\r]*$", template, maxsplit=1, flags=re.M)
    if len(history) != 2 or not re.search(rf"^{re.escape(values['VERSION'])}\b", history[1], re.M):
        raise PackageError(f"{name}'s history ({heading}) has no entry for {values['VERSION']}")
    return PLACEHOLDER.sub(lambda match: values[match.group(1)], template)


def zip_time(epoch):
    stamp = time.gmtime(epoch)[:6]
    return max(stamp, ZIP_EPOCH)


def write_zip(path, folder, files, epoch):
    """`files`: (name, bytes, executable) in the order they are stored."""
    def entry(name, mode, attributes):
        info = zipfile.ZipInfo(name, date_time=zip_time(epoch))
        info.create_system = 3  # Unix, so that unzip on Linux sets the modes below
        info.external_attr = (mode << 16) | attributes
        info.compress_type = zipfile.ZIP_DEFLATED
        return info

    temporary = path + ".tmp"
    with zipfile.ZipFile(temporary, "w") as archive:
        folder_entry = entry(folder + "/", 0o40755, 0x10)  # 0x10: the MS-DOS directory bit
        folder_entry.compress_type = zipfile.ZIP_STORED
        archive.writestr(folder_entry, b"")
        for name, data, executable in files:
            archive.writestr(entry(f"{folder}/{name}", 0o100755 if executable else 0o100644, 0), data,
                             compresslevel=9)
    os.replace(temporary, path)


def package(identity_path, exe_path, license_path, readme_path, readme_en_path, epoch, out_dir, bucket_dir=None):
    with open(identity_path, encoding="utf-8") as stream:
        identity = read_identity(stream.read())
    with open(readme_path, encoding="utf-8") as stream:
        readme = readme_text(stream.read(), identity, README_JA)
    with open(readme_en_path, encoding="utf-8") as stream:
        readme_en = readme_text(stream.read(), identity, README_EN)
    with open(license_path, encoding="utf-8") as stream:
        license_text = stream.read()
    with open(exe_path, "rb") as stream:
        exe = stream.read()

    release_manifests.check_identity(identity)  # before anything is written
    folder, zip_name, _ = release_manifests.release_names(identity["VERSION_TEXT"])
    os.makedirs(out_dir, exist_ok=True)
    zip_path = os.path.join(out_dir, zip_name)
    write_zip(zip_path, folder, [
        (EXE_NAME, exe, True),
        ("LICENSE.txt", windows_text(license_text, byte_order_mark=False), False),
        (README_JA[0], windows_text(readme, byte_order_mark=True), False),
        (README_EN[0], windows_text(readme_en, byte_order_mark=True), False),
    ], epoch)
    with open(zip_path, "rb") as stream:
        digest = hashlib.sha256(stream.read()).hexdigest()
    # The format of sha256sum, so that `sha256sum -c SHA256SUMS` checks it.
    with open(os.path.join(out_dir, "SHA256SUMS"), "w", encoding="ascii", newline="\n") as stream:
        stream.write(f"{digest}  {zip_name}\n")
    release_manifests.write(out_dir, identity, digest, EXE_NAME, bucket_dir)
    return zip_path


def main(argv):
    parser = argparse.ArgumentParser(description="Pack KESTRUNE.EXE into the release zip.")
    parser.add_argument("--identity", required=True)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--license", required=True)
    parser.add_argument("--readme", required=True, help="the Japanese readme, README.txt in the zip")
    parser.add_argument("--readme-en", required=True, help="the English readme, README-en.txt in the zip")
    parser.add_argument("--epoch", required=True, type=int, help="time stamp of every entry, in seconds since 1970")
    parser.add_argument("--out", required=True)
    parser.add_argument("--bucket", help="a folder to write the Scoop manifest into as well (the repository's bucket/)")
    args = parser.parse_args(argv)
    try:
        print(package(args.identity, args.exe, args.license, args.readme, args.readme_en, args.epoch,
                      args.out, args.bucket))
    except (PackageError, release_manifests.ManifestError, OSError) as error:
        print(f"release_zip.py: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
