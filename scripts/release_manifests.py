"""The winget and Scoop manifests for a release zip, made from the zip's
SHA-256 and the identity header, so that nobody copies a hash by hand.

release_zip.py writes them beside the zip:

    manifests/k/Kestrune/Kestrune/<version>/   the winget manifests, multi-file
        Kestrune.Kestrune.yaml                   version
        Kestrune.Kestrune.installer.yaml         installer: the zip, its portable exe
        Kestrune.Kestrune.locale.en-US.yaml      defaultLocale
        Kestrune.Kestrune.locale.ja-JP.yaml      locale
    kestrune.json                              the Scoop manifest, also kept in
                                               the repository as bucket/kestrune.json

The folder under manifests/ is the one a pull request to microsoft/winget-pkgs
adds. Every text is a function of the version and the digest: two builds of
one commit give the same bytes, as the zip does.
"""

import json
import os
import re

# Where the project is published: the manifests' downloads and pages point
# here. The repository is not pushed yet, so this is a placeholder; change it
# here (and in README.md's install lines) when it is. The release workflow
# refuses to publish from any other repository.
REPOSITORY_URL = "https://github.com/kestrune/kestrune"

# The winget-pkgs repository asks for 1.12.0 now (its pull-request checklist
# and its authoring notes); the client's newer 1.28.0 adds only fields this
# package does not use.
WINGET_MANIFEST_VERSION = "1.12.0"
# Publisher.Package: the publisher part stands for "The Kestrune Authors".
WINGET_PUBLISHER_ID = "Kestrune"
# English first: winget falls back to the default locale for every user whose
# language has no file of its own, and more of them read English than
# Japanese. Japanese users get the ja-JP file; both say the program starts in
# Japanese.
WINGET_DEFAULT_LOCALE = "en-US"
WINGET_OTHER_LOCALE = "ja-JP"
# The command either package manager puts on the PATH.
COMMAND_ALIAS = "kestrune"
LICENSE_ID = "MIT"
SCOOP_FILE = "kestrune.json"

DESCRIPTIONS = {
    "en-US": {
        "ShortDescription": "Copies the full path of a file, or of its folder, to the clipboard.",
        "Description": (
            "A small native Win32 program for Windows 7 SP1 to 11, 64-bit. Browse for a file or drop one on "
            "its window, or use Send To, a shortcut key or the command line, and the path goes to the "
            "clipboard. A path on a network drive can be copied as a UNC path, and paths for mail between "
            "< > and as links. The interface starts in Japanese; Alt+Space, \"English (G)\" switches it to "
            "English."
        ),
        "Tags": ["clipboard", "copy-path", "path", "send-to", "explorer", "unc", "japanese"],
    },
    "ja-JP": {
        "ShortDescription": "ファイルのフルパス、またはそのフォルダーのパスをクリップボードにコピーします。",
        "Description": (
            "Windows 7 SP1 ～ 11（64 ビット版）用の小さな Win32 プログラムです。ファイルを選ぶか"
            "ウィンドウへドロップするほか、「送る」メニュー、ショートカット キー、コマンドラインからも"
            "パスをコピーできます。ネットワークドライブ上のパスは UNC パスで、メール用には < > で囲んで"
            "リンクとしてもコピーできます。画面は日本語で、英語にも切り替えられます。"
        ),
        "Tags": ["クリップボード", "パス", "コピー", "送る", "エクスプローラー"],
    },
}


class ManifestError(Exception):
    pass


def release_names(version):
    """(folder inside the zip, the zip's name, its download URL) for a version."""
    folder = f"Kestrune-{version}"
    zip_name = f"{folder}-win-x64.zip"
    return folder, zip_name, f"{REPOSITORY_URL}/releases/download/v{version}/{zip_name}"


def publisher(identity):
    """The copyright holder, "The Kestrune Authors", from KESTRUNE_COMPANY_NAME."""
    holder = re.fullmatch(r"Copyright \([Cc]\) [0-9, -]+ (\S.*)", identity.get("COMPANY_NAME", ""))
    if not holder:
        raise ManifestError("identity header's KESTRUNE_COMPANY_NAME is not \"Copyright (C) <years> <holder>\"")
    return holder.group(1)


def product(identity):
    name = identity.get("PRODUCT_NAME", "")
    if not re.fullmatch(r"[A-Za-z0-9-]{1,32}", name):
        raise ManifestError(f"identity header's KESTRUNE_PRODUCT_NAME {name!r} cannot be a winget identifier's part")
    return name


def check_identity(identity):
    """Raises ManifestError when the identity cannot name the package."""
    product(identity)
    publisher(identity)


# --- YAML -------------------------------------------------------------------

def yaml_scalar(text):
    """Every string in single quotes: unquoted, YAML would read 1.31 or a
    hash of digits as a number, yes as true, and a colon as a mapping."""
    if not isinstance(text, str):
        raise ManifestError(f"only strings are written, not {text!r}")
    if re.search(r"[\x00-\x1f\x7f]", text):
        raise ManifestError(f"a control character cannot stand in a single-quoted YAML scalar: {text!r}")
    return "'" + text.replace("'", "''") + "'"


