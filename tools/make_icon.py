#!/usr/bin/env python3
"""Build the Kestrune .ico (32 x 32, 16 colours) from its text grid.

Usage: make_icon.py INPUT.txt OUTPUT.ico [--png PREVIEW.png]

The grid stays in the repository as text so that the picture can be
reviewed and edited in any editor and diffs stay readable; the binary icon
is produced at build time.
"""

import argparse
import os
import struct
import sys
import zlib

SIZE = 32
UPSCALE = 8

# The standard Windows/VGA palette, in its conventional index order, so the
# icon looks the same in every 16-colour context that assumes this table.
PALETTE = (
    ("K", "black", (0, 0, 0)),
    ("r", "dark red", (128, 0, 0)),
    ("v", "dark green", (0, 128, 0)),
    ("y", "olive", (128, 128, 0)),
    ("b", "navy", (0, 0, 128)),
    ("m", "purple", (128, 0, 128)),
    ("c", "teal", (0, 128, 128)),
    ("g", "light grey", (192, 192, 192)),
    ("G", "dark grey", (128, 128, 128)),
    ("R", "red", (255, 0, 0)),
    ("V", "green", (0, 255, 0)),
    ("Y", "yellow", (255, 255, 0)),
    ("B", "blue", (0, 0, 255)),
    ("M", "magenta", (255, 0, 255)),
    ("C", "cyan", (0, 255, 255)),
    (".", "white", (255, 255, 255)),
)
INDEX_OF = {char: index for index, (char, _, _) in enumerate(PALETTE)}


class GridError(Exception):
    pass


def parse_grid(text, source="<grid>"):
    """Return SIZE rows of palette indices, top row first.

    Lines starting with '#' and blank lines are ignored, so the legend can
    sit in the same file. Only the line ending is stripped: a stray space
    is reported rather than silently dropped, since it would shift pixels.
    """
    rows = []
    for number, line in enumerate(text.splitlines(), start=1):
        if line.startswith("#") or line.strip() == "":
            continue
        if len(line) != SIZE:
            raise GridError(
                "%s:%d: row has %d characters, expected %d"
                % (source, number, len(line), SIZE))
        row = []
        for column, char in enumerate(line, start=1):
            if char not in INDEX_OF:
                raise GridError(
                    "%s:%d:%d: unknown character %r (known: %s)"
                    % (source, number, column, char,
                       " ".join(c for c, _, _ in PALETTE)))
            row.append(INDEX_OF[char])
        rows.append(row)
    if len(rows) != SIZE:
        raise GridError(
            "%s: found %d grid rows, expected %d" % (source, len(rows), SIZE))
    return rows


def _pad4(data):
    return data + b"\0" * (-len(data) % 4)


def build_ico(rows):
    # Both bitmaps are stored bottom-up, each row padded to 4 bytes.
    xor = b"".join(
        _pad4(bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2)))
        for row in reversed(rows))
    # All zeros: every pixel opaque, the XOR colours show as they are.
    and_mask = _pad4(bytes(SIZE // 8)) * SIZE
    palette = b"".join(
        struct.pack("<BBBB", b, g, r, 0) for _, _, (r, g, b) in PALETTE)
    # Height counts the XOR and AND bitmaps together, as icons require.
    header = struct.pack(
        "<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0,
        len(xor) + len(and_mask), 0, 0, 0, 0)
    image = header + palette + xor + and_mask
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack(
        "<BBBBHHII", SIZE, SIZE, len(PALETTE), 0, 1, 4, len(image),
        len(icondir) + 16)
    return icondir + entry + image


def _png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data)))


def build_png(rows, scale=UPSCALE):
    side = SIZE * scale
    raw = bytearray()
    for row in rows:
        line = b"\0" + bytes(index for index in row for _ in range(scale))
        raw += line * scale
    # Indexed colour keeps the preview exact: the same 16 entries as the icon.
    ihdr = struct.pack(">IIBBBBB", side, side, 8, 3, 0, 0, 0)
    plte = b"".join(bytes(rgb) for _, _, rgb in PALETTE)
    return (b"\x89PNG\r\n\x1a\n" + _png_chunk(b"IHDR", ihdr)
            + _png_chunk(b"PLTE", plte)
            + _png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + _png_chunk(b"IEND", b""))


def _write(path, data):
    # Write beside the target and rename, so an interrupted build never
    # leaves a truncated file that looks newer than its input.
    directory = os.path.dirname(os.path.abspath(path))
    os.makedirs(directory, exist_ok=True)
    temporary = path + ".tmp"
    with open(temporary, "wb") as stream:
        stream.write(data)
    os.replace(temporary, path)


def main(argv=None):
    parser = argparse.ArgumentParser(
        description="Build a 32 x 32, 16-colour .ico from a text grid.")
    parser.add_argument("input", help="grid file (.txt)")
    parser.add_argument("output", help="icon to write (.ico)")
    parser.add_argument("--png", metavar="PREVIEW",
                        help="also write a %dx enlarged PNG preview" % UPSCALE)
    args = parser.parse_args(argv)
    prog = os.path.basename(sys.argv[0])
    try:
        with open(args.input, "rb") as stream:
            data = stream.read()
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError as error:
            raise GridError("%s: not UTF-8 text (byte %d)"
                            % (args.input, error.start))
        rows = parse_grid(text, args.input)
    except (OSError, GridError) as error:
        print("%s: error: %s" % (prog, error), file=sys.stderr)
        return 1
    # Everything is validated before anything is written, so a bad grid
    # leaves no output behind for the build to mistake as up to date.
    _write(args.output, build_ico(rows))
    if args.png:
        _write(args.png, build_png(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main())
