#!/usr/bin/env python3
"""Checks the winget and Scoop manifests written beside a release zip.

    check_manifests.py RELEASE_DIR [--identity src/app/identity.h] [--bucket bucket/kestrune.json]
                       [--committed-bucket bucket/kestrune.json]

Reads the zip itself, not what the packer meant to write: each manifest must
parse (YAML through PyYAML, duplicate keys refused; JSON), name the zip's
SHA-256 and the identity's version, point only at paths the zip holds, and
carry the fields its schema requires with the types it requires. The tables
below are written from the published schemas (winget's manifest schemas
1.12.0 in microsoft/winget-cli, Scoop's schema.json); a manifest naming a
ManifestVersion without a table here is refused until one is written.
--bucket also compares the repository's bucket file with the one written,
byte for byte, as a release's commit must have it; --committed-bucket checks
it as it may stand between releases (committed_bucket_problems).
Prints one line per problem; exits 1 when there is any.
"""

import argparse
import hashlib
import json
import os
import re
import sys
import zipfile

import yaml

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, os.pardir, os.pardir))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
sys.dont_write_bytecode = True
import release_zip  # noqa: E402  (the identity's reader, nothing of the manifests)

# --- winget -------------------------------------------------------------------

# A number 0-65535, as the schemas spell it.
_PART = r"(0|[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5])"
_ID_PART = r"[^.\s\\/:*?\"<>|\x01-\x1f]{1,32}"
_URL = re.compile(r"^[Hh][Tt][Tt][Pp][Ss]?://.+$")
_LOCALE = re.compile(r"^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$")
# Field: (pattern or None, shortest, longest), for every field the schemas
# bound that these manifests write.
WINGET_STRINGS = {
    "PackageIdentifier": (re.compile(rf"^{_ID_PART}(\.{_ID_PART}){{1,7}}$"), 1, 128),
    "PackageVersion": (re.compile(r"^[^\\/:*?\"<>|\x01-\x1f]+$"), 1, 128),
    "ManifestVersion": (re.compile(rf"^{_PART}(\.{_PART}){{2}}$"), 1, None),
    "DefaultLocale": (_LOCALE, 1, 20),
    "PackageLocale": (_LOCALE, 1, 20),
    "Publisher": (None, 2, 256),
    "PackageName": (None, 2, 256),
    "Author": (None, 2, 256),
    "License": (None, 3, 512),
    "Copyright": (None, 3, 512),
    "ShortDescription": (None, 3, 256),
    "Description": (None, 3, 10000),
    "Moniker": (None, 1, 40),
    "PublisherUrl": (_URL, 1, 2048),
    "PublisherSupportUrl": (_URL, 1, 2048),
    "PackageUrl": (_URL, 1, 2048),
    "LicenseUrl": (_URL, 1, 2048),
    "ReleaseNotesUrl": (_URL, 1, 2048),
    "InstallerUrl": (_URL, 1, 2048),
    "InstallerSha256": (re.compile(r"^[A-Fa-f0-9]{64}$"), 64, 64),
    "RelativeFilePath": (None, 1, 512),
    "PortableCommandAlias": (None, 1, 40),
}
# ManifestVersion -> ManifestType -> the fields that type requires.
WINGET_REQUIRED = {
    "1.12.0": {
        "version": ["PackageIdentifier", "PackageVersion", "DefaultLocale", "ManifestType", "ManifestVersion"],
        "installer": ["PackageIdentifier", "PackageVersion", "Installers", "ManifestType", "ManifestVersion"],
        "defaultLocale": ["PackageIdentifier", "PackageVersion", "PackageLocale", "Publisher", "PackageName",
                          "License", "ShortDescription", "ManifestType", "ManifestVersion"],
        "locale": ["PackageIdentifier", "PackageVersion", "PackageLocale", "ManifestType", "ManifestVersion"],
    },
}
WINGET_INSTALLER_REQUIRED = ["Architecture", "InstallerUrl", "InstallerSha256"]
WINGET_ARCHITECTURES = {"x86", "x64", "arm", "arm64", "neutral"}
WINGET_INSTALLER_TYPES = {"msix", "msi", "appx", "exe", "zip", "inno", "nullsoft", "wix", "burn", "pwa", "portable",
                          "font"}
WINGET_NESTED_TYPES = WINGET_INSTALLER_TYPES - {"zip", "pwa"}
WINGET_TAGS_MOST = 16

# --- Scoop --------------------------------------------------------------------

