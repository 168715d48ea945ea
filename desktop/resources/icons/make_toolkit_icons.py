#!/usr/bin/env python3
"""Draws the icons of the widget toolkit (priority stars, header drag handle and sort arrows, tree tool bar, input
validation, list items, application icon, brick-game signet) as SVG files with their natural pixel size, and writes
toolkit_icons.qrc. Same visual language as make_icons.py: a 24-unit grid and 2-unit round strokes, with a dark twin
of every themed icon. Run from this folder: python3 make_toolkit_icons.py"""
import os

from make_icons import fill, stroke, svg

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "toolkit")
LIGHT_FG, DARK_FG = "#31343F", "#E5E6E9"
LIGHT_OFF, DARK_OFF = "#B4B6BC", "#5C5F6B"
BLUE = "#0F67FF"
STAR = ("M12 2.5l2.9 6 6.6.9-4.8 4.6 1.2 6.5L12 17.4l-5.9 3.1 1.2-6.5L2.5 9.4l6.6-.9z")

icons = {}  # alias: (file name, svg text)


def add(alias, name, text):
    icons[alias] = (name + ".svg", text)


# Priority stars: plain and double size, regular (16 px) and small (11 px).
for size, suffix in ((16, ""), (11, "_small")):
    for scale, tail in ((1, ""), (2, "@2x")):
        add("images/star_full%s%s" % (suffix, tail), "star_full%s%s" % (suffix, tail),
            svg(fill(STAR, "#F5C500"), size * scale))
        add("images/star_empty%s%s" % (suffix, tail), "star_empty%s%s" % (suffix, tail),
            svg(stroke(STAR, "#A9ABB0", 1.5), size * scale))

# The application icon of the loading row.
APP = '<rect x="2" y="2" width="20" height="20" rx="5" fill="%s"/>' % BLUE + stroke("M7 9l5 8 5-8", "#FFFFFF", 2.5)
add("appicons/24", "appicon_24", svg(APP, 24))
add("appicons/48", "appicon_48", svg(APP, 48))

# Table header: drag handle and sort arrows.
add("components/drag_icon", "drag_icon", svg(stroke("M6 10h12M6 14h12", "#8E9099")))
add("components/drag_icon_dark", "drag_icon_dark", svg(stroke("M6 10h12M6 14h12", "#9C9EA6")))
UP, DOWN = "M12 18V6M7 11l5-5 5 5", "M12 6v12M7 13l5 5 5-5"
add("components/sort_arrow_up", "sort_arrow_up", svg(stroke(UP, LIGHT_FG)))
add("components/sort_arrow_up_dark", "sort_arrow_up_dark", svg(stroke(UP, DARK_FG)))
add("components/sort_arrow_up_active", "sort_arrow_up_active", svg(stroke(UP, BLUE)))
add("components/sort_arrow_down_active", "sort_arrow_down_active", svg(stroke(DOWN, BLUE)))

# Tree tool bar: expand and collapse all, enabled and disabled, light and dark.
EXPAND, COLLAPSE = "M7 5l5 5 5-5M7 14l5 5 5-5", "M7 10l5-5 5 5M7 19l5-5 5 5"
for name, path in (("expand_all", EXPAND), ("collapse_all", COLLAPSE)):
    add("svg/" + name, name, svg(stroke(path, LIGHT_FG)))
    add("svg/%s_disabled" % name, name + "_disabled", svg(stroke(path, LIGHT_OFF)))
    add("svg/%s_dark" % name, name + "_dark", svg(stroke(path, DARK_FG)))
    add("svg/%s_dark_disabled" % name, name + "_dark_disabled", svg(stroke(path, DARK_OFF)))

# Input validation marks.
add("svg/inputvalidation_error", "inputvalidation_error",
    svg('<circle cx="12" cy="12" r="9" fill="#E3063D"/>' + stroke("M9 9l6 6M15 9l-6 6", "#FFFFFF")))
add("svg/inputvalidation_success", "inputvalidation_success",
    svg('<circle cx="12" cy="12" r="9" fill="#8F9900"/>' + stroke("M8 12l3 3 5-6", "#FFFFFF")))

# List items of the maps and reports views.
add("svg/map_item_icon", "map_item_icon", svg(stroke("M4 6l5-2 6 2 5-2v14l-5 2-6-2-5 2zM9 4v14M15 6v14", LIGHT_FG)))
add("svg/report_item_icon", "report_item_icon", svg(stroke("M6 3h9l4 4v14H6zM9 12h7M9 16h7M9 8h3", LIGHT_FG)))

# The brick game's ball: the product's signet, wide and flat.
SIGNET = ('<svg xmlns="http://www.w3.org/2000/svg" width="70" height="16" viewBox="0 0 70 16">'
          '<rect x="1" y="1" width="68" height="14" rx="7" fill="%s"/>'
          '<path d="M27 4l8 8 8-8" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"/></svg>\n')
add("svg/Vrax_Signet", "Vrax_Signet", SIGNET % (BLUE, "#FFFFFF"))
add("svg/Vrax_Signet_dark", "Vrax_Signet_dark", SIGNET % ("#74ABFF", "#1F2129"))

os.makedirs(OUT, exist_ok=True)
for alias, (name, text) in icons.items():
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)
with open(os.path.join(HERE, "..", "toolkit_icons.qrc"), "w") as f:
    f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n    <qresource prefix="/">\n')
    for alias, (name, _) in sorted(icons.items()):
        f.write('        <file alias="%s">icons/toolkit/%s</file>\n' % (alias, name))
    f.write("    </qresource>\n</RCC>\n")
