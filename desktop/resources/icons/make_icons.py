#!/usr/bin/env python3
"""Draws the application's icons as SVG files (and the few bitmaps as PNG through ImageMagick) and writes
theme_icons.qrc. One visual language: a 24-unit grid, 2-unit round strokes, the text colour of the theme for
glyphs, the accent blue for selection, the status colours (edged in a shade of their hue) for status icons. Every
themed icon has its dark twin. Run from this folder: python3 make_icons.py"""
import colorsys
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

LIGHT = dict(fg="#31343F", dis="#A4A6AF", accent="#0F67FF", accent_dis="#74ABFF", border="#686B76",
             box="#FFFFFF", box_dis="#F1F1F3", danger="#E3063D", danger_dis="#FF779A", secondary="#686B76",
             secondary_dis="#C4C6CC", clear="#A4A6AF", hover="#E5E6E9", selected="#0F67FF")
DARK = dict(fg="#E5E6E9", dis="#787B87", accent="#74ABFF", accent_dis="#024ED3", border="#BABCC2",
            box="#252937", box_dis="#3F414B", danger="#FF4D7A", danger_dis="#A3092F", secondary="#BABCC2",
            secondary_dis="#54565F", clear="#787B87", hover="#54565F", selected="#74ABFF")

# The rows of trees and lists the icons stand on: plain, under the pointer, selected and with the focus.
LIGHT_ROWS = ("#FFFFFF", "#ECECEC", "#93E4FF", "#E2E3E2")
DARK_ROWS = ("#242423", "#464A60", "#006F96", "#555A5C")
# What an icon's edge keeps against every row: the contrast asked of text (4.5:1), with room for the edge's
# smoothing.
ROW_CONTRAST = 5.0

STATUS = {  # name: (colour, glyph)
    "up": ("#B8C419", "check"), "warning": ("#F5C500", "bang"), "down": ("#E30613", "cross"),
    "paused": ("#477EC0", "pause"), "unusual": ("#F59C00", "wave"), "downack": ("#E67278", "checkcross"),
    "partdown": ("#E30613", "half"), "unknown": ("#878787", "question"),
}


def luminance(colour):
    def channel(value):
        value /= 255.0
        return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return 0.2126 * channel(red) + 0.7152 * channel(green) + 0.0722 * channel(blue)


def contrast(one, other):
    brighter, darker = sorted((luminance(one), luminance(other)), reverse=True)
    return (brighter + 0.05) / (darker + 0.05)


def shade_for_rows(colour, rows):
    """The nearest shade of the colour's own hue that keeps ROW_CONTRAST against all those rows: darker for the
    light theme's rows, lighter for the dark theme's."""
    hue, lightness, saturation = colorsys.rgb_to_hls(*(int(colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5)))
    step = -0.01 if luminance(rows[0]) > 0.5 else 0.01
    while 0.0 <= lightness <= 1.0:
        shade = "#%02X%02X%02X" % tuple(round(c * 255) for c in colorsys.hls_to_rgb(hue, lightness, saturation))
        if all(contrast(shade, row) >= ROW_CONTRAST for row in rows):
            return shade
        lightness += step
    raise ValueError("no shade of %s stands out from %s" % (colour, rows))


def svg(body, size=24, view=24):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (size, size, view, view, body))


def stroke(d, colour, width=2):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d, colour, width))


def fill(d, colour):
    return '<path d="%s" fill="%s"/>' % (d, colour)


