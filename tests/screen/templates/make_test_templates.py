#!/usr/bin/env python3
"""Writes the small stand-in templates that the screen tests link as
resources: each is a two-colour pattern of colours whose channels are 0 or
255, so none of them matches the tests' mid-grey ground even at the widest
tolerance the reader uses (105). Run it from this folder."""
import struct

# id: (width, height, colour A, colour B)
TEMPLATES = {
    157: (20, 20, (255, 0, 0), (0, 0, 255)),      # card-table gear
    216: (20, 20, (0, 255, 255), (255, 0, 255)),  # second gear
    217: (16, 12, (255, 255, 0), (0, 0, 0)),      # gear confirmation
    234: (24, 18, (0, 255, 0), (255, 0, 255)),    # dialog 2 anchor
    237: (22, 16, (255, 0, 255), (0, 255, 255)),  # choice-screen anchor
    985: (30, 20, (0, 0, 0), (255, 255, 0)),      # notice anchor
    988: (16, 16, (255, 0, 0), (255, 255, 0)),    # home icon
    176: (12, 4, (255, 255, 255), (255, 255, 255)),  # top edge of a card
    190: (10, 5, (255, 255, 0), (255, 0, 0)),     # gold mark
    193: (16, 7, (255, 255, 0), (0, 0, 255)),     # gold bar
    196: (11, 11, (0, 0, 255), (255, 255, 255)),  # redeal mark
    198: (5, 13, (0, 255, 0), (0, 0, 0)),         # won button edge
    233: (8, 24, (0, 255, 0), (0, 0, 0)),         # marker bar
    207: (14, 10, (0, 255, 0), (255, 255, 255)),  # marker blob
    208: (15, 15, (0, 255, 0), (0, 255, 0)),      # second marker blob: plain green, so it matches again once outlined
    195: (60, 4, (0, 255, 255), (0, 0, 255)),     # light-blue strip of element 15
    235: (28, 29, (0, 0, 255), (0, 255, 255)),    # dialog 2 button
    998: (7, 23, (255, 255, 0), (255, 0, 0)),     # end-of-game button edge
}


def pixel(i, j, a, b):
    return a if ((i // 2) + (j // 3)) % 2 == 0 else b


def write_bmp(path, width, height, a, b):
    stride = (3 * width + 3) & ~3
    rows = []
    for j in reversed(range(height)):  # BMP rows go bottom-up
        row = bytearray()
        for i in range(width):
            r, g, bl = pixel(i, j, a, b)
            row += bytes((bl, g, r))
        row += b"\0" * (stride - 3 * width)
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


if __name__ == "__main__":
    for tid, (w, h, a, b) in TEMPLATES.items():
        write_bmp(f"t{tid}.bmp", w, h, a, b)
