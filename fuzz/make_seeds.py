#!/usr/bin/env python3
"""Writes the seed corpus under fuzz/corpus/<target>/ in the byte layout each
target reads: UTF-16LE code units for texts, a leading mode byte where the
target has modes. Run it again after changing a target's layout."""
import math
import pathlib
import shutil
import struct

HERE = pathlib.Path(__file__).resolve().parent
CORPUS = HERE / "corpus"


def u16(text):
    return text.encode("utf-16-le")


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def path_split():
    for name, path in [
        ("worked-system-foo", "c:\\windows\\system\\foo.txt"),
        ("worked-command-com", "A:\\COMMAND.COM"),
        ("dotted-folder", "D:\\OLD.V1\\DATA.TAR.GZ"),
        ("folder-only", "C:\\WINDOWS\\"),
        ("unc", "\\\\server\\share\\a.txt"),
        ("japanese-surrogate", "c:\\日本\\ファイル\U0002000B.ｔｘｔ"),
        ("drive-no-backslash", "c:a.txt"),
        ("latin-greek-cyrillic", "e:\\àÿāς\\жё.Txt"),
        # A "\\" as the drive's letter: the full path has to add one.
        ("backslash-as-drive", "\\:a"),
        # Reported fault: dotless ı upper-cased to İ, the capital of dotted i.
        ("fault-dotless-i", "c:\\ı.txt"),
    ]:
        write("path_split", name, u16(path))


def switch_parse():
    for name, tail in [
        ("help-example", "/pe a:\\command.com"),
        ("no-slash", "c:\\x\\y.txt"),
        ("slash-in-group", "/P/E c:\\a"),
        ("text-before-slash", "word /P c:\\a"),
        ("conflict", "/fp c:\\a"),
        ("spaces-kept", "/e   c:\\a b"),
        ("group-only", "/pe"),
        ("full-width", "/ｐｅ c:\\a"),
        ("send-to-quoted", '/fe "C:\\Program Files\\Sub Dir\\x y.txt"'),
        ("several-names", '/pe "C:\\a b\\x.txt" C:\\b\\y.txt \\\\srv\\share\\z.txt'),
        ("unclosed-quote", '/f "C:\\a b\\x.txt'),
        # Send To with arguments that end in a blank: a second blank, here a
        # tab too, before the name.
        ("blanks-before-name", "/pe \t \\\\srv\\share\\a b.txt C:\\b.txt"),
        # The keyboard route: the selection's names, with a file text S leaves unused.
        ("selection", "/pesum C:\\a b\\x.txt"),
        # Slashes as Windows reads them: inside a name, a name from the root,
        # help, and a second group written apart.
        ("slashes-in-name", "C:/Users/Public/Documents/report.txt"),
        ("root-name", "/tmp/a.txt"),
        ("help", "/?"),
        ("groups-apart", "/p /e report.txt"),
        # WSL's shares keep their case.
        ("wsl-share", "/fem //wsl$/Ubuntu/home/Me/Notes.md"),
        # Quotes as scripts write them: backslashes before a closing quote,
        # text glued to it, help in quotes, a group after a name.
        ("backslashes-before-quote", '/fe "C:\\My Dir\\\\" "D:\\"'),
        ("glued-to-quote", '/fe "C:\\a b".txt'),
        ("quoted-help", '"/?"'),
        ("group-after-name", "/fe C:\\a.txt /e"),
        # Reported fault of the oracle: a dotless ı upper-cased is the "I" of
        # a drive "I:", but the names are cut from the tail as written.
        ("fault-dotless-i-drive", "r ı:"),
        # The names alone, as the third Send To item copies them.
        ("file-names", '/ben "C:\\a b\\x.txt" D:\\y.txt'),
    ]:
        write("switch_parse", name, u16(tail))


def network_form():
    # The name, then (device, connection) pairs that the drive letters take
    # in turn, all split at U+0000.
    for name, pieces in [
        ("mapped", ["X:\\営業\\見積.xlsx", "", "\\\\filesrv\\share"]),
        ("long-form", ["\\\\?\\X:\\a.txt", "", "\\\\filesrv\\share\\"]),
        ("subst-chain", ["S:\\a.txt", "\\??\\T:\\dir", "", "\\??\\UNC\\srv\\sh\\x", ""]),
        ("subst-loop", ["A:\\a.txt", "\\??\\B:\\b", ""]),
        ("not-a-share", ["Q:\\a.txt", "\\Device\\HarddiskVolume3", "Q:\\"]),
    ]:
        write("network_form", name, u16("\0".join(pieces)))