GLYPHS = {
    "chevron_up": "M6 15l6-6 6 6", "chevron_down": "M6 9l6 6 6-6", "chevron_right": "M9 6l6 6-6 6",
    "chevron_left": "M15 6l-6 6 6 6", "plus": "M12 5v14M5 12h14", "minus": "M5 12h14",
    "x": "M7 7l10 10M17 7L7 17", "check": "M5 12.5l4.5 4.5L19 7.5", "dots": "M5 12h.01M12 12h.01M19 12h.01",
    "magnifier": "M10 4a6 6 0 1 0 0 12a6 6 0 1 0 0-12M14.5 14.5L20 20",
    "pause": "M9 6v12M15 6v12", "resume": "M8 5l11 7-11 7z",
    "acknowledge": "M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18M8 12.5l3 3 5-6",
    "refresh": "M19 12a7 7 0 1 1-2.05-4.95M19 4v4h-4",
    "filter": "M4 5h16l-6 7.5V19l-4-2v-4.5z",
    "settings": "M12 9a3 3 0 1 0 0 6a3 3 0 1 0 0-6M12 3v3M12 18v3M3 12h3M18 12h3M5.6 5.6l2.1 2.1M16.3 16.3l2.1 2.1"
                "M5.6 18.4l2.1-2.1M16.3 7.7l2.1-2.1",
    "calendar": "M5 6h14v14H5zM5 10h14M9 3v4M15 3v4", "sort": "M8 5v14M5 8l3-3 3 3M16 19V5M13 16l3 3 3-3",
    "map": "M3 6l6-2 6 2 6-2v14l-6 2-6-2-6 2zM9 4v14M15 6v14",
    "report": "M6 3h9l4 4v14H6zM15 3v4h4M12 10v6M9 13h6", "back": "M19 12H5M11 6l-6 6 6 6",
    "download": "M12 4v11M7 10l5 5 5-5M5 20h14", "upload": "M12 16V5M7 10l5-5 5 5M5 20h14",
    "pencil": "M4 20l1-5L16 4l4 4L9 19zM14 6l4 4", "person": "M12 4a4 4 0 1 0 0 8a4 4 0 1 0 0-8M4 21c0-4 4-6 8-6s8 2 8 6",
    "close_circle": "M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18M9 9l6 6M15 9l-6 6",
    "bubble": "M4 5h16v11H9l-5 4z",
}


def glyph(name, colour, width=2):
    return stroke(GLYPHS[name], colour, width)


def status_glyph(kind):
    white = "#FFFFFF"
    return {
        "check": stroke("M7 12.5l3.5 3.5L17 8.5", white, 2.5),
        "bang": stroke("M12 6.5v7", white, 2.5) + '<circle cx="12" cy="17.3" r="1.4" fill="#FFFFFF"/>',
        "cross": stroke("M8 8l8 8M16 8l-8 8", white, 2.5),
        "pause": stroke("M9.5 7.5v9M14.5 7.5v9", white, 2.5),
        "wave": stroke("M6 13c2-4 4-4 6 0s4 4 6 0", white, 2.5),
        "checkcross": stroke("M7 7.5l6 6M13 7.5l-6 6", white, 2) + stroke("M11 16.5l2 2 4.5-5", white, 2),
        "half": stroke("M8 8l8 8M16 8l-8 8", white, 2.5) + fill("M4 18h16v2a2 2 0 0 1-2 2H6a2 2 0 0 1-2-2z", white),
        "question": stroke("M9.3 9.3a2.8 2.8 0 1 1 3.8 2.6c-.8.4-1.1.9-1.1 1.8v.6", white, 2.3)
        + '<circle cx="12" cy="17.6" r="1.3" fill="#FFFFFF"/>',
    }[kind]


