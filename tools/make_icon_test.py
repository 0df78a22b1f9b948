#!/usr/bin/env python3
"""Tests for make_icon.py, run as `python3 tools/make_icon_test.py`.

The icon and preview are read back with parsers written here from the file
formats, not with the generator's own code, so a shared misunderstanding of
the layout cannot pass unnoticed.
"""

import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "make_icon.py")
GRID = os.path.join(HERE, os.pardir, "src", "app", "icon", "kestrune_icon.txt")

SIZE = 32
PREVIEW_SCALE = 8

# The 16-colour Windows/VGA palette in index order.
STANDARD_PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
WHITE = (255, 255, 255)

# ICONDIR + one ICONDIRENTRY + BITMAPINFOHEADER + palette + XOR (4 bpp,
# 16 bytes a row) + AND (1 bpp, padded to 4 bytes a row).
EXPECTED_FILE_SIZE = 6 + 16 + 40 + 16 * 4 + SIZE * 16 + SIZE * 4


def run_tool(*args):
    # Messages quote the offending character, which may be non-ASCII.
    env = dict(os.environ, PYTHONIOENCODING="utf-8")
    return subprocess.run(
        [sys.executable, SCRIPT] + list(args), env=env,
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, encoding="utf-8")


def read_text(path):
    with open(path, encoding="utf-8") as stream:
        return stream.read()


def read_legend(text):
    """Map each legend character in the grid's header to its RGB."""
    legend = {}
    pattern = re.compile(
        r"^#\s+(\S)\s+[a-z][a-z ]*[a-z]\s+(\d+)\s+(\d+)\s+(\d+)\s*$")
    for line in text.splitlines():
        match = pattern.match(line)
        if match:
            legend[match.group(1)] = tuple(int(v) for v in match.groups()[1:])
    return legend


def grid_lines(text):
    return [line for line in text.splitlines()
            if line.strip() and not line.startswith("#")]


