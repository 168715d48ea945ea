#!/usr/bin/python3
"""Reads the running client over the AT-SPI bus from a process of its own, as a screen reader reads it, and
walks its Tab stops with real keys. Fails on an interactive control without a name, a combo box without its
value, a sensor row without its state, a Tab stop without a name, whose focus changes no pixel around it or that
the bus tells a screen reader of not last or not at all, a tree row that opens under Right without a word on the
bus, and an open tree row that a reader would read by its children's names. With ROUND=1 the walk goes once round
the window, through and past everything on it, until the focus comes back to the first stop, and then back round
with Shift+Tab; it fails when Tab does not come round within STOPS stops or Shift+Tab does not take the same stops in
the opposite order.

read_client.py SCREEN STOPS OUTDIR: SCREEN names the screen in the report, STOPS how many Tab stops to walk (at most,
with ROUND=1)."""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

INTERACTIVE = {'push button', 'toggle button', 'check box', 'radio button', 'text', 'password text', 'entry',
               'combo box', 'spin button', 'slider', 'page tab', 'list item', 'tree item', 'table cell', 'menu item'}
STATES = ('Up', 'Warning', 'Down', 'Paused', 'Unusual', 'Down (Acknowledged)', 'Down (Partial)', 'Unknown')
# A focus mark changes at least a line of pixels along the control; a pixel or two is anti-aliasing.
FEWEST_CHANGED_PIXELS = 20
MARGIN = 4


def client_application(timeout=90):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app and app.get_process_id() == int(os.environ['CLIENT_PID']):
                    return app
            except Exception:
                pass
        time.sleep(0.5)
    sys.exit('outside: the client never appeared on the accessibility bus')


def showing(node):
    state = node.getState()
    return state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_VISIBLE)


def walk(node, depth=0, in_tree=False):
    """The node and its showing descendants, each with whether it lies in a tree."""
    try:
        count = node.childCount
    except Exception:
        return
    yield node, in_tree
    if depth > 60:
        return
    in_tree = in_tree or node.getRoleName() == 'tree'
    for i in range(min(count, 2000)):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None and showing(child):
            yield from walk(child, depth + 1, in_tree)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except Exception:
        return ''


def describe(node):
    return f"{node.getRoleName()} '{node.name}'"


def children_read_as_name(node):
    """A screen reader reads a table cell with children by their texts: an open tree row must give none."""
    named = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None and (child.name or '').strip():
            named.append(child.name)
    return named


def read_screen(app):
    unnamed, combos, silent_combos, sensors, stateless, misread = [], 0, [], 0, [], []
    for node, in_tree in walk(app):
        role = node.getRoleName()
        if role in INTERACTIVE and not (node.name or '').strip():
            unnamed.append(describe(node))
        if role == 'combo box':
            combos += 1
            if not text_of(node).strip():
                silent_combos.append(describe(node))
        # A row of a tree (a table cell over the bus) that opens no further rows is a sensor: its state leads what
        # a reader says after its name.
        if in_tree and role in ('tree item', 'table cell') and not node.getState().contains(pyatspi.STATE_EXPANDABLE):
            sensors += 1
            first = (node.description or '').split(',')[0].strip()
            if first not in STATES:
                stateless.append(f"{describe(node)} reads '{node.description}'")
        if in_tree and role == 'table cell' and children_read_as_name(node):
            misread.append(f"{describe(node)} reads '{' '.join(children_read_as_name(node))}'")
    return unnamed, combos, silent_combos, sensors, stateless, misread


def focused(app):
    """The innermost focused node: a page drawn by Qt Quick stays focused as a whole while a control inside it has
    the keyboard, and a screen reader follows the control."""
    found = None
    for node, _ in walk(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            found = node
    return found


def shot(path):
    subprocess.run(['import', '-window', 'root', path], check=True)


def changed_pixels(before, after, box):
    x, y, w, h = box
    crop = f'{w}x{h}+{x}+{y}'
    result = subprocess.run(['compare', '-metric', 'AE', '(', before, '-crop', crop, ')', '(', after, '-crop', crop,
                             ')', 'null:'], capture_output=True, text=True)
    try:
        return int(float(result.stderr.split()[0]))
    except (ValueError, IndexError):
        return 0


def active_frame(app):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getState().contains(pyatspi.STATE_ACTIVE):
            return child
    return None


def screen_extents(app, node):
    """Where the node lies on the screen. Qt 6.4 gives an item of a Qt Quick page its place within its window as
    its place on the screen, and the item's chain of parents ends at the page's root instead of the application;
    such an item lies offset by its window's place, the active frame's."""
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x, extents.y
    top = node
    while top.parent is not None:
        top = top.parent
    frame = active_frame(app) if top.getRoleName() != 'application' else None
    if frame is not None:
        origin = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y = x + origin.x, y + origin.y
    return x, y, extents.width, extents.height


def stop_key(app, node):
    """A stop by what a reader says of it and where it lies: the same words may name stops in several places."""
    return describe(node), screen_extents(app, node)


class TabWalk:
    def __init__(self):
        self.stops, self.pixels, self.invisible, self.unnamed, self.unheard = [], [], [], [], []
        self.came_round = False


class FocusHeard:
    """What a screen reader hears of the focus: the control whose focused state came on last over the bus."""

    def __init__(self):
        self.last = None
        pyatspi.Registry.registerEventListener(self.hear, 'object:state-changed:focused')

    def hear(self, event):
        if event.detail1:
            self.last = event.source

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.hear, 'object:state-changed:focused')

    def told_of(self, node):
        try:
            return self.last is not None and stop_key_of(self.last) == stop_key_of(node)
        except Exception:
            return False