# schema.json has additionalProperties false at the top and in these objects.
SCOOP_KEYS = {"$schema", "_comment", "##", "architecture", "autoupdate", "bin", "persist", "checkver", "cookie",
              "depends", "description", "env_add_path", "env_set", "extract_dir", "extract_to", "hash", "homepage",
              "innosetup", "installer", "license", "notes", "post_install", "post_uninstall", "pre_install",
              "pre_uninstall", "psmodule", "shortcuts", "suggest", "uninstaller", "url", "version"}
SCOOP_AUTOUPDATE_KEYS = {"architecture", "bin", "env_add_path", "env_set", "extract_dir", "hash", "installer",
                         "license", "notes", "persist", "psmodule", "shortcuts", "url"}
SCOOP_CHECKVER_KEYS = {"github", "re", "regex", "url", "jp", "jsonpath", "xpath", "reverse", "replace", "useragent",
                       "script", "sourceforge"}
SCOOP_HASH_EXTRACTION_KEYS = {"find", "regex", "jp", "jsonpath", "xpath", "mode", "type", "url"}
# The schema requires the first three; a bucket's manifest gives the rest.
SCOOP_REQUIRED = ["version", "homepage", "license", "description", "url", "hash"]
SCOOP_VERSION = re.compile(r"^[\w.\-+]+$")
SCOOP_HASH = re.compile(r"^([a-fA-F0-9]{64}|(sha1|sha256|sha512|md5):([a-fA-F0-9]{32}|[a-fA-F0-9]{40}|"
                        r"[a-fA-F0-9]{64}|[a-fA-F0-9]{128}))$")


class StrictLoader(yaml.SafeLoader):
    """SafeLoader that refuses a key given twice, as winget does."""


def _mapping(loader, node):
    keys = set()
    for key_node, _ in node.value:
        key = loader.construct_object(key_node)
        if key in keys:
            raise yaml.constructor.ConstructorError(None, None, f"key {key!r} given twice", key_node.start_mark)
        keys.add(key)
    return loader.construct_mapping(node)


StrictLoader.add_constructor(yaml.resolver.BaseResolver.DEFAULT_MAPPING_TAG, _mapping)


def _json_object(pairs):
    keys = [key for key, _ in pairs]
    twice = sorted({key for key in keys if keys.count(key) > 1})
    if twice:
        raise ValueError(f"key {twice[0]!r} given twice")
    return dict(pairs)


def type_name(value):
    return type(value).__name__


class Release:
    """What the checks compare with: the zip in a release folder and the identity."""

    def __init__(self, folder, identity_path):
        zips = sorted(name for name in os.listdir(folder) if name.endswith(".zip"))
        if len(zips) != 1:
            raise ValueError(f"{folder} holds {len(zips)} zip files, not one")
        self.folder = folder
        self.zip_name = zips[0]
        with open(os.path.join(folder, self.zip_name), "rb") as stream:
            self.digest = hashlib.sha256(stream.read()).hexdigest()
        with zipfile.ZipFile(os.path.join(folder, self.zip_name)) as archive:
            self.entries = set(archive.namelist())
        tops = sorted({name.split("/", 1)[0] for name in self.entries})
        if len(tops) != 1 or tops[0] + "/" not in self.entries:
            raise ValueError(f"{self.zip_name} does not hold one folder: {tops}")
        self.top_folder = tops[0]
        with open(identity_path, encoding="utf-8") as stream:
            self.identity = release_zip.read_identity(stream.read())
        self.version = self.identity["VERSION_TEXT"]


def check_string(problems, where, field, value):
    if not isinstance(value, str):
        problems.append(f"{where}: {field} is a {type_name(value)} ({value!r}), not a string")
        return False
    pattern, shortest, longest = WINGET_STRINGS.get(field, (None, 0, None))
    if len(value) < shortest or (longest is not None and len(value) > longest):
        problems.append(f"{where}: {field} {value!r} is not {shortest} to {longest} characters long")
    elif pattern and not pattern.match(value):
        problems.append(f"{where}: {field} {value!r} does not match {pattern.pattern}")
    return True


def read_winget(problems, path):
    """(header line, mapping) of one manifest, or None after a problem."""
    with open(path, encoding="utf-8") as stream:
        text = stream.read()
    try:
        document = yaml.load(text, Loader=StrictLoader)  # noqa: S506  (a SafeLoader)
    except yaml.YAMLError as error:
        problems.append(f"{path}: not YAML as winget reads it: {error}")
        return None
    if not isinstance(document, dict):
        problems.append(f"{path}: not a mapping")
        return None
    return text.split("\n", 1)[0], document