def html_link():
    # The copied text, CR LF between lines; lone surrogates written as they
    # are, which no Python text can hold.
    for name, text in [
        ("mail-two-lines", "<C:\\資料\\見積 2026.xlsx>\r\n<\\\\filesrv\\share\\a#1.txt>"),
        ("long-names", "<\\\\?\\UNC\\srv\\sh\\100%.txt>\r\n<\\\\?\\C:\\x>\r\n\\\\?\\unc\\srv"),
        ("not-paths", 'see & <read> "this"\r\n\r\nC:a.txt\r\n\\\\srv\r\n\\\\.\\X:\\a'),
        ("escapes", "C:\\{a}^b`c[d]\t \"x\"<y>|?#%&'/e.txt\r\n\\\\a:b@c/d\\share"),
        ("drive-alone", "<C:>\r\nc:\\\r\n\\\\?\\D:\r\n\\\\FILESRV\\SHARE"),
    ]:
        write("html_link", name, u16(text))
    write("html_link", "zero-and-half-pair", u16("<C:\\a") + b"\x00\x00" + u16("b ") + b"\x00\xdc" + u16(">\r\nC:\\") +
          b"\x40\xd8\x0b\xdc")


def number_text():
    for name, text in [
        ("1e39", "1e39"),
        ("position", "  7.5e2"),
        ("negative", "-555"),
        ("underflow", "1e-400"),
        ("overflow-digits", "9" * 400),
        ("hex-is-zero", "0x10"),
        ("point-then-exponent", "5.e3"),
    ]:
        write("number_text", "read-" + name, b"\x00" + u16(text))
    # Built field by field: no blanks, "-", 3 digits, a point with 2 digits,
    # "e", "+", 2 digits, then trailing text.
    built = bytes([1, 0, 2, 3, 1, 2, 3, 1, 2, 5, 0, 1, 1, 2, 2, 3]) + u16("px")
    write("number_text", "built-negative-exponent", built)
    for name, value in [("third-of-1395", 1395.0 / 3), ("tenth", 0.1), ("near-max", 3.0e38),
                        ("denormal", 1.0e-45), ("whole", 16777216.0)]:
        write("number_text", "print-" + name, b"\x02" + struct.pack("<f", value))
    # The one float whose correctly rounded text needs a decimal more than
    # the fewest that read back: 36 decimals read back only rounded up.
    write("number_text", "print-two-to-minus-96", b"\x02" + struct.pack("<f", 2.0 ** -96))
    write("number_text", "double-tenth", b"\x03" + struct.pack("<d", 0.1) + bytes([17]))


def sixteenths(value):
    n = int(value * 16)
    return struct.pack("<I", n)[:3]


TYPICAL = [480, 480, 1620, 180, 2850, 720, 660, 180, 3000, 360, 1215, 375, 1215, 375, 90, 405]


def about_layout():
    write("about_layout", "typical", b"\x00" + b"".join(sixteenths(v) for v in TYPICAL))
    fractions = list(TYPICAL)
    fractions[3] = 181.5   # a row top that rounds a half
    fractions[7] = 180.5
    fractions[6] = 661.5   # a right edge that rounds a half
    write("about_layout", "half-twips", b"\x00" + b"".join(sixteenths(v) for v in fractions))
    # Absurd: every field chosen by a selector byte; 0 picks NaN, 1 infinity.
    absurd = b"".join((b"\x00\x00" if i == 3 else b"\x00\x01" if i == 8 else b"\x01" + sixteenths(v))
                      for i, v in enumerate(TYPICAL))
    write("about_layout", "absurd", b"\x01" + absurd)

    def quarters_position(v):
        return struct.pack("<I", int(v * 4 + 8388608))[:3]

    def quarters_size(v):
        return struct.pack("<I", int(v * 4))[:3]

    # The monitor 19200 x 14400 at 0, 0 with a 600 twips taskbar at its bottom
    # (side 1); the raw floats give the monitor, then its work area.
    centre = (quarters_position(1395) + quarters_position(2310) + quarters_size(9000) + quarters_size(1600)
              + quarters_size(4680) + quarters_size(3340) + quarters_position(0) + quarters_position(0)
              + quarters_size(19200) + quarters_size(14400) + b"\x01" + quarters_size(600))
    raw = struct.pack("<14f", 17000, 13000, 9000, 1600, 20000, 15000, 0, 0, 19200, 14400, 0, 0, 19200, 13800)
    write("about_layout", "centre-then-larger-than-screen", b"\x02" + centre + raw)
    # ROUND_TWIPS(2.5), then -5 / 2: a negative half; VERSION_TEXT(1, 31), REVISION_TEXT(17).
    round_and_version = b"\x03" + struct.pack("<dqBHHH", 2.5, -5, 1, 1, 31, 17)
    write("about_layout", "round-half-and-version", round_and_version)


