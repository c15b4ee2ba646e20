#!/usr/bin/env python3
"""Converts an uncompressed 24- or 32-bit BMP into a PNG (standard library only).

    python3 tools/make_pictures/bmp_to_png.py input.bmp output.png
"""
import struct
import sys
import zlib


def read_bmp(path):
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        raise ValueError("not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    _, width, height, _, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    if bits not in (24, 32) or compression not in (0, 3):
        raise ValueError("only uncompressed 24/32-bit BMP files are read")
    top_down = height < 0
    height = abs(height)
    step = bits // 8
    row_size = (width * step + 3) & ~3
    if offset + row_size * height > len(data):
        raise ValueError("BMP pixel data is truncated")
    rows = []
    for y in range(height):
        src = y if top_down else height - 1 - y
        start = offset + src * row_size
        row = bytearray()
        for x in range(width):
            b, g, r = data[start + x * step:start + x * step + 3]
            row += bytes((r, g, b))
        rows.append(bytes(row))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    raw = b"".join(b"\0" + row for row in rows)
    png = (b"\x89PNG\r\n\x1a\n" +
           chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: bmp_to_png.py input.bmp output.png")
    write_png(sys.argv[2], *read_bmp(sys.argv[1]))