def status_drawings():
    """The status icons' drawings on the 24-unit grid, keyed by name ("round" before the round ones, "_dark" after
    the dark twins). The status colour is the state's meaning and fills the shape in both themes; an edge in a shade
    of the same hue (darker on light rows, lighter in the dark twins) keeps the shape apart from every row, whatever
    the colour."""
    drawings = {}
    # The edge lies around the coloured shape, out to the icon's border: there it covers whole pixels at every size
    # a row draws, where a smoothed thin line would blend into the row and the fill.
    square = '<rect x="1" y="1" width="22" height="22" rx="5" %s/>'
    # A curve covers fewer whole pixels: at the dashboard tiles' 14 px a 2-unit edge smooths into the row and the
    # fill all along it, so the round icons' edge is wider, out to the same border.
    circle = '<circle cx="12" cy="12" r="10.5" %s/>'
    for name, (colour, kind) in STATUS.items():
        for suffix, rows in (("", LIGHT_ROWS), ("_dark", DARK_ROWS)):
            # The edge comes last, so that no glyph reaching the shape's border cuts it.
            fill = 'fill="%s"' % colour
            edge = 'fill="none" stroke="%s" stroke-width="%%s"' % shade_for_rows(colour, rows)
            for prefix, shape, width in (("", square, 2), ("round", circle, 3)):
                drawings[prefix + name + suffix] = shape % fill + status_glyph(kind) + shape % (edge % width)
    return drawings


def status_icons():
    return {":/svg/" + name: svg(body) for name, body in status_drawings().items()}


def small_round_status_bitmaps():
    """The round status icons for the 12 px toggles, as PNG with their "@2x" twins. Scaled down to 12 px, the curve
    smooths the edge's outer pixels into the row, and a wider edge would crowd the glyphs and all but hide the
    partial-down bar. So the same drawing keeps each outer pixel whole: one at least half covered takes the edge's
    colour in full, the others are left out. At twice the size the smoothed edge is wide enough by itself."""
    out = {}
    for name, body in status_drawings().items():
        if name.startswith("round"):
            for ratio, size, whole_pixels in (("", 12, True), ("@2x", 24, False)):
                out[":/smallstatus/%s%s.png" % (name, ratio)] = (svg(body, size), whole_pixels)
    return out


def checkbox(p, state, look, size):
    """state: unchecked/checked/indeterminate; look: normal/hover/disabled."""
    inset = 1 if size == 20 else 0.75
    view = 20 if size == 20 else 12
    radius = 4 if size == 20 else 2
    box_size = view - 2 * inset
    disabled = look == "disabled"
    if state == "unchecked":
        border = p["dis"] if disabled else (p["accent"] if look == "hover" else p["border"])
        background = p["box_dis"] if disabled else p["box"]
        return svg('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
                   % (inset, inset, box_size, box_size, radius, background, border, 1.5 if size == 20 else 1),
                   size, view)
    colour = p["accent_dis"] if disabled else (p["selected"] if look == "hover" else p["accent"])
    box = '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>' % (inset, inset, box_size, box_size,
                                                                            radius, colour)
    if look == "hover":
        box += '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#FFFFFF" fill-opacity="0.15"/>' % (
            inset, inset, box_size, box_size, radius)
    scale = view / 20.0
    mark = ("M5 10.5l3.5 3.5L15 6.5" if state == "checked" else "M5.5 10h9")
    return svg(box + '<g transform="scale(%s)">%s</g>' % (scale, stroke(mark, "#FFFFFF", 2)), size, view)


def radio(p, look, selected):
    disabled = look == "disabled"
    colour = p["dis"] if disabled else (p["accent"] if (look == "hover" or selected) else p["border"])
    background = p["box_dis"] if disabled else p["box"]
    ring = '<circle cx="10" cy="10" r="8.25" fill="%s" stroke="%s" stroke-width="1.5"/>' % (background, colour)
    dot = '<circle cx="10" cy="10" r="4" fill="%s"/>' % colour if selected else ""
    return svg(ring + dot, 20, 20)