class Writer:
    """The block layout of the unit test's writer."""

    def __init__(self):
        self.bytes = bytearray()

    def word(self, w):
        self.bytes += struct.pack("<H", w & 0xFFFF)

    def dword(self, d):
        self.bytes += struct.pack("<I", d & 0xFFFFFFFF)

    def align(self):
        while len(self.bytes) % 4:
            self.bytes.append(0)

    def begin(self, key, value_length, text):
        start = len(self.bytes)
        self.word(0)
        self.word(value_length)
        self.word(1 if text else 0)
        self.bytes += u16(key) + b"\x00\x00"
        self.align()
        return start

    def end(self, start):
        struct.pack_into("<H", self.bytes, start, len(self.bytes) - start)
        self.align()

    def string(self, key, value):
        start = self.begin(key, len(value) + 1, True)
        self.bytes += u16(value) + b"\x00\x00"
        self.end(start)


def sample_resource():
    w = Writer()
    root = w.begin("VS_VERSION_INFO", 52, False)
    for d in [0xFEEF04BD, 0x00010000, (1 << 16) | 31, 17] + [0] * 9:
        w.dword(d)
    info = w.begin("VarFileInfo", 0, True)
    var = w.begin("Translation", 4, False)
    w.dword(0x04B00411)
    w.end(var)
    w.end(info)
    info = w.begin("StringFileInfo", 0, True)
    table = w.begin("041104B0", 0, True)
    w.string("Comments", "File Kestrune Tool")
    w.string("ProductName", "Kestrune")
    w.string("Empty", "")
    w.end(table)
    w.end(info)
    w.end(root)
    return bytes(w.bytes)


def binary_string_resource():
    """A string whose value is marked binary (type 0, length in bytes) at
    the very end of the resource, where reading it as characters would run
    past the end."""
    w = Writer()
    root = w.begin("VS_VERSION_INFO", 52, False)
    for d in [0xFEEF04BD, 0x00010000, (1 << 16) | 31, 17] + [0] * 9:
        w.dword(d)
    info = w.begin("StringFileInfo", 0, True)
    table = w.begin("041104B0", 0, True)
    entry = w.begin("A", 4, False)
    w.bytes += u16("BC")
    w.end(entry)
    w.end(table)
    w.end(info)
    w.end(root)
    return bytes(w.bytes)


def version_resource():
    write("version_resource", "raw-binary-string-at-end", b"\x00" + binary_string_resource())
    sample = sample_resource()
    write("version_resource", "raw-sample", b"\x00" + sample)
    write("version_resource", "raw-cut-in-strings", b"\x00" + sample[: len(sample) - 20])
    # Built: version 1.31.0.17, shape 1|4|8 (Translation before and after, a
    # second table), nine dwords, the translation, 2 strings.
    built = struct.pack("<HHHHB", 1, 31, 0, 17, 1 | 4 | 8) + bytes(36) + struct.pack("<I", 0x04B00411) + bytes([2])
    built += bytes([8]) + u16("Comments") + bytes([4]) + u16("File") + bytes([1])
    built += bytes([11]) + u16("ProductName") + bytes([8]) + u16("Kestrune") + bytes([0])
    built += struct.pack("<I", 0x04B00409)
    write("version_resource", "built-sample", b"\x01" + built)


def main():
    if CORPUS.exists():
        shutil.rmtree(CORPUS)
    path_split()
    switch_parse()
    network_form()
    html_link()
    number_text()
    about_layout()
    version_resource()


if __name__ == "__main__":
    main()
