#!/usr/bin/env python3
"""Draws the icons of the common controls (notices, close, calendar, clock, password eye, banner and card) as SVG
files, the password eye also as PNG through ImageMagick, and writes controls_icons.qrc. Same visual language as
make_icons.py: a 24-unit grid and 2-unit round strokes, with a dark twin of every themed icon.
Run from this folder: python3 make_control_icons.py"""
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "controls")
LIGHT_FG, DARK_FG = "#31343F", "#E5E6E9"


def svg(body, width=24, height=24):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (width, height, width, height, body))


def stroke(d, colour, width=2):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d, colour, width))


def badge(colour, glyph, glyph_colour="#FFFFFF"):
    return '<circle cx="12" cy="12" r="10" fill="%s"/>' % colour + stroke(glyph, glyph_colour)


CHECK, BANG, INFO, CROSS = "M7 12l3 3 7-7", "M12 7v6M12 17h0", "M12 11v6M12 7h0", "M8 8l8 8M16 8l-8 8"
CALENDAR = "M5 6h14v13H5zM5 10h14M9 4v4M15 4v4"
CLOCK = "M12 4a8 8 0 1 0 0.01 0M12 8v4l3 2"
EYE = "M2 12s4-7 10-7 10 7 10 7-4 7-10 7S2 12 2 12zM12 9a3 3 0 1 0 0.01 0"

icons = {}  # alias: (file name, svg text)


def themed(alias, name, light, dark, dark_suffix):
    icons[alias] = (name + ".svg", light)
    icons[alias + dark_suffix] = (name + dark_suffix + ".svg", dark)


themed("notifications/icon_success", "icon_success", svg(badge("#8F9900", CHECK)), svg(badge("#C1CB3A", CHECK)),
       "_dark")
themed("notifications/icon_error", "icon_error", svg(badge("#E3063D", CROSS)), svg(badge("#F2174D", CROSS)), "_dark")
themed("notifications/icon_warning", "icon_warning", svg(badge("#DE6800", BANG)), svg(badge("#F98118", BANG)),
       "_dark")
themed("notifications/icon_primary_secondary", "icon_primary_secondary", svg(badge("#0F67FF", INFO)),
       svg(badge("#74ABFF", INFO)), "_dark")
themed("notifications/warning", "warning", svg(badge("#DE6800", BANG)), svg(badge("#F98118", BANG)), "_dark")
themed("common/close_icon", "close_icon", svg(stroke("M7 7l10 10M17 7L7 17", LIGHT_FG)),
       svg(stroke("M7 7l10 10M17 7L7 17", DARK_FG)), "_dark")
themed("components/calendar", "calendar", svg(stroke(CALENDAR, LIGHT_FG, 1.5)), svg(stroke(CALENDAR, DARK_FG, 1.5)),
       "-dark")
themed("components/clock", "clock", svg(stroke(CLOCK, LIGHT_FG, 1.5)), svg(stroke(CLOCK, DARK_FG, 1.5)), "-dark")
icons["settingsdialog/restart_warning"] = ("restart_warning.svg", svg(badge("#DE6800", BANG)))
LOGO = ('<rect x="0" y="4" width="32" height="32" rx="6" fill="%s"/>' + stroke("M8 12l8 16 8-16", "#FFFFFF", 4)
        + '<text x="42" y="30" font-family="Roboto, sans-serif" font-size="24" font-weight="700" fill="%s">'
        'Vrax</text>')
icons["settingsdialog/Vrax_logo_uni"] = ("Vrax_logo_uni.svg", svg(LOGO % ("#0F67FF", LIGHT_FG), 139, 40))
icons["settingsdialog/Vrax_logo_uni_dark"] = ("Vrax_logo_uni_dark.svg", svg(LOGO % ("#74ABFF", DARK_FG), 139, 40))

os.makedirs(OUT, exist_ok=True)
for alias, (name, text) in icons.items():
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)

# The password eye is a bitmap with a double-resolution twin.
bitmaps = {}
for state, colour in (("on", "#0F67FF"), ("off", LIGHT_FG)):
    source = os.path.join(OUT, "show_password_icon_%s.svg" % state)
    with open(source, "w") as f:
        f.write(svg(stroke(EYE, colour, 1.5)))
    for suffix, density in (("", 96), ("@2x", 192)):
        name = "show_password_icon_%s%s.png" % (state, suffix)
        subprocess.run(["convert", "-background", "none", "-density", str(density), source,
                        os.path.join(OUT, name)], check=True)
        bitmaps["resources/graphics/" + name] = name
    os.remove(source)

with open(os.path.join(HERE, "..", "controls_icons.qrc"), "w") as f:
    f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n    <qresource prefix="/">\n')
    for alias, (name, _) in sorted(icons.items()):
        f.write('        <file alias="%s">icons/controls/%s</file>\n' % (alias, name))
    for alias, name in sorted(bitmaps.items()):
        f.write('        <file alias="%s">icons/controls/%s</file>\n' % (alias, name))
    f.write('    </qresource>\n</RCC>\n')