def themed_icons(p, ext_dash, ext_under):
    """The icons of one theme, keyed by resource path (the dark twin's suffix is added by the caller's choice)."""
    icons = {}
    fg, dis = p["fg"], p["dis"]

    def add(path, body, size=24, view=24):
        icons[path] = svg(body, size, view)

    # Design-system components (suffix "-dark" for the arrows, "_dark" for circles and the clear button).
    add(":/components/combobox_selected_item" + ext_dash, glyph("check", p["accent"]), 20)
    add(":/components/arrow_up" + ext_dash, glyph("chevron_up", fg), 20)
    add(":/components/arrow_down" + ext_dash, glyph("chevron_down", fg), 20)
    add(":/components/arrow_down_disabled" + ext_dash, glyph("chevron_down", dis), 20)
    add(":/components/clear" + ext_under, '<circle cx="12" cy="12" r="9" fill="%s"/>' % p["clear"]
        + stroke("M9 9l6 6M15 9l-6 6", p["box"]), 20)
    for name, colour in (("circle_primary", p["accent"]), ("circle_primary_disabled", p["accent_dis"]),
                         ("circle_secondary", p["secondary"]), ("circle_secondary_disabled", p["secondary_dis"]),
                         ("circle_danger_ghost", p["danger"]), ("circle_danger_ghost_disabled", p["danger_dis"]),
                         ("circle_danger_disabled", p["danger_dis"])):
        add(":/components/%s%s" % (name, ext_under), '<circle cx="12" cy="12" r="7" fill="%s"/>' % colour, 20)

    # Tool bar actions.
    for name, g in (("action_pause", "pause"), ("action_resume", "resume"), ("action_acknowledge", "acknowledge"),
                    ("action_check_now", "refresh"), ("action_overflow", "dots"), ("action_table_filter", "filter"),
                    ("action_system_settings", "settings"), ("action_date_time", "calendar"), ("action_sort", "sort"),
                    ("action_new_map", "map"), ("action_add_report", "report"), ("action_refresh", "refresh")):
        add(":/actionicons/resources/graphics/%s%s.svg" % (name, ext_under), glyph(g, fg))
    add(":/actionicons/back" + ext_dash, glyph("back", fg))
    # The alarms view's list and table switch and the details' status filter.
    add(":/actionicons/action_table" + ext_under,
        '<g fill="none" stroke="%s" stroke-width="2" stroke-linejoin="round"><rect x="3.5" y="4.5" width="17" '
        'height="15" rx="1"/><path d="M3.5 9.5h17M3.5 14.5h17M9.5 9.5v10"/></g>' % fg)
    add(":/actionicons/action_tree" + ext_under,
        '<g fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"><path d="M4 6h2M4 12h2M4 18h2M9 6h11'
        'M9 12h11M9 18h11"/></g>' % fg)
    add(":/actionicons/resources/graphics/action_filter" + ext_under,
        '<path d="M4 6h16M7 12h10M10 18h4" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % fg)
    add(":/settings/settings_add" + ext_under, glyph("plus", fg))
    add(":/svg/download_dark" if ext_under else ":/svg/download_light", glyph("download", fg))
    add(":/svg/upload" + ext_under, glyph("upload", fg))
    add(":/settingsdialog/restart" + ext_under, glyph("refresh", fg))
    add(":/svg/closeX" + ext_under, glyph("x", fg))
    for name, g in (("up_icon", "chevron_up"), ("down_icon", "chevron_down"), ("right_icon", "chevron_right"),
                    ("add_icon", "plus"), ("remove_icon", "x")):
        add(":/common/%s%s" % (name, ext_under), glyph(g, fg))
        add(":/common/%s_disabled%s" % (name, ext_under), glyph(g, dis))
    add(":/common/search_magnifier" + ext_under, glyph("magnifier", fg))
    # The checked search button is filled with the accent blue: its magnifier is white.
    add(":/common/search_magnifier_checked" + ext_under, glyph("magnifier", "#FFFFFF"))
    add(":/common/search_magnifier_disabled" + ext_under, glyph("magnifier", dis))
    for name, g in (("edit", "pencil"), ("assign", "person"), ("resolve", "acknowledge"), ("close", "close_circle"),
                    ("reopen", "refresh")):
        add(":/tickets/ticket_action_%s%s" % (name, ext_dash), glyph(g, fg))

    # Spin-box and chip buttons (the templates append "-dark").
    add(":/theme/button_plus" + ext_dash, glyph("plus", fg))
    add(":/theme/button_plus_disabled" + ext_dash, glyph("plus", dis))
    add(":/theme/button_minus" + ext_dash, glyph("minus", fg))
    add(":/theme/button_minus_disabled" + ext_dash, glyph("minus", dis))
    add(":/theme/button_x" + ext_dash, glyph("x", fg))
    add(":/theme/button_x_disabled" + ext_dash, glyph("x", dis))
    add(":/theme/button_x_hover" + ext_dash, glyph("x", fg, 2.5))
    add(":/theme/button_x_selected" + ext_dash, glyph("x", p["accent"]))

    # Standard widgets: arrows, check boxes and radio buttons.
    for name, g in (("windows-down-arrow", "chevron_down"), ("windows-up-arrow", "chevron_up"),
                    ("windows-right-arrow", "chevron_right"), ("windows-left-arrow", "chevron_left")):
        add(":/theme/windows/%s%s" % (name, ext_dash), glyph(g, fg), 16)
    for state in ("unchecked", "checked"):
        icons[":/theme/windows/windows-checkbox-%s%s" % (state, ext_dash)] = checkbox(p, state, "normal", 12)
        icons[":/theme/windows/windows-checkbox-%s-focus%s" % (state, ext_dash)] = checkbox(p, state, "hover", 12)
        icons[":/theme/windows/windows-checkbox-%s-disabled%s" % (state, ext_dash)] = checkbox(p, state, "disabled", 12)
    icons[":/theme/windows/windows-checkbox-indeterminate-focus" + ext_dash] = checkbox(p, "indeterminate", "hover", 12)
    if not ext_dash:
        icons[":/theme/windows/windows-checkbox-indeterminate"] = checkbox(p, "indeterminate", "normal", 12)
    for name, look, selected in (("default", "normal", False), ("hover", "hover", False),
                                 ("hover-selected", "hover", True), ("disabled", "disabled", False),
                                 ("disabled-selected", "disabled", True), ("selected", "normal", True)):
        icons[":/theme/windows/windows-radiobutton-%s%s" % (name, ext_dash)] = radio(p, look, selected)
    for name, state, look in (("checkbox_default", "unchecked", "normal"), ("checkbox_checked", "checked", "normal"),
                              ("checkbox_indeterminate", "indeterminate", "normal"),
                              ("checkbox_hover", "unchecked", "hover"), ("checkbox_hover_checked", "checked", "hover"),
                              ("checkbox_hover_indeterminate", "indeterminate", "hover"),
                              ("checkbox_disabled", "unchecked", "disabled"),
                              ("checkbox_disabled_checked", "checked", "disabled"),
                              ("checkbox_disabled_indeterminate", "indeterminate", "disabled")):
        icons[":/theme/windows/%s%s" % (name, ext_under)] = checkbox(p, state, look, 20)

    # Comment marker of the icon cache, in two sizes.
    bubble = glyph("bubble", p["accent"]) + stroke("M8 9.5h8M8 12.5h5", p["accent"], 1.5)
    icons[":/images/comment_available" + ext_under] = svg(bubble, 16)
    icons[":/images/comment_available%s@2x" % ext_under] = svg(bubble, 32)
    return icons


def object_icons():
    """Object kinds, drawn in the product's blue in a shade that stands out from the theme's rows: a darker blue on
    light rows (the blue itself leaves about 3:1 on a selected one), a pale tint in the dark twins (the blue stands
    out from dark rows by little more than 3:1, and a selected row's blue background leaves only a near-white
    4.5:1)."""
    icons = {}
    probe = ('<rect x="4" y="4" width="16" height="7" rx="1.5" fill="%s"/><rect x="4" y="13" width="16" height="7" '
             'rx="1.5" fill="%s"/><circle cx="7.5" cy="7.5" r="1" fill="%s"/>'
             '<circle cx="7.5" cy="16.5" r="1" fill="%s"/>')
    for suffix, blue, light in (("", shade_for_rows("#477EC0", LIGHT_ROWS), "#FFFFFF"),
                                ("_dark", "#DCE9FF", "#1D202B")):
        icons[":/svg/probe" + suffix] = svg(probe % (blue, blue, light, light))
        icons[":/svg/group" + suffix] = svg(
            fill("M3 6a1 1 0 0 1 1-1h5l2 2h9a1 1 0 0 1 1 1v10a1 1 0 0 1-1 1H4a1 1 0 0 1-1-1z", blue))
        icons[":/svg/generic_device" + suffix] = svg(
            '<rect x="3" y="4" width="18" height="12" rx="1.5" fill="%s"/>' % blue + stroke("M9 20h6M12 16v4", blue))
    # The favourite flag of the device page.
    flag = '<path d="M3 13V1.5h8l-2 3 2 3H3" fill="%s" stroke="%s" stroke-width="1.2" stroke-linejoin="round"/>'
    icons[":/svg/flag_off"] = svg(flag % ("none", "#8A8D96"), 14, 14)
    icons[":/svg/flag_on"] = svg(flag % ("#1E88E5", "#1E88E5"), 14, 14)
    # An offline probe is grey, in a shade that stands out from the theme's rows (light rows leave the plain grey
    # about 3.5:1, selected dark ones 1.4:1), and crossed out in red.
    for suffix, rows, light in (("", LIGHT_ROWS, "#FFFFFF"), ("_dark", DARK_ROWS, "#1D202B")):
        grey = shade_for_rows("#878787", rows)
        icons[":/svg/probeoffline" + suffix] = svg(probe % (grey, grey, light, light) + stroke("M4 20L20 4", "#E30613"))
    return icons


def library_paint(paint, colours, dark):
    """The attributes a layer of a library icon is drawn with in that theme, or None where the theme leaves it out:
    a kind's colour by its index, the white "mark", the "gap" that parts two shapes, the "clip" path, or the edge of
    a colour ("edge", index), which only the dark twins draw."""
    if paint == "mark":
        return 'fill="#fff"'
    if paint == "gap":
        return 'fill="%s"' % ("#1D202B" if dark else "#fff")
    if paint == "clip":
        return ""
    if isinstance(paint, int):
        return 'fill="%s"' % (colours[paint] if dark else shade_for_rows(colours[paint], LIGHT_ROWS))
    if not dark:
        return None
    return 'fill="none" stroke="%s" stroke-width="1.5"' % shade_for_rows(colours[paint[1]], DARK_ROWS)


def library_icons():
    """The library tree's nodes, each kind in its own colour. On the light theme's rows the colours are darker shades
    (the plain colours leave about 3.3:1 on white), whose white marks stand out as well. The dark twins keep the plain
    colours, which carry the kind, and edge them in a pale shade of their hue that stands out from the dark rows: a
    fill light enough for the selected row (the yellow leaves about 3:1 there) would be all but white, whatever its
    hue."""
    obj = '<rect x="1" y="2" width="12" height="10" rx="1" %s/>'
    folder = '<path d="M1 3h5l1 1.5h6V12H1z" %s/>'
    sensor = '<rect x="1" y="1" width="12" height="12" rx="2" %s/>'
    behind = '<rect x="0.5" y="3.5" width="9" height="9" rx="2" %s/>'
    front = '<rect x="4.5" y="0.5" width="9" height="9" rx="2" %s/>'
    kinds = {  # name: (colours, layers from the back), each layer a shape and its paint (see library_paint)
        "libraryobject": (("#6C8EBF",), (
            (obj, 0), (obj, ("edge", 0)),
            ('<rect x="3" y="4" width="8" height="2" %s/>', "mark"),
            ('<rect x="3" y="8" width="5" height="2" %s/>', "mark"))),
        "libraryobjectgroup": (("#C99A2E", "#E3B341"), (
            (folder, 0), ('<rect x="1" y="5.5" width="12" height="6.5" %s/>', 1), (folder, ("edge", 1)))),
        "libraryobjectsensor": (("#4F9A55",), (
            (sensor, 0), (sensor, ("edge", 0)), ('<circle cx="7" cy="7" r="3" %s/>', "mark"))),
        # Both greens come close to each other in shades of the same contrast, so a gap parts the front sensor from
        # the one behind.
        "libraryobjectsensors": (("#3D7A43", "#4F9A55"), (
            ('<clipPath id="behind"><rect x="0.5" y="3.5" width="9" height="9" rx="2"/></clipPath>%s', "clip"),
            (behind, 0), (behind, ("edge", 0)),
            ('<rect x="3.5" y="-0.5" width="11" height="11" rx="3" %s clip-path="url(#behind)"/>', "gap"),
            (front, 1), (front, ("edge", 1)),
            ('<circle cx="9" cy="5" r="2.2" %s/>', "mark"))),
    }
    icons = {}
    for suffix, dark in (("", False), ("_dark", True)):
        for name, (colours, layers) in kinds.items():
            painted = ((shape, library_paint(paint, colours, dark)) for shape, paint in layers)
            icons[":/libraries/" + name + suffix] = svg(
                "".join(shape % paint for shape, paint in painted if paint is not None), 14, 14)
    return icons


def bitmap_arrows():
    """The proxy style's left and right arrows, as PNG in two sizes."""
    out = {}
    for name, g in (("right-arrow", "chevron_right"), ("left-arrow", "chevron_left")):
        for suffix, size in (("", 16), ("@2x", 32)):
            out[":/theme/resources/graphics/%s%s.png" % (name, suffix)] = (svg(glyph(g, "#31343F"), size), size)
    return out


def png(text, target, whole_pixels=False):
    """Renders the SVG text as a PNG file; with whole_pixels, each pixel is either left out or fully covered."""
    # From a file: ImageMagick's SVG reader (rsvg-convert) cannot take standard input. Without the time stamps
    # ImageMagick writes, drawing the same picture again leaves the file as it is.
    snap = ["-channel", "A", "-threshold", "50%", "+channel"] if whole_pixels else []
    with tempfile.NamedTemporaryFile("w", suffix=".svg") as source:
        source.write(text)
        source.flush()
        subprocess.run(["convert", "-background", "none", "-density", "96", source.name] + snap
                       + ["-define", "png:exclude-chunks=date,time", "png32:" + target], check=True)


def file_for(resource_path, extension):
    relative = resource_path[2:].replace("/", os.sep)
    if not relative.endswith(extension):
        relative += extension
    return relative


def main():
    entries = []
    icons = {}
    icons.update(status_icons())
    icons.update(object_icons())
    icons.update(library_icons())
    icons.update(themed_icons(LIGHT, "", ""))
    icons.update(themed_icons(DARK, "-dark", "_dark"))
    for path, text in sorted(icons.items()):
        relative = file_for(path, ".svg")
        target = os.path.join(HERE, relative)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w") as f:
            f.write(text)
        entries.append((path, relative))
    bitmaps = {path: (text, False) for path, (text, size) in bitmap_arrows().items()}
    bitmaps.update(small_round_status_bitmaps())
    for path, (text, whole_pixels) in sorted(bitmaps.items()):
        relative = file_for(path, ".png")
        target = os.path.join(HERE, relative)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        png(text, target, whole_pixels)
        entries.append((path, relative))
    with open(os.path.join(HERE, "..", "theme_icons.qrc"), "w") as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n    <qresource prefix="/">\n')
        for path, relative in sorted(entries):
            f.write('        <file alias="%s">icons/%s</file>\n' % (path[2:], relative.replace(os.sep, "/")))
        f.write("    </qresource>\n</RCC>\n")
    print(len(entries), "icons")


if __name__ == "__main__":
    main()