def check_winget_document(problems, path, header, document):
    """The checks one file can make on its own; returns its ManifestType."""
    manifest_type, manifest_version = document.get("ManifestType"), document.get("ManifestVersion")
    if not isinstance(manifest_version, str) or manifest_version not in WINGET_REQUIRED:
        problems.append(f"{path}: no table here for ManifestVersion {manifest_version!r}; write one from its schema")
        return None
    required = WINGET_REQUIRED[manifest_version]
    if not isinstance(manifest_type, str) or manifest_type not in required:
        problems.append(f"{path}: ManifestType {manifest_type!r} is none of {', '.join(required)}")
        return None
    # winget validate compares the header's URL with the schema's $id, in any case.
    expected = (f"# yaml-language-server: $schema=https://aka.ms/winget-manifest.{manifest_type}."
                f"{manifest_version}.schema.json")
    if header.lower() != expected.lower():
        problems.append(f"{path}: first line {header!r} is not {expected!r}")
    for field in required[manifest_type]:
        if field not in document:
            problems.append(f"{path}: {manifest_type} manifest {manifest_version} lacks {field}")
    for field, value in document.items():
        if field in WINGET_STRINGS or field == "ManifestType":
            check_string(problems, path, field, value)
        elif field == "Tags":
            if not isinstance(value, list) or len(value) > WINGET_TAGS_MOST:
                problems.append(f"{path}: Tags is not a list of at most {WINGET_TAGS_MOST}")
            elif len(set(map(str, value))) != len(value) or not all(isinstance(tag, str) and 1 <= len(tag) <= 40
                                                                    for tag in value):
                problems.append(f"{path}: Tags are not unique strings of 1 to 40 characters: {value!r}")
    return manifest_type


def check_installer(problems, path, document, release, folder):
    installers = document.get("Installers")
    if not isinstance(installers, list) or not installers:
        problems.append(f"{path}: Installers is not a list of at least one installer")
        return None
    urls = []
    for index, installer in enumerate(installers):
        where = f"{path}: Installers[{index}]"
        if not isinstance(installer, dict):
            problems.append(f"{where} is a {type_name(installer)}, not a mapping")
            continue
        for field in WINGET_INSTALLER_REQUIRED:
            if field not in installer:
                problems.append(f"{where} lacks {field}")

        def effective(field):  # an installer's own value, else the root's
            return installer.get(field, document.get(field))

        architecture = installer.get("Architecture")
        if not isinstance(architecture, str) or architecture not in WINGET_ARCHITECTURES:
            problems.append(f"{where}: Architecture {architecture!r} is none of {sorted(WINGET_ARCHITECTURES)}")
        elif architecture != "x64":
            problems.append(f"{where}: Architecture {architecture!r}, but the zip is the x64 build")
        sha = installer.get("InstallerSha256")
        if check_string(problems, where, "InstallerSha256", sha) and sha.lower() != release.digest:
            problems.append(f"{where}: InstallerSha256 {sha} is not the zip's {release.digest.upper()}")
        url = installer.get("InstallerUrl")
        if check_string(problems, where, "InstallerUrl", url):
            urls.append(url)
            if not re.fullmatch(rf"https://github\.com/[^/]+/[^/]+/releases/download/v{re.escape(release.version)}/"
                                rf"{re.escape(release.zip_name)}", url):
                problems.append(f"{where}: InstallerUrl {url} is not the release v{release.version}'s "
                                f"{release.zip_name}")
        for field, allowed, wanted in (("InstallerType", WINGET_INSTALLER_TYPES, "zip"),
                                       ("NestedInstallerType", WINGET_NESTED_TYPES, "portable")):
            value = effective(field)
            if not isinstance(value, str) or value not in allowed:
                problems.append(f"{where}: {field} {value!r} is none of {sorted(allowed)}")
            elif value != wanted:
                problems.append(f"{where}: {field} {value!r}, but the zip holds a portable exe ({wanted!r})")
        nested = effective("NestedInstallerFiles")
        if not isinstance(nested, list) or not nested:
            problems.append(f"{where}: NestedInstallerFiles is not a list of the zip's files")
            continue
        for number, entry in enumerate(nested):
            place = f"{where}: NestedInstallerFiles[{number}]"
            if not isinstance(entry, dict) or "RelativeFilePath" not in entry:
                problems.append(f"{place} is not a mapping with a RelativeFilePath")
                continue
            relative = entry["RelativeFilePath"]
            if check_string(problems, place, "RelativeFilePath", relative):
                if relative.replace("\\", "/") not in release.entries:
                    problems.append(f"{place}: {relative} is not in {release.zip_name}")
                elif not relative.startswith(f"{folder}\\"):
                    problems.append(f"{place}: {relative} is not inside {folder}\\")
            if "PortableCommandAlias" not in entry:
                problems.append(f"{place} gives no PortableCommandAlias: the exe would have no command")
            else:
                check_string(problems, place, "PortableCommandAlias", entry["PortableCommandAlias"])
    return urls[0] if urls else None