def stop_key_of(node):
    return describe(node), node.getIndexInParent()


def walk_tab_stops(app, stops, outdir, screen, key='Tab', round_trip=False):
    """Presses the key STOPS times from the focused control, or with round_trip until the focus is back on the control
    it started from. Each stop left is told by its name and by how many pixels around it changed as the focus left."""
    walk = TabWalk()
    heard = FocusHeard()
    current = focused(app)
    start = stop_key(app, current) if current is not None else None
    prefix = 'back-' if key != 'Tab' else ''
    for k in range(stops):
        if current is None:
            break
        x, y, width, height = screen_extents(app, current)
        box = (max(0, x - MARGIN), max(0, y - MARGIN), width + 2 * MARGIN, height + 2 * MARGIN)
        before = os.path.join(outdir, f'{screen}-{prefix}stop{k:02d}.png')
        shot(before)
        heard.last = None
        subprocess.run(['xdotool', 'key', '--clearmodifiers', key], check=True)
        pump(0.8)
        after = os.path.join(outdir, f'{screen}-{prefix}stop{k:02d}-left.png')
        shot(after)
        name = describe(current)
        changed = changed_pixels(before, after, box)
        if changed < FEWEST_CHANGED_PIXELS:
            walk.invisible.append(name)
        # A reader says nothing of a stop without a name: the user hears the focus go nowhere.
        if not (current.name or '').strip():
            walk.unnamed.append(name)
        walk.stops.append(name)
        walk.pixels.append(changed)
        current = focused(app)
        # A reader speaks of the control the focus comes to last: told of another one after it, or of none, it says
        # nothing of where the focus went.
        if current is not None and not heard.told_of(current):
            walk.unheard.append(f'{describe(current)}, reached from {name}')
        if round_trip and current is not None and stop_key(app, current) == start:
            walk.came_round = True
            break
    heard.close()
    return walk


def walk_round(app, stops, outdir, screen):
    """Tab once round the window, then Shift+Tab back round. Gives both walks and what is wrong with the round."""
    forward = walk_tab_stops(app, stops, outdir, screen, 'Tab', True)
    faults = []
    if not forward.came_round:
        faults.append(f'Tab did not come back to {forward.stops[0] if forward.stops else "its start"} '
                      f'within {stops} stops')
        return forward, TabWalk(), faults
    backward = walk_tab_stops(app, len(forward.stops), outdir, screen, 'shift+Tab', True)
    # Back from the first stop, Shift+Tab goes to the last one first. A status poll between the walks may change the
    # counts that name a stop, which leaves it the same stop.
    expected = forward.stops[:1] + forward.stops[:0:-1]
    if not backward.came_round or list(map(uncounted, backward.stops)) != list(map(uncounted, expected)):
        faults.append(f'Shift+Tab went {" > ".join(backward.stops)} instead of {" > ".join(expected)}')
    return forward, backward, faults


def uncounted(name):
    return re.sub(r'[0-9]+', 'N', name)


def pump(seconds):
    """Lets the events of the accessibility bus reach their listeners for that long."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        if not context.iteration(False):
            time.sleep(0.05)


def open_tree(app, steps, outdir):
    """Goes into the device tree and opens it row by row with Right and Down, as a keyboard user does, until
    sensor rows show. Returns the rows that opened under Right without telling the bus: a screen reader hears of
    an opened row only through its expanded state's change. Returns too how many rows opened."""
    tree = next((node for node, _ in walk(app) if node.getRoleName() == 'tree'), None)
    if tree is None:
        return [], 0
    heard = []
    listener = lambda event: heard.append((event.source.name, event.detail1))
    pyatspi.Registry.registerEventListener(listener, 'object:state-changed:expanded')
    tree.queryComponent().grabFocus()
    pump(0.5)
    silent, opened = [], 0
    for _ in range(steps):
        for key in ('Right', 'Down'):
            row = focused(app)
            closed = row is not None and row.getState().contains(pyatspi.STATE_EXPANDABLE) \
                and not row.getState().contains(pyatspi.STATE_EXPANDED)
            heard.clear()
            subprocess.run(['xdotool', 'key', '--clearmodifiers', key], check=True)
            pump(0.6)
            if key != 'Right' or not closed or not row.getState().contains(pyatspi.STATE_EXPANDED):
                continue
            opened += 1
            if (row.name, 1) not in heard:
                silent.append(describe(row))
    pyatspi.Registry.deregisterEventListener(listener, 'object:state-changed:expanded')
    pump(1)
    shot(os.path.join(outdir, 'tree.png'))
    return silent, opened


