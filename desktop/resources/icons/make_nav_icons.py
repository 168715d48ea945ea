#!/usr/bin/env python3
"""Draws the navigation pane's destination icons (PNG, normal and double resolution, with dark twins) and the
ticket status icons, and writes nav_icons.qrc. Run from this folder: python3 make_nav_icons.py"""
import os
import re
import subprocess

from make_icons import HERE, fill, png, shade_for_rows, stroke, svg

BLUE = "#477EC0"

# The pane's entries the icons stand on: plain, under the pointer and selected. The product's blue stands out from
# neither theme's by 4.5:1 (about 3:1 from the light theme's selected entry, 1.5:1 from the dark one's), so each
# theme draws its own shade of it.
LIGHT_PANE = ("#FFFFFF", "#ECECEC", "#DADAD9")
DARK_PANE = ("#2F3030", "#464A60", "#595E7A")



def nav_icons(blue):
    return {  # file name (without .png): body on the 24-unit grid
        "device_icon_off": stroke("M4 5h16v10H4zM9 19h6M12 15v4", blue),
        "libraries_icon_off": stroke("M5 4h4v16H5zM10 4h4v16h-4zM15.5 5l3.5 1-3.5 14-3.5-1", blue),
        "sensors_icon_off": stroke("M4 16a8 8 0 0 1 16 0M12 16l4-5", blue) + fill("M11 15h2v2h-2z", blue),
        "alarms_icon_off": stroke("M12 4l9 16H3zM12 10v4M12 17h.01", blue),
        "maps_icon_off": stroke("M3 6l6-2 6 2 6-2v14l-6 2-6-2-6 2zM9 4v14M15 6v14", blue),
        "messages_icon_off": stroke("M6 3h9l4 4v14H6zM15 3v4h4M9 12h6M9 16h6", blue),
        "logs_icon_off": stroke("M5 4h14v16H5zM8 8h8M8 12h8M8 16h5", blue),
        "tickets_icon_off": stroke("M3 7h18v3a2 2 0 0 0 0 4v3H3v-3a2 2 0 0 0 0-4zM14 7v10", blue),
        "tools_icon off": stroke("M14 6a4 4 0 0 0 5 5l-9 9-3-3 9-9a4 4 0 0 0-2-2zM4 4l4 4", blue),
    }

TICKETS = {  # resource name: status colour
    "ticket_open": "#E30613", "ticket_resolved": "#B8C419", "ticket_closed": "#878787",
    "ticket_filter_all": "#477EC0",
}


def kept_entries(qrc, drawn):
    """The resources listed beside the drawn ones (drawn by hand or elsewhere), which the list keeps."""
    with open(qrc) as f:
        listed = re.findall(r'<file alias="([^"]+)">icons/([^<]+)</file>', f.read())
    return [(alias, relative) for alias, relative in listed if alias not in drawn]


def main():
    entries = []
    for theme, pane in (("", LIGHT_PANE), ("_dark", DARK_PANE)):
        for name, body in sorted(nav_icons(shade_for_rows(BLUE, pane)).items()):
            for suffix, size in (("", 32), ("@2x", 64)):
                relative = "nav/%s%s%s.png" % (name, theme, suffix)
                png(svg(body, size), os.path.join(HERE, relative))
                entries.append(("nav/resources/graphics/%s%s%s.png" % (name, theme, suffix), relative))
    # The sub-buttons carry an icon that takes no room.
    png(svg("", 1), os.path.join(HERE, "nav/dummy.png"))
    entries.append(("nav/resources/graphics/dummy.png", "nav/dummy.png"))
    for name, colour in sorted(TICKETS.items()):
        relative = "nav/%s.svg" % name
        with open(os.path.join(HERE, relative), "w") as f:
            f.write(svg(fill("M3 7h18v3a2 2 0 0 0 0 4v3H3v-3a2 2 0 0 0 0-4z", colour), 16))
        entries.append(("tickets/" + name, relative))
    # The search list's loading row shows the application icon at its small size.
    entries.append(("appicons/16", "toolkit/appicon_24.svg"))
    qrc = os.path.join(HERE, "..", "nav_icons.qrc")
    entries += kept_entries(qrc, {alias for alias, _ in entries})
    with open(qrc, "w") as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n    <qresource prefix="/">\n')
        for alias, relative in entries:
            f.write('        <file alias="%s">icons/%s</file>\n' % (alias, relative))
        f.write("    </qresource>\n</RCC>\n")
    print(len(entries), "icons")


if __name__ == "__main__":
    main()