def check_winget(problems, release):
    """Returns the installer's URL (for the Scoop manifest to agree with)."""
    root = os.path.join(release.folder, "manifests")
    paths = sorted(os.path.join(top, name) for top, _, names in os.walk(root) for name in names)
    if not paths:
        problems.append(f"{root}: no winget manifest")
        return None
    documents = {}
    for path in paths:
        read = read_winget(problems, path)
        if read:
            manifest_type = check_winget_document(problems, path, *read)
            if manifest_type:
                documents[path] = (manifest_type, read[1])
    if len(documents) != len(paths):
        return None
    by_type = {}
    for path, (manifest_type, document) in documents.items():
        by_type.setdefault(manifest_type, []).append((path, document))
    counts = [len(by_type.get(manifest_type, [])) for manifest_type in ("version", "installer", "defaultLocale")]
    if counts != [1, 1, 1]:
        problems.append(f"{root}: {counts} version, installer and defaultLocale manifests, not one of each")
        return None
    identifier = by_type["version"][0][1]["PackageIdentifier"]
    publisher_part, _, package_part = identifier.partition(".")
    folder = os.path.join(root, publisher_part[0].lower(), publisher_part, package_part, release.version)
    names = {"version": f"{identifier}.yaml", "installer": f"{identifier}.installer.yaml"}
    for path, (manifest_type, document) in documents.items():
        for field, expected in (("PackageIdentifier", identifier), ("PackageVersion", release.version),
                                ("ManifestVersion", by_type["version"][0][1]["ManifestVersion"])):
            if document.get(field) != expected:
                problems.append(f"{path}: {field} {document.get(field)!r} is not {expected!r}")
        name = names.get(manifest_type, f"{identifier}.locale.{document.get('PackageLocale')}.yaml")
        if path != os.path.join(folder, name):
            problems.append(f"{path}: a {manifest_type} manifest of {identifier} {release.version} belongs in "
                            f"{os.path.join(folder, name)}")
    default_locale = by_type["defaultLocale"][0][1].get("PackageLocale")
    if by_type["version"][0][1].get("DefaultLocale") != default_locale:
        problems.append(f"{root}: DefaultLocale {by_type['version'][0][1].get('DefaultLocale')!r} is not the "
                        f"defaultLocale manifest's {default_locale!r}")
    locales = [document.get("PackageLocale") for _, document in by_type.get("locale", [])]
    if default_locale in locales or len(set(locales)) != len(locales):
        problems.append(f"{root}: a locale given twice: {default_locale!r} and {locales!r}")
    return check_installer(problems, *by_type["installer"][0], release, release.top_folder)


def scoop_paths(problems, field, value):
    """The paths a bin or shortcuts value names (the first of each entry)."""
    if isinstance(value, str):
        return [value]
    if not isinstance(value, list) or not value:
        problems.append(f"kestrune.json: {field} is a {type_name(value)}, not a path or a list")
        return []
    paths = []
    for entry in value:
        if isinstance(entry, str):
            paths.append(entry)
        elif isinstance(entry, list) and entry and all(isinstance(part, str) for part in entry):
            paths.append(entry[0])
        else:
            problems.append(f"kestrune.json: {field} entry {entry!r} is not a path or a list of strings")
    return paths


