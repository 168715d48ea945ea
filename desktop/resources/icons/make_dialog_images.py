#!/usr/bin/env python3
"""Draws the pictures of the dialogs (About logo, brick-game paddles and bricks, quick-tip badge, lightbulb and inline
button glyphs) and writes dialogs.qrc. The SVGs keep the visual language of make_icons.py; the brick-game bitmaps are
written as PNG straight from their pixels, so no image tool is needed. The quick-tip screenshots are pictures of this
client and are kept as they are in quicktips/. Run from this folder: python3 make_dialog_images.py"""
import os
import struct
import zlib

from make_icons import fill, stroke, svg

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "dialogs")
BLUE, TIP_BLUE = "#0F67FF", "#009CD6"

files = {}  # alias: file name below resources/


def write(name, data):
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(os.path.join(OUT, name), mode) as out:
        out.write(data)


def add(alias, name, data):
    write(name, data)
    files[alias] = "icons/dialogs/" + name


def png(width, height, pixel):
    """A 32-bit PNG whose pixel(x, y) gives (r, g, b, a)."""
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def bar(width, height, colour, edge, stripe=None):
    """A rounded bar with a darker rim; stripe marks every fourth column in another colour."""
    inner, rim = rgb(colour), rgb(edge)

    def pixel(x, y):
        corner = (x in (0, width - 1)) and (y in (0, height - 1))
        if corner:
            return (0, 0, 0, 0)
        border = x in (0, width - 1) or y in (0, height - 1)
        if stripe and not border and x % 4 < 2:
            return rgb(stripe) + (255,)
        return (rim if border else inner) + (255,)

    return png(width, height, pixel)


# About: the product gauge, light and dark.
def gauge(face, needle):
    arc = stroke("M12 74a48 48 0 0 1 96 0", face, 12)
    ticks = stroke("M60 18v10M24 36l7 7M96 36l-7 7", face, 5)
    hand = stroke("M60 74L88 44", needle, 8) + fill("M52 74a8 8 0 1 0 16 0a8 8 0 1 0-16 0z", needle)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="129" height="86" viewBox="0 0 120 80">%s%s%s</svg>\n'
            % (arc, ticks, hand))


add("images/resources/graphics/vraxevolutionlogos/gauge_light.svg", "gauge_light.svg", gauge("#31343F", BLUE))
add("images/resources/graphics/vraxevolutionlogos/gauge_dark.svg", "gauge_dark.svg", gauge("#E5E6E9", "#74ABFF"))

# Brick game: 42 x 8 paddles (the straight-shot one striped) and 35 x 8 bricks.
BRICKIES = "easter_eggs/easter_eggs/brickies/"
add(BRICKIES + "paddle.png", "paddle.png", bar(42, 8, "#686B76", "#31343F"))
add(BRICKIES + "paddle2.png", "paddle2.png", bar(42, 8, "#686B76", "#31343F", stripe="#F5C500"))
for name, colour, edge in (("blue", "#0F67FF", "#024ED3"), ("middleLightBlue", "#74ABFF", "#4F8FE8"),
                           ("green", "#B8C419", "#8A9412"), ("orange", "#F59C00", "#B87500"),
                           ("red", "#E30613", "#A3092F")):
    add(BRICKIES + "brickie_%s.png" % name, "brickie_%s.png" % name, bar(35, 8, colour, edge))

# Quick tips: the lightbulb, the edition badge and the inline button glyphs.
BULB = fill("M12 2a7 7 0 0 0-4 12.7V17h8v-2.3A7 7 0 0 0 12 2zM9 19h6v1.5a1.5 1.5 0 0 1-1.5 1.5h-3A1.5 1.5 0 0 1 9 20.5z",
            TIP_BLUE)
add("svg/lightbulb", "lightbulb.svg", svg(BULB))
BADGE = '<rect x="1" y="1" width="22" height="22" rx="5" fill="%s"/>' + stroke("M7 17V7h5a3 3 0 0 1 0 6H7", "%s", 2.5)
add("quicktips/desktop_pro", "desktop_pro.svg", svg(BADGE % (BLUE, "#FFFFFF"), 15))
add("quicktips/desktop_pro_darkmode", "desktop_pro_darkmode.svg", svg(BADGE % ("#74ABFF", "#252937"), 15))
KEY = '<rect x="1" y="1" width="22" height="22" rx="4" fill="#F1F1F3" stroke="#686B76"/>'
CMD = stroke("M9 9h6v6H9zM9 9a2 2 0 1 1-2-2 2 2 0 0 1 2 2v0M15 9a2 2 0 1 0 2-2M9 15a2 2 0 1 0-2 2M15 15a2 2 0 1 1 2 2",
             "#31343F", 1.5)
add("quicktips/btn_cmd", "btn_cmd.svg", svg(KEY + CMD, 17))
add("quicktips/btn_download", "btn_download.svg", svg(stroke("M12 4v11M7 10l5 5 5-5M5 20h14", "#31343F"), 16))
add("quicktips/btn_upload", "btn_upload.svg", svg(stroke("M12 15V4M7 9l5-5 5 5M5 20h14", "#31343F"), 16))
DOTS = "".join('<circle cx="%d" cy="16.5" r="2.5" fill="#31343F"/>' % x for x in (9, 17, 25))
add("quicktips/btn_pts_hor", "btn_pts_hor.svg",
    '<svg xmlns="http://www.w3.org/2000/svg" width="34" height="33" viewBox="0 0 34 33">%s</svg>\n' % DOTS)

# The screenshots of the tips.
SHOTS = os.path.join(HERE, "..", "quicktips")
for name in sorted(os.listdir(SHOTS)) if os.path.isdir(SHOTS) else []:
    base = os.path.splitext(name)[0]
    files["quicktips/" + base] = "quicktips/" + name

with open(os.path.join(HERE, "..", "dialogs.qrc"), "w") as qrc:
    qrc.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n    <qresource prefix="/">\n')
    for alias in sorted(files):
        qrc.write('        <file alias="%s">%s</file>\n' % (alias, files[alias]))
    qrc.write("    </qresource>\n</RCC>\n")
