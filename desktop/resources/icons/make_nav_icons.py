#!/usr/bin/env python3
"""Draws the navigation pane's destination icons (PNG, normal and double resolution; one set for both themes, so
drawn in a blue that reads on light and dark backgrounds) and the ticket status icons, and writes nav_icons.qrc.
Run from this folder: python3 make_nav_icons.py"""
import os
import subprocess

from make_icons import HERE, fill, stroke, svg

BLUE = "#477EC0"

NAV = {  # file name (without .png): body on the 24-unit grid
    "device_icon_off": stroke("M4 5h16v10H4zM9 19h6M12 15v4", BLUE),
    "libraries_icon_off": stroke("M5 4h4v16H5zM10 4h4v16h-4zM15.5 5l3.5 1-3.5 14-3.5-1", BLUE),
    "sensors_icon_off": stroke("M4 16a8 8 0 0 1 16 0M12 16l4-5", BLUE) + fill("M11 15h2v2h-2z", BLUE),
    "alarms_icon_off": stroke("M12 4l9 16H3zM12 10v4M12 17h.01", BLUE),
    "maps_icon_off": stroke("M3 6l6-2 6 2 6-2v14l-6 2-6-2-6 2zM9 4v14M15 6v14", BLUE),
    "messages_icon_off": stroke("M6 3h9l4 4v14H6zM15 3v4h4M9 12h6M9 16h6", BLUE),
    "logs_icon_off": stroke("M5 4h14v16H5zM8 8h8M8 12h8M8 16h5", BLUE),
    "tickets_icon_off": stroke("M3 7h18v3a2 2 0 0 0 0 4v3H3v-3a2 2 0 0 0 0-4zM14 7v10", BLUE),
    "tools_icon off": stroke("M14 6a4 4 0 0 0 5 5l-9 9-3-3 9-9a4 4 0 0 0-2-2zM4 4l4 4", BLUE),
}

TICKETS = {  # resource name: status colour
    "ticket_open": "#E30613", "ticket_resolved": "#B8C419", "ticket_closed": "#878787",
    "ticket_filter_all": "#477EC0",
}


def png(text, target):
    subprocess.run(["convert", "-background", "none", "-density", "96", "svg:-", "png32:" + target],
                   input=text.encode(), check=True)


def main():
    entries = []
    for name, body in sorted(NAV.items()):
        for suffix, size in (("", 32), ("@2x", 64)):
            relative = "nav/%s%s.png" % (name, suffix)
            png(svg(body, size), os.path.join(HERE, relative))
            entries.append(("nav/resources/graphics/%s%s.png" % (name, suffix), relative))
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
    with open(os.path.join(HERE, "..", "nav_icons.qrc"), "w") as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n    <qresource prefix="/">\n')
        for alias, relative in entries:
            f.write('        <file alias="%s">icons/%s</file>\n' % (alias, relative))
        f.write("    </qresource>\n</RCC>\n")
    print(len(entries), "icons")


if __name__ == "__main__":
    main()
