#!/usr/bin/env python3
"""Draws the interface's pictures: the skin, the 24 button pictures, the hint
marker, the placeholder and the three icons.

Everything is drawn with code so the pictures can be remade and reviewed like
the rest of the program. Only the standard library is used.

    python3 tools/make_pictures/make_pictures.py [output folder]

The default output folder is res/interface/pictures beside this tool's
repository root. The output is deterministic: the same code gives the same
bytes.
"""
import os
import struct
import sys

from canvas import Canvas, blend
from pixel_font import text_width, draw_text

# --- Skin geometry (client pixels of the main window at 96 dpi) --------------
SKIN_W, SKIN_H = 227, 328
# The picture area under the hint display (control at 8, 11).
FRAME = (5, 8, 222, 187)            # left, top, right, bottom (inclusive)
# The band under the two rows of black texts (slots 2..5, rows 190..218).
TEXT_BAND = (5, 189, 222, 220)
TEXT_BAND_DIVIDER_X = 111           # between slot 2/5 (..110) and 3/4 (112..)
# The panel that holds the four 100 x 30 buttons; a collapsed window shows the
# skin from row 232, so the panel reaches above that row.
BUTTON_PANEL = (5, 224, 222, 301)
BUTTON_SLOTS = [(10, 236), (115, 236), (10, 267), (115, 267)]
# The dark strip under the two white texts (slots 0 and 1, rows 307..324).
STATUS_STRIP_TOP = 303
STATUS_DIVIDER_X = 160              # between slot 0 (..151) and slot 1 (168..)

BACKGROUND_TOP = (0x22, 0x2D, 0x3D)
BACKGROUND_BOTTOM = (0x16, 0x1D, 0x28)
PANEL = (0x24, 0x32, 0x47)
PANEL_EDGE = (0x0E, 0x14, 0x1C)
PANEL_LIGHT = (0x3C, 0x4E, 0x66)
FELT_CENTRE = (0x12, 0x74, 0x45)
FELT_EDGE = (0x0A, 0x50, 0x2F)
FELT_MARK = (0x22, 0x92, 0x5E)
PARCHMENT = (0xEC, 0xE6, 0xD5)
PARCHMENT_EDGE = (0x8C, 0x7F, 0x62)
PARCHMENT_RULE = (0xC4, 0xB9, 0x9C)
STRIP = (0x0B, 0x10, 0x17)
STRIP_LINE = (0x3A, 0x4A, 0x60)
STRIP_RULE = (0x26, 0x30, 0x3E)

BUTTON_W, BUTTON_H = 100, 30
WHITE = (255, 255, 255)