def read_all(node, depth=0):
    """Reads every node below the given one, shown or not, as a screen reader does when it learns a window: its
    children, name, role, states, description and text. Gives how many nodes it read."""
    try:
        node.name, node.getRoleName(), node.getState().getStates(), node.description, text_of(node)
        count = node.childCount
    except Exception:
        return 0
    read = 1
    for i in range(min(count, 2000) if depth < 60 else 0):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            read += read_all(child, depth + 1)
    return read


def alive(pid):
    try:
        os.kill(pid, 0)
        return True
    except ProcessLookupError:
        return False


def walk_pages(app, keys, rounds):
    """Changes the page with the keys, round after round, and reads the whole window after every key. Gives the
    step the client did not live through, or None."""
    pid = int(os.environ['CLIENT_PID'])
    for round_ in range(rounds):
        for key in keys:
            subprocess.run(['xdotool', 'key', '--clearmodifiers', key], check=True)
            pump(1)
            read = read_all(app)
            current = focused(app) if alive(pid) else None
            print(f'  round {round_ + 1}, {key}: {read} nodes read, focus on '
                  f'{describe(current) if current is not None else "nothing"}')
            if not alive(pid):
                return f'round {round_ + 1}, {key}'
    return None


def main():
    screen, stops, outdir = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    app = client_application()
    time.sleep(float(os.environ.get('SETTLE_SECONDS', '4')))
    # The quick tips of a first start stand in front of the window: a user closes them with Escape.
    for _ in range(int(os.environ.get('ESCAPES', '0'))):
        subprocess.run(['xdotool', 'key', '--clearmodifiers', 'Escape'], check=True)
        time.sleep(1)
    # The keys that bring the screen up from the window the client starts with, each as a user presses it.
    for key in os.environ.get('KEYS', '').split():
        subprocess.run(['xdotool', 'key', '--clearmodifiers', key], check=True)
        time.sleep(1)
    time.sleep(float(os.environ.get('SETTLE_SECONDS', '4')) if os.environ.get('KEYS') else 0)
    if os.environ.get('PAGE_KEYS'):
        died = walk_pages(app, os.environ['PAGE_KEYS'].split(), int(os.environ.get('PAGE_ROUNDS', '1')))
        if died:
            sys.exit(f'{screen}: the client ended at {died}')
        subprocess.run(['xdotool', 'key', '--clearmodifiers', 'ctrl+q'], check=True)
        sys.exit(0)
    round_faults = []
    if os.environ.get('ROUND') == '1':
        forward, backward, round_faults = walk_round(app, stops, outdir, screen)
        walks = [('stop', forward), ('back stop', backward)]
    else:
        walks = [('stop', walk_tab_stops(app, stops, outdir, screen))]
    visited = [stop for _, walk in walks for stop in walk.stops]
    invisible = [stop for _, walk in walks for stop in walk.invisible]
    unnamed_stops = [stop for _, walk in walks for stop in walk.unnamed]
    unheard = [stop for _, walk in walks for stop in walk.unheard]
    silently_opened, opened = open_tree(app, int(os.environ.get('TREE_STEPS', '0')), outdir)
    unnamed, combos, silent_combos, sensors, stateless, misread = read_screen(app)
    print(f'{screen}: {len(unnamed)} unnamed, {combos - len(silent_combos)} of {combos} combo boxes with their value, '
          f'{sensors - len(stateless)} of {sensors} sensor rows with their state, '
          f'{len(visited) - len(invisible)} of {len(visited)} Tab stops with visible focus, '
          f'{len(visited) - len(unnamed_stops)} of {len(visited)} Tab stops named, '
          f'{len(visited) - len(unheard)} of {len(visited)} heard, '
          f'{opened - len(silently_opened)} of {opened} rows opened with Right heard opening')
    for label, walk in walks:
        for stop, changed in zip(walk.stops, walk.pixels):
            print(f'  {label} {stop}: {changed} pixels')
    for label, items in (('unnamed', unnamed), ('combo box without its value', silent_combos),
                         ('sensor row without its state', stateless), ('focus not visible', invisible),
                         ('Tab stop without a name', unnamed_stops), ('Tab stop not heard', unheard),
                         ('Tab round', round_faults),
                         ('row opened without a word', silently_opened),
                         ('row read by its children', misread)):
        for item in items:
            print(f'  {label}: {item}')
    sys.exit(1 if unnamed or silent_combos or stateless or invisible or unnamed_stops or unheard or round_faults
             or silently_opened or misread else 0)

if __name__ == '__main__':
    main()