def scoop_problems(release, installer_url):
    """Every problem of the Scoop manifest; its checks of values run only
    once its keys and their types are right."""
    problems = []
    path = os.path.join(release.folder, "kestrune.json")
    try:
        with open(path, encoding="utf-8") as stream:
            manifest = json.load(stream, object_pairs_hook=_json_object)
    except (OSError, ValueError) as error:
        problems.append(f"{path}: not JSON as Scoop reads it: {error}")
        return problems
    if not isinstance(manifest, dict):
        problems.append(f"{path}: not an object")
        return problems
    for where, value, keys in (("", manifest, SCOOP_KEYS),
                               ("autoupdate.", manifest.get("autoupdate"), SCOOP_AUTOUPDATE_KEYS),
                               ("checkver.", manifest.get("checkver"), SCOOP_CHECKVER_KEYS),
                               ("autoupdate.hash.", (manifest.get("autoupdate") or {}).get("hash"),
                                SCOOP_HASH_EXTRACTION_KEYS)):
        if isinstance(value, dict):
            for key in sorted(set(value) - keys):
                problems.append(f"{path}: {where}{key} is not a key the schema allows")
    for key in SCOOP_REQUIRED + ["extract_dir", "bin", "shortcuts", "checkver", "autoupdate"]:
        if key not in manifest:
            problems.append(f"{path}: lacks {key}")
    for key in ("version", "homepage", "description", "url", "hash", "extract_dir"):
        if key in manifest and not isinstance(manifest[key], str):
            problems.append(f"{path}: {key} is a {type_name(manifest[key])} ({manifest[key]!r}), not a string")
    license_value = manifest.get("license")
    if not isinstance(license_value, str) and not (isinstance(license_value, dict) and set(license_value) <= {
            "identifier", "url"} and isinstance(license_value.get("identifier"), str)):
        problems.append(f"{path}: license {license_value!r} is neither an identifier nor {{identifier, url}}")
    if problems:
        return problems
    version, url, extract_dir = manifest["version"], manifest["url"], manifest["extract_dir"]
    if not SCOOP_VERSION.match(version):
        problems.append(f"{path}: version {version!r} does not match {SCOOP_VERSION.pattern}")
    if version != release.version:
        problems.append(f"{path}: version {version!r} is not the identity's {release.version!r}")
    if not SCOOP_HASH.match(manifest["hash"]):
        problems.append(f"{path}: hash {manifest['hash']!r} does not match {SCOOP_HASH.pattern}")
    elif manifest["hash"].lower().removeprefix("sha256:") != release.digest:
        problems.append(f"{path}: hash {manifest['hash']} is not the zip's {release.digest}")
    if url != installer_url:
        problems.append(f"{path}: url {url} is not the winget installer's {installer_url}")
    if "$" in url or not _URL.match(url):
        problems.append(f"{path}: url {url!r} is not a plain http(s) URL")
    if extract_dir + "/" not in release.entries:
        problems.append(f"{path}: extract_dir {extract_dir!r} is not a folder in {release.zip_name}")
    elif extract_dir != release.top_folder:
        problems.append(f"{path}: extract_dir {extract_dir!r} is not the zip's one folder {release.top_folder!r}")
    for field in ("bin", "shortcuts"):
        for relative in scoop_paths(problems, field, manifest[field]):
            if f"{extract_dir}/{relative.replace(chr(92), '/')}" not in release.entries:
                problems.append(f"{path}: {field} {relative!r} is not in {release.zip_name} under {extract_dir}/")
    shortcuts = manifest["shortcuts"]
    if not isinstance(shortcuts, list) or not all(isinstance(entry, list) and 2 <= len(entry) <= 4
                                                  for entry in shortcuts):
        problems.append(f"{path}: shortcuts is not a list of [exe, name] lists")
    homepage = manifest["homepage"]
    if not url.startswith(homepage + "/releases/download/"):
        problems.append(f"{path}: url {url} is not a release download of homepage {homepage}")
    checkver = manifest["checkver"]
    if not isinstance(checkver, dict) or checkver.get("github") != homepage:
        problems.append(f"{path}: checkver {checkver!r} does not look up the releases of {homepage}")
    autoupdate = manifest["autoupdate"]
    if not isinstance(autoupdate, dict) or not isinstance(autoupdate.get("url"), str):
        problems.append(f"{path}: autoupdate has no url")
        return problems
    for key, now in (("url", url), ("extract_dir", extract_dir)):
        template = autoupdate.get(key)
        if not isinstance(template, str) or "$version" not in template or template.replace("$version", version) != now:
            problems.append(f"{path}: autoupdate.{key} {template!r} with $version {version} is not {key} {now!r}")
    hash_from = autoupdate.get("hash")
    if not isinstance(hash_from, dict) or not isinstance(hash_from.get("url"), str) \
            or not hash_from["url"].endswith("/SHA256SUMS"):
        problems.append(f"{path}: autoupdate.hash {hash_from!r} does not read the release's SHA256SUMS")
    return problems