def yaml_lines(value, indent=0):
    """Block YAML for mappings and lists of strings and of mappings, a list
    under a key at the key's own indent, as winget-pkgs writes them."""
    pad = " " * indent
    lines = []
    if isinstance(value, dict):
        for key, item in value.items():
            if isinstance(item, dict):
                lines += [f"{pad}{key}:"] + yaml_lines(item, indent + 2)
            elif isinstance(item, list):
                lines += [f"{pad}{key}:"] + yaml_lines(item, indent)
            else:
                lines.append(f"{pad}{key}: {yaml_scalar(item)}")
    elif isinstance(value, list) and value:
        for item in value:
            if isinstance(item, dict) and item:
                inner = yaml_lines(item, indent + 2)
                lines += [f"{pad}- {inner[0].lstrip()}"] + inner[1:]
            else:
                lines.append(f"{pad}- {yaml_scalar(item)}")
    else:
        raise ManifestError(f"nothing to write for {value!r}")
    return lines


def yaml_document(manifest_type, fields):
    header = (f"# yaml-language-server: $schema=https://aka.ms/winget-manifest.{manifest_type}."
              f"{WINGET_MANIFEST_VERSION}.schema.json")
    body = dict(fields, ManifestType=manifest_type, ManifestVersion=WINGET_MANIFEST_VERSION)
    return "\n".join([header, ""] + yaml_lines(body)) + "\n"


# --- winget -------------------------------------------------------------------

def winget_manifests(identity, digest, exe_name):
    """{path under the release folder: text} of the four winget manifests."""
    version = identity["VERSION_TEXT"]
    package = product(identity)
    identifier = f"{WINGET_PUBLISHER_ID}.{package}"
    folder, _, url = release_names(version)
    common = {"PackageIdentifier": identifier, "PackageVersion": version}
    files = {
        f"{identifier}.yaml": yaml_document("version", dict(common, DefaultLocale=WINGET_DEFAULT_LOCALE)),
        f"{identifier}.installer.yaml": yaml_document("installer", dict(common, Installers=[{
            "Architecture": "x64",
            "InstallerType": "zip",
            "NestedInstallerType": "portable",
            "NestedInstallerFiles": [{
                "RelativeFilePath": f"{folder}\\{exe_name}",
                "PortableCommandAlias": COMMAND_ALIAS,
            }],
            "InstallerUrl": url,
            "InstallerSha256": digest.upper(),
        }])),
    }
    pages = {
        "PublisherUrl": REPOSITORY_URL,
        "PublisherSupportUrl": f"{REPOSITORY_URL}/issues",
        "PackageName": package,
        "PackageUrl": REPOSITORY_URL,
        "License": LICENSE_ID,
        "LicenseUrl": f"{REPOSITORY_URL}/blob/v{version}/LICENSE",
        "Copyright": identity["COMPANY_NAME"],
    }
    for locale, manifest_type in ((WINGET_DEFAULT_LOCALE, "defaultLocale"), (WINGET_OTHER_LOCALE, "locale")):
        texts = DESCRIPTIONS[locale]
        fields = dict(common, PackageLocale=locale, Publisher=publisher(identity))
        fields.update(pages)
        fields.update(ShortDescription=texts["ShortDescription"], Description=texts["Description"])
        if manifest_type == "defaultLocale":
            fields["Moniker"] = COMMAND_ALIAS  # the default locale's alone
        fields.update(Tags=texts["Tags"], ReleaseNotesUrl=f"{REPOSITORY_URL}/releases/tag/v{version}")
        files[f"{identifier}.locale.{locale}.yaml"] = yaml_document(manifest_type, fields)
    partition = f"manifests/{WINGET_PUBLISHER_ID[0].lower()}/{WINGET_PUBLISHER_ID}/{package}/{version}"
    return {f"{partition}/{name}": text for name, text in files.items()}


# --- Scoop --------------------------------------------------------------------

def scoop_manifest(identity, digest, exe_name):
    """bucket/kestrune.json: the zip, the command and a Start-menu shortcut,
    and how Scoop finds the next release and its hash (in SHA256SUMS)."""
    version = identity["VERSION_TEXT"]
    folder, _, url = release_names(version)
    folder_template, _, url_template = release_names("$version")
    manifest = {
        "version": version,
        "description": DESCRIPTIONS["en-US"]["ShortDescription"],
        "homepage": REPOSITORY_URL,
        "license": LICENSE_ID,
        "url": url,
        "hash": digest.lower(),
        "extract_dir": folder,
        "bin": [[exe_name, COMMAND_ALIAS]],
        "shortcuts": [[exe_name, product(identity)]],
        "checkver": {"github": REPOSITORY_URL},
        "autoupdate": {
            "url": url_template,
            "extract_dir": folder_template,
            "hash": {"url": "$baseurl/SHA256SUMS", "regex": "$sha256\\s+$basename"},
        },
    }
    return json.dumps(manifest, indent=4, ensure_ascii=False) + "\n"


def texts(identity, digest, exe_name):
    """{path under the release folder: text} of every manifest, in a fixed order."""
    result = dict(winget_manifests(identity, digest, exe_name))
    result[SCOOP_FILE] = scoop_manifest(identity, digest, exe_name)
    return result


def write(out_dir, identity, digest, exe_name, bucket_dir=None):
    """Writes every manifest under out_dir (and the Scoop one into bucket_dir
    when given); returns the paths written under out_dir."""
    def put(path, text):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as stream:
            stream.write(text)

    all_texts = texts(identity, digest, exe_name)
    written = []
    for relative, text in all_texts.items():
        written.append(os.path.join(out_dir, *relative.split("/")))
        put(written[-1], text)
    if bucket_dir:
        put(os.path.join(bucket_dir, SCOOP_FILE), all_texts[SCOOP_FILE])
    return written