def read_ico(data):
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    (width, height, colours, entry_reserved, planes, bit_count, size,
     offset) = struct.unpack_from("<BBBBHHII", data, 6)
    (header_size, bmp_width, bmp_height, bmp_planes, bmp_bits, compression,
     _, _, _, used, _) = struct.unpack_from("<IiiHHIIiiII", data, offset)
    palette_at = offset + header_size
    palette_size = used or (1 << bmp_bits)
    palette = [struct.unpack_from("<BBBB", data, palette_at + 4 * i)
               for i in range(palette_size)]
    xor_at = palette_at + 4 * palette_size
    xor_stride = (bmp_width * bmp_bits + 31) // 32 * 4
    and_at = xor_at + xor_stride * bmp_width
    and_stride = (bmp_width + 31) // 32 * 4
    pixels = []
    for y in range(bmp_width):
        # Stored bottom-up: the first stored row is the bottom of the picture.
        row_at = xor_at + (bmp_width - 1 - y) * xor_stride
        row = []
        for x in range(bmp_width):
            byte = data[row_at + x // 2]
            index = byte >> 4 if x % 2 == 0 else byte & 0x0F
            blue, green, red, _ = palette[index]
            row.append((red, green, blue))
        pixels.append(row)
    return {
        "dir": (reserved, kind, count),
        "entry": (width, height, colours, entry_reserved, planes, bit_count),
        "entry_size": size,
        "entry_offset": offset,
        "bitmap": (header_size, bmp_width, bmp_height, bmp_planes, bmp_bits,
                   compression),
        "palette": palette,
        "pixels": pixels,
        "mask": data[and_at:and_at + and_stride * bmp_width],
        "mask_end": and_at + and_stride * bmp_width,
    }


def read_png(data):
    """Decode an 8-bit indexed, non-interlaced PNG written with filter 0."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("no PNG signature")
    at, chunks = 8, []
    while at < len(data):
        length, = struct.unpack_from(">I", data, at)
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        crc, = struct.unpack_from(">I", data, at + 8 + length)
        if zlib.crc32(kind + body) != crc:
            raise ValueError("bad CRC in %r" % kind)
        chunks.append((kind, body))
        at += 12 + length
    kinds = [kind for kind, _ in chunks]
    if kinds[0] != b"IHDR" or kinds[-1] != b"IEND":
        raise ValueError("chunk order %r" % kinds)
    width, height, depth, colour_type, _, _, interlace = struct.unpack(
        ">IIBBBBB", chunks[0][1])
    if (depth, colour_type, interlace) != (8, 3, 0):
        raise ValueError("unexpected format %r" % ((depth, colour_type,
                                                    interlace),))
    plte = next(body for kind, body in chunks if kind == b"PLTE")
    palette = [tuple(plte[i:i + 3]) for i in range(0, len(plte), 3)]
    raw = zlib.decompress(b"".join(b for k, b in chunks if k == b"IDAT"))
    stride = width + 1
    rows = []
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        if line[0] != 0:
            raise ValueError("row %d uses filter %d" % (y, line[0]))
        rows.append([palette[i] for i in line[1:]])
    return width, height, rows


class RepositoryIcon(unittest.TestCase):
    """The icon built from the grid kept in the repository."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.ico_path = os.path.join(cls.tmp.name, "kestrune.ico")
        cls.png_path = os.path.join(cls.tmp.name, "preview.png")
        result = run_tool(GRID, cls.ico_path, "--png", cls.png_path)
        if result.returncode != 0:
            raise AssertionError("generator failed: " + result.stderr)
        with open(cls.ico_path, "rb") as stream:
            cls.data = stream.read()
        cls.ico = read_ico(cls.data)
        cls.text = read_text(GRID)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_headers_describe_one_opaque_32x32_4bpp_image(self):
        ico = self.ico
        self.assertEqual(ico["dir"], (0, 1, 1))
        self.assertEqual(ico["entry"], (32, 32, 16, 0, 1, 4))
        self.assertEqual(ico["bitmap"], (40, 32, 64, 1, 4, 0))
        self.assertEqual(len(self.data), EXPECTED_FILE_SIZE)
        self.assertEqual(ico["entry_offset"] + ico["entry_size"],
                         len(self.data))
        self.assertEqual(ico["mask_end"], len(self.data))
        self.assertEqual(ico["mask"], bytes(SIZE * 4))

    def test_palette_is_standard_vga(self):
        self.assertEqual(
            [(r, g, b, reserved) for b, g, r, reserved in self.ico["palette"]],
            [rgb + (0,) for rgb in STANDARD_PALETTE])

    def test_background_is_white_at_every_corner(self):
        pixels = self.ico["pixels"]
        for x, y in [(0, 0), (SIZE - 1, 0), (0, SIZE - 1),
                     (SIZE - 1, SIZE - 1)]:
            with self.subTest(x=x, y=y):
                self.assertEqual(pixels[y][x], WHITE)

    def test_header_legend_names_each_standard_colour_once(self):
        legend = read_legend(self.text)
        self.assertEqual(sorted(legend.values()), sorted(STANDARD_PALETTE))

    def test_pixels_match_grid_through_header_legend(self):
        legend = read_legend(self.text)
        expected = [[legend[c] for c in line]
                    for line in grid_lines(self.text)]
        self.assertEqual(self.ico["pixels"], expected)

    def test_preview_is_the_icon_enlarged(self):
        with open(self.png_path, "rb") as stream:
            width, height, rows = read_png(stream.read())
        side = SIZE * PREVIEW_SCALE
        self.assertEqual((width, height), (side, side))
        enlarged = [[self.ico["pixels"][y // PREVIEW_SCALE][x // PREVIEW_SCALE]
                     for x in range(side)] for y in range(side)]
        self.assertEqual(rows, enlarged)

    def test_rebuilding_gives_identical_bytes_and_no_stray_files(self):
        with tempfile.TemporaryDirectory() as other:
            ico = os.path.join(other, "again.ico")
            png = os.path.join(other, "again.png")
            self.assertEqual(run_tool(GRID, ico, "--png", png).returncode, 0)
            self.assertEqual(sorted(os.listdir(other)),
                             ["again.ico", "again.png"])
            for first, second in [(self.ico_path, ico), (self.png_path, png)]:
                with open(first, "rb") as a, open(second, "rb") as b:
                    self.assertEqual(a.read(), b.read(), second)


class RoundTrip(unittest.TestCase):
    """Every colour at positions that tell apart rows, columns and nibbles."""

    def test_grid_survives_ico_and_back(self):
        legend = read_legend(read_text(GRID))
        chars = sorted(legend)
        rows = ["".join(chars[(x + 3 * y + x * y // 7) % len(chars)]
                        for x in range(SIZE)) for y in range(SIZE)]
        header = "# a comment line\n\n"
        cases = [
            ("LF", header + "\n".join(rows) + "\n"),
            ("CRLF", (header + "\n".join(rows) + "\n")
             .replace("\n", "\r\n")),
            ("no final newline", "\n".join(rows)),
        ]
        for name, text in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                grid = os.path.join(tmp, "grid.txt")
                ico = os.path.join(tmp, "out.ico")
                with open(grid, "wb") as stream:
                    stream.write(text.encode("utf-8"))
                result = run_tool(grid, ico)
                self.assertEqual(result.returncode, 0, result.stderr)
                with open(ico, "rb") as stream:
                    pixels = read_ico(stream.read())["pixels"]
                self.assertEqual(
                    pixels, [[legend[c] for c in row]
                             for row in rows])


class MalformedGrid(unittest.TestCase):
    """Bad input fails the build with a message that says where."""

    def test_rejected_with_message_and_no_output(self):
        good = ["." * SIZE] * SIZE

        def text(rows):
            return ("\n".join(rows) + "\n").encode("utf-8")

        def replace_row(number, row):
            rows = list(good)
            rows[number - 1] = row
            return text(rows)

        cases = [
            # name, file content (None: no file), expected in the message
            ("31 rows", text(good[:31]), "found 31 grid rows, expected 32"),
            ("33 rows", text(good + good[:1]), "found 33 grid rows"),
            ("empty file", b"", "found 0 grid rows"),
            ("short row", replace_row(5, "." * 31),
             ":5: row has 31 characters"),
            ("long row", replace_row(32, "." * 33),
             ":32: row has 33 characters"),
            ("trailing space", replace_row(2, "." * 32 + " "),
             ":2: row has 33 characters"),
            ("unknown letter", replace_row(3, "." * 6 + "Z" + "." * 25),
             ":3:7: unknown character 'Z'"),
            ("tab", replace_row(4, "\t" + "." * 31),
             ":4:1: unknown character '\\t'"),
            ("non-ASCII", replace_row(1, "é" + "." * 31),
             ":1:1: unknown character 'é'"),
            ("not UTF-8", b"\xff" + text(good), "not UTF-8"),
            ("missing file", None, "No such file"),
        ]
        for name, content, message in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                grid = os.path.join(tmp, "grid.txt")
                ico = os.path.join(tmp, "out.ico")
                png = os.path.join(tmp, "out.png")
                if content is not None:
                    with open(grid, "wb") as stream:
                        stream.write(content)
                result = run_tool(grid, ico, "--png", png)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)
                self.assertNotIn("Traceback", result.stderr)
                self.assertEqual(os.listdir(tmp),
                                 [] if content is None else ["grid.txt"])


if __name__ == "__main__":
    unittest.main()