def check(folder, identity_path, bucket=None):
    """Every problem found in the manifests beside the zip in folder."""
    problems = []
    try:
        release = Release(folder, identity_path)
    except (OSError, ValueError, zipfile.BadZipFile, release_zip.PackageError) as error:
        return [f"{folder}: {error}"]
    sums_path = os.path.join(folder, "SHA256SUMS")
    try:
        with open(sums_path, encoding="ascii") as stream:
            sums = stream.read()
    except (OSError, UnicodeDecodeError):
        sums = None
    if sums != f"{release.digest}  {release.zip_name}\n":
        problems.append(f"{sums_path} does not give the zip's digest")
    installer_url = check_winget(problems, release)
    problems += scoop_problems(release, installer_url)
    if bucket is not None:
        written = os.path.join(folder, "kestrune.json")
        with open(bucket, "rb") as committed, open(written, "rb") as fresh:
            if committed.read() != fresh.read():
                problems.append(f"{bucket} is not the {written} the packer just wrote: run bash scripts/package.sh --bucket "
                                f"on the Debian release the published zip is built on, commit {bucket} on its own, "
                                f"and tag that commit")
    return problems


def _version_key(text):
    if not isinstance(text, str) or not re.fullmatch(r"[0-9]+(\.[0-9]+)*", text):
        return None
    return tuple(int(part) for part in text.split("."))


def committed_bucket_problems(bucket, written):
    """What is wrong with the repository's bucket file (bucket), against the
    Scoop manifest the packer just wrote for this commit (written).

    Scoop reads the bucket from the repository's default branch, so between
    releases it must name a release that is there to download: the last one
    published, whose version may be older than the identity's, or, on the
    commit a release is tagged on, this one. It never names a later version.
    Naming the identity's version, it must be what the packer writes but for
    the hash, which is that of the zip of the commit it was written on; every
    change to the program changes the zip. Naming an older version, its
    download and folder must be that version's; the rest it keeps from when
    it was written."""
    try:
        with open(bucket, encoding="utf-8") as stream:
            committed = json.load(stream, object_pairs_hook=_json_object)
        with open(written, encoding="utf-8") as stream:
            fresh = json.load(stream, object_pairs_hook=_json_object)
    except (OSError, UnicodeDecodeError, ValueError) as error:
        return [f"{bucket}: {error}"]
    if not isinstance(committed, dict):
        return [f"{bucket}: not a JSON object"]
    rerun = f"run bash scripts/package.sh --bucket and commit {bucket} on its own"
    version, now = committed.get("version"), fresh["version"]
    key = _version_key(version)
    if key is None:
        return [f"{bucket}: version {version!r} is not numbers with dots"]
    problems = []
    digest = committed.get("hash")
    if not isinstance(digest, str) or not re.fullmatch(r"[0-9a-f]{64}", digest):
        problems.append(f"{bucket}: hash {digest!r} is not a SHA-256 in lower-case hex")
    if key > _version_key(now):
        problems.append(f"{bucket} names version {version}, later than {now} of the identity header")
    elif key == _version_key(now):
        if {k: v for k, v in committed.items() if k != "hash"} != {k: v for k, v in fresh.items() if k != "hash"}:
            problems.append(f"{bucket} names version {version} otherwise than the packer writes it: {rerun}")
    else:
        for field in ("url", "extract_dir"):
            expected = fresh[field].replace(now, version)
            if committed.get(field) != expected:
                problems.append(f"{bucket}: {field} {committed.get(field)!r} is not version {version}'s {expected!r}")
    return problems


def main(argv):
    parser = argparse.ArgumentParser(description="Check the manifests beside a release zip.")
    parser.add_argument("folder", help="the release folder, e.g. build/release")
    parser.add_argument("--identity", default=os.path.join(ROOT, "src", "app", "identity.h"))
    parser.add_argument("--bucket", help="the repository's bucket/kestrune.json, to equal the one written")
    parser.add_argument("--committed-bucket", help="the repository's bucket/kestrune.json, as it may stand between "
                                                   "releases")
    args = parser.parse_args(argv)
    problems = check(args.folder, args.identity, args.bucket)
    if args.committed_bucket is not None:
        problems += committed_bucket_problems(args.committed_bucket, os.path.join(args.folder, "kestrune.json"))
    for problem in problems:
        print(problem)
    if not problems:
        print(f"manifests in {args.folder}: winget and Scoop agree with the zip and the identity")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