# --- BMP and ICO writers ------------------------------------------------------
def bmp_bytes(c):
    """24-bit bottom-up BMP, rows padded to four bytes."""
    row_size = (c.width * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(c.height - 1, -1, -1):
        row = bytearray()
        for x in range(c.width):
            r, g, b = c.get(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        pixels += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, c.width, c.height, 1, 24, 0,
                       len(pixels), 2835, 2835, 0, 0)
    return header + info + bytes(pixels)


def ico_bytes(images):
    """An icon file with one 32-bit image per canvas; pure white is clear."""
    entries, blobs = [], []
    offset = 6 + 16 * len(images)
    for c in images:
        xor = bytearray()
        and_row = ((c.width + 31) // 32) * 4
        mask = bytearray()
        for y in range(c.height - 1, -1, -1):
            bits = bytearray(and_row)
            for x in range(c.width):
                r, g, b = c.get(x, y)
                clear = (r, g, b) == WHITE
                xor += bytes((b, g, r, 0 if clear else 255)) if not clear else bytes(4)
                if clear:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bits
        info = struct.pack("<IiiHHIIiiII", 40, c.width, c.height * 2, 1, 32, 0,
                           len(xor) + len(mask), 0, 0, 0, 0)
        blob = info + bytes(xor) + bytes(mask)
        entries.append(struct.pack("<BBBBHHII", c.width % 256, c.height % 256,
                                   0, 0, 1, 32, len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    return struct.pack("<HHH", 0, 1, len(images)) + b"".join(entries) + b"".join(blobs)


# --- Skin ------------------------------------------------------------------------
def draw_suit(c, kind, x, y, colour):
    """9 x 9 suit signs for the felt."""
    shapes = {
        "spade": ["....X....", "...XXX...", "..XXXXX..", ".XXXXXXX.", "XXXXXXXXX",
                  "XXXXXXXXX", ".XX.X.XX.", "....X....", "...XXX..."],
        "heart": [".XX...XX.", "XXXX.XXXX", "XXXXXXXXX", "XXXXXXXXX", ".XXXXXXX.",
                  "..XXXXX..", "...XXX...", "....X....", "........."],
        "diamond": ["....X....", "...XXX...", "..XXXXX..", ".XXXXXXX.", "XXXXXXXXX",
                    ".XXXXXXX.", "..XXXXX..", "...XXX...", "....X...."],
        "club": ["...XXX...", "...XXX...", ".X.XXX.X.", "XXXXXXXXX", "XXXXXXXXX",
                 ".X..X..X.", "....X....", "...XXX...", "........."],
    }
    for dy, row in enumerate(shapes[kind]):
        for dx, ch in enumerate(row):
            if ch == "X":
                c.set(x + dx, y + dy, colour)


def draw_skin():
    c = Canvas(SKIN_W, SKIN_H)
    c.gradient_v(0, 0, SKIN_W - 1, SKIN_H - 1, BACKGROUND_TOP, BACKGROUND_BOTTOM)

    # Picture frame: a dark rim, a light bevel and the felt inside.
    l, t, r, b = FRAME
    c.fill_rounded(l, t, r, b, 3, PANEL_EDGE)
    c.fill_rounded(l + 1, t + 1, r - 1, b - 1, 2, PANEL_LIGHT)
    cx, cy = (l + r) / 2.0, (t + b) / 2.0
    rx, ry = (r - l) / 2.0, (b - t) / 2.0
    for y in range(t + 2, b - 1):
        for x in range(l + 2, r - 1):
            d = min(1.0, (((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2) ** 0.5)
            c.set(x, y, blend(FELT_CENTRE, FELT_EDGE, d * d))
    title = "VANTREL ZORVIK"
    tx = int(cx) - text_width(title) // 2
    draw_text(c, title, tx, int(cy) - 14, FELT_MARK)
    suits = ["spade", "heart", "club", "diamond"]
    sx = int(cx) - (4 * 9 + 3 * 6) // 2
    for i, kind in enumerate(suits):
        draw_suit(c, kind, sx + i * 15, int(cy) + 2, FELT_MARK)

    # The band under the black texts.
    l, t, r, b = TEXT_BAND
    c.fill_rounded(l, t, r, b, 2, PARCHMENT_EDGE)
    c.fill_rect(l + 1, t + 1, r - 1, b - 1, PARCHMENT)
    c.hline(l + 2, r - 2, t + 1, blend(PARCHMENT, PARCHMENT_EDGE, 0.35))
    c.vline(TEXT_BAND_DIVIDER_X, t + 3, b - 3, PARCHMENT_RULE)

    # The button panel: flat inside, so the buttons' corners match it.
    l, t, r, b = BUTTON_PANEL
    c.fill_rounded(l, t, r, b, 3, PANEL_EDGE)
    c.fill_rect(l + 1, t + 1, r - 1, b - 1, PANEL)
    c.hline(l + 2, r - 2, t + 1, PANEL_LIGHT)

    # The status strip at the bottom.
    c.fill_rect(0, STATUS_STRIP_TOP, SKIN_W - 1, SKIN_H - 1, STRIP)
    c.hline(0, SKIN_W - 1, STATUS_STRIP_TOP, STRIP_LINE)
    c.vline(STATUS_DIVIDER_X, STATUS_STRIP_TOP + 4, SKIN_H - 5, STRIP_RULE)
    return c


# --- Buttons ---------------------------------------------------------------------
# Body colours per look: (top, bottom, border, highlight, text, icon).
LOOKS = {
    "blue": {
        "normal": ((0x4A, 0x6A, 0x92), (0x2E, 0x4A, 0x6E), (0x12, 0x1C, 0x2A), (0x7A, 0x9A, 0xC2)),
        "hover": ((0x5E, 0x86, 0xB8), (0x3A, 0x5E, 0x8A), (0xF0, 0xC0, 0x50), (0x9E, 0xC4, 0xEC)),
        "down": ((0x20, 0x36, 0x56), (0x34, 0x54, 0x7C), (0x0A, 0x10, 0x18), None),
    },
    "red": {
        "normal": ((0x9A, 0x44, 0x40), (0x6E, 0x28, 0x26), (0x2A, 0x0E, 0x0E), (0xC8, 0x78, 0x70)),
        "hover": ((0xB8, 0x56, 0x50), (0x86, 0x34, 0x30), (0xF0, 0xC0, 0x50), (0xE4, 0x9A, 0x90)),
        "down": ((0x5A, 0x20, 0x1E), (0x7E, 0x34, 0x30), (0x18, 0x06, 0x06), None),
    },
}
DISABLED = ((0x4C, 0x52, 0x5A), (0x3E, 0x44, 0x4C), (0x22, 0x26, 0x2C), None)
TEXT = (0xFF, 0xFF, 0xFF)
TEXT_SHADOW = (0x0A, 0x0E, 0x14)
TEXT_DISABLED = (0x8C, 0x92, 0x9A)

# 9 x 9 icons shown left of the label.
ICONS = {
    "play": ["X........", "XXX......", "XXXXX....", "XXXXXXX..", "XXXXXXXXX",
             "XXXXXXX..", "XXXXX....", "XXX......", "X........"],
    "stop": [".........", ".XXXXXXX.", ".XXXXXXX.", ".XXXXXXX.", ".XXXXXXX.",
             ".XXXXXXX.", ".XXXXXXX.", ".XXXXXXX.", "........."],
    "hint": ["..XXXXX..", ".XX...XX.", ".XX...XX.", "......XX.", "....XXX..",
             "...XX....", "...XX....", ".........", "...XX...."],
    "step": ["X.....X.X", "XXX...X.X", "XXXXX.X.X", "XXXXXXX.X", "XXXXXXX.X",
             "XXXXXXX.X", "XXXXX.X.X", "XXX...X.X", "X.....X.X"],
    "up": [".........", "....X....", "...XXX...", "..XXXXX..", ".XXXXXXX.",
           "XXXXXXXXX", ".........", "XXXXXXXXX", "........."],
    "down": [".........", "XXXXXXXXX", ".........", "XXXXXXXXX", ".XXXXXXX.",
             "..XXXXX..", "...XXX...", "....X....", "........."],
}
ICON_COLOURS = {
    "play": (0x7C, 0xE0, 0x8C), "stop": (0xFF, 0xD8, 0xD0), "hint": (0xFF, 0xD0, 0x58),
    "step": (0x78, 0xD8, 0xF0), "up": (0xE0, 0xE8, 0xF4), "down": (0xE0, 0xE8, 0xF4),
}


def draw_icon(c, name, x, y, colour, shadow):
    for dy, row in enumerate(ICONS[name]):
        for dx, ch in enumerate(row):
            if ch == "X":
                if shadow:
                    c.set(x + dx + 1, y + dy + 1, shadow)
    for dy, row in enumerate(ICONS[name]):
        for dx, ch in enumerate(row):
            if ch == "X":
                c.set(x + dx, y + dy, colour)


def draw_button(label, icon, look, state):
    c = Canvas(BUTTON_W, BUTTON_H, PANEL)
    if state == "disabled":
        top, bottom, border, light = DISABLED
    else:
        top, bottom, border, light = LOOKS[look][state]
    c.fill_rounded(0, 0, BUTTON_W - 1, BUTTON_H - 1, 4, border)
    inner = Canvas(BUTTON_W, BUTTON_H)
    inner.gradient_v(0, 0, BUTTON_W - 1, BUTTON_H - 1, top, bottom)
    for y in range(1, BUTTON_H - 1):
        for x in range(1, BUTTON_W - 1):
            if c.inside_rounded(x, y, 1, 1, BUTTON_W - 2, BUTTON_H - 2, 3):
                c.set(x, y, inner.get(x, y))
    if light:
        c.hline(4, BUTTON_W - 5, 1, light)
    shift = 1 if state == "down" else 0
    group = 9 + 6 + text_width(label)
    x = (BUTTON_W - group) // 2 + shift
    y = (BUTTON_H - 9) // 2 + shift
    if state == "disabled":
        draw_icon(c, icon, x, y, TEXT_DISABLED, None)
        draw_text(c, label, x + 15, y + 1, TEXT_DISABLED)
    else:
        draw_icon(c, icon, x, y, ICON_COLOURS[icon], TEXT_SHADOW)
        draw_text(c, label, x + 16, y + 2, TEXT_SHADOW)
        draw_text(c, label, x + 15, y + 1, TEXT)
    return c


# The four pictures (normal, hover, down, disabled) of every button face.
BUTTON_SETS = [
    # ids                    label        icon    look
    ((150, 151, 152, 164), "AUTOPLAY", "play", "blue"),
    ((153, 154, 155, 159), "STOP", "stop", "red"),
    ((144, 145, 146, 162), "PLAY HINT", "step", "blue"),
    ((147, 148, 149, 163), "SHOW HINT", "hint", "blue"),
    ((138, 139, 140, 160), "COLLAPSE", "up", "blue"),
    ((141, 142, 143, 161), "EXPAND", "down", "blue"),
]


# --- Marker, placeholder, icons ---------------------------------------------------
def draw_marker():
    """The hint marker: a ring on white, which the display treats as clear."""
    c = Canvas(23, 23, WHITE)
    for y in range(23):
        for x in range(23):
            d = ((x - 11) ** 2 + (y - 11) ** 2) ** 0.5
            if d <= 11.2 and d > 9.6:
                c.set(x, y, (0x40, 0x08, 0x08))
            elif d <= 9.6 and d > 6.4:
                c.set(x, y, (0xF0, 0x28, 0x20))
            elif d <= 6.4 and d > 5.2:
                c.set(x, y, (0x40, 0x08, 0x08))
            elif d <= 3.2:
                c.set(x, y, (0xFF, 0xD8, 0x30))
    return c


def draw_placeholder():
    c = Canvas(23, 23, (0x80, 0x86, 0x8E))
    c.rect(0, 0, 22, 22, (0x40, 0x44, 0x4A))
    for i in range(3, 20):
        c.set(i, i, (0x40, 0x44, 0x4A))
        c.set(22 - i, i, (0x40, 0x44, 0x4A))
    return c


def draw_app_icon(size):
    """Two cards: a blue back behind a white face with a red heart."""
    c = Canvas(size, size, WHITE)
    s = size / 32.0

    def px(v):
        return int(round(v * s))
    c.fill_rounded(px(2), px(1), px(19), px(25), max(1, px(2)), (0x10, 0x20, 0x40))
    c.fill_rounded(px(3), px(2), px(18), px(24), max(1, px(2)), (0x2E, 0x5E, 0xB0))
    c.fill_rounded(px(11), px(6), px(29), px(30), max(1, px(2)), (0x20, 0x20, 0x20))
    c.fill_rounded(px(12), px(7), px(28), px(29), max(1, px(2)), (0xFA, 0xFA, 0xF6))
    heart = [".XX.XX.", "XXXXXXX", "XXXXXXX", ".XXXXX.", "..XXX..", "...X..."]
    scale = 2 if size >= 32 else 1
    hx = px(20) - (7 * scale) // 2
    hy = px(18) - (6 * scale) // 2
    for dy, row in enumerate(heart):
        for dx, ch in enumerate(row):
            if ch == "X":
                c.fill_rect(hx + dx * scale, hy + dy * scale,
                            hx + dx * scale + scale - 1, hy + dy * scale + scale - 1,
                            (0xD0, 0x20, 0x28))
    return c


def draw_play_icon():
    c = Canvas(16, 16, WHITE)
    for dy, row in enumerate(ICONS["play"]):
        for dx, ch in enumerate(row):
            if ch == "X":
                c.set(4 + dx, 3 + dy, (0x18, 0x90, 0x30))
    return c


def draw_folder_icon():
    c = Canvas(16, 16, WHITE)
    edge, body, tab = (0x80, 0x60, 0x10), (0xF4, 0xC8, 0x40), (0xE0, 0xB0, 0x30)
    c.fill_rect(1, 3, 6, 5, tab)
    c.rect(1, 3, 6, 5, edge)
    c.fill_rect(1, 5, 14, 13, body)
    c.rect(1, 5, 14, 13, edge)
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "res", "interface", "pictures")
    os.makedirs(out, exist_ok=True)

    def save(name, data):
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)

    save("skin_156.bmp", bmp_bytes(draw_skin()))
    states = ["normal", "hover", "down", "disabled"]
    for ids, label, icon, look in BUTTON_SETS:
        for rid, state in zip(ids, states):
            save("button_%d.bmp" % rid, bmp_bytes(draw_button(label, icon, look, state)))
    save("marker_158.bmp", bmp_bytes(draw_marker()))
    save("placeholder_165.bmp", bmp_bytes(draw_placeholder()))
    save("app_128.ico", ico_bytes([draw_app_icon(32), draw_app_icon(16)]))
    save("play_133.ico", ico_bytes([draw_play_icon()]))
    save("browse_134.ico", ico_bytes([draw_folder_icon()]))


if __name__ == "__main__":
    main()
