#!/usr/bin/python3
"""Reads the running client over the AT-SPI bus from a process of its own, as a screen reader reads it, and
walks its Tab stops with real keys. Fails on an interactive control without a name, a combo box without its
value, a sensor row without its state, a Tab stop without a name, whose focus changes no pixel around it or that
the bus tells a screen reader of not last or not at all, a tree row that opens under Right without a word on the
bus, an open tree row that a reader would read by its children's names, a column titled by an icon without a name,
a count in a table read without what it counts, and Tab moving cell by cell through a table. SCREEN "sensor" goes
down the device tree to a sensor that is down and into its page ("sensor_page"), SCREEN "tray" opens the tray's
pop-up ("tray_popup"); both fail as their functions say. With ROUND=1 the walk goes once round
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
# The status texts in the walk's language (WALK_LANGUAGE), as the client's catalogues give them.
STATES_IN = {
    'en': ('Up', 'Warning', 'Down', 'Paused', 'Unusual', 'Down (Acknowledged)', 'Down (Partial)', 'Unknown'),
    'de': ('OK', 'Warnung', 'Fehler', 'Pausiert', 'Ungewöhnlich', 'Fehler (bestätigt)', 'Fehler (teilweise)',
           'Unbekannt'),
}
STATES = STATES_IN[os.environ.get('WALK_LANGUAGE', 'en')]
DOWN = STATES[2]
# A focus mark changes at least a line of pixels along the control; a pixel or two is anti-aliasing.
FEWEST_CHANGED_PIXELS = 20
MARGIN = 4


PRESS_KEY = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'press_key.sh')


def key_press(key):
    """Presses the key (xdotool's names; a chord as "alt+s") as a person does: press_key.sh says why."""
    subprocess.run([PRESS_KEY, key], check=True)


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
        in_children_tree = in_tree or node.getRoleName() == 'tree'
    except Exception:
        # Gone while the walk came to it.
        return
    yield node, in_tree
    if depth > 60:
        return
    in_tree = in_children_tree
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


def column_title(cell):
    """The name of the header of the cell's column: a reader says it with the cell."""
    try:
        table = cell.parent.queryTable()
        header = table.getColumnHeader(table.getColumnAtIndex(cell.getIndexInParent()))
        return (header.name or '').strip() if header is not None else ''
    except Exception:
        return ''


def read_screen(app, attempts=3):
    """What read_screen_once finds. A live screen may drop an object while it is read (a row the sync replaces, a
    dialog going): the read then starts again on the screen as it is now."""
    for attempt in range(attempts):
        try:
            return read_screen_once(app)
        except GLib.GError as error:
            if attempt == attempts - 1:
                raise
            print(f'  read again: {error.message}')
            time.sleep(1)


def read_screen_once(app):
    unnamed, combos, silent_combos, sensors, stateless, misread, bare = [], 0, [], 0, [], [], []
    for node, in_tree in walk(app):
        role = node.getRoleName()
        # A table's empty cell is read as blank, which is what it holds.
        empty_cell = role == 'table cell' and not in_tree and not text_of(node).strip() and node.childCount == 0
        if role in INTERACTIVE and not (node.name or '').strip() and not empty_cell:
            unnamed.append(describe(node))
        # A column titled by an icon alone is read by its name; a number in a column without a title tells nothing.
        if role == 'column header' and not (node.name or '').strip():
            unnamed.append(f'{describe(node)} at column {node.getIndexInParent()}')
        if role == 'table cell' and not in_tree and re.fullmatch(r'[0-9]+', (node.name or '').strip()) \
                and not column_title(node):
            bare.append(describe(node))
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
    return unnamed, combos, silent_combos, sensors, stateless, misread, bare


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


class Speech:
    """What Orca said, read from the file its speech goes to (SPOKEN), when a screen reader runs beside the walk."""

    def __init__(self):
        self.path = os.environ.get('SPOKEN')
        self.mark()

    def lines(self):
        if not self.path:
            return []
        with open(self.path, encoding='utf-8', errors='replace') as spoken:
            return spoken.read().splitlines()

    def mark(self):
        self.seen = len(self.lines())

    def said_since_mark(self, words, seconds=30):
        """Waits until Orca has said the words since the last mark, as a user waits for speech; gives what it said.
        Orca speaks seconds behind on a busy machine; the bound is only reached when the words never come."""
        end = time.time() + seconds
        while True:
            said = ' '.join(self.lines()[self.seen:])
            if heard_in(words, said) or time.time() > end:
                return said
            pump(0.3)


def heard_in(words, said):
    """Whether the words were said, whatever their punctuation: Orca speaks some marks as words ("..." as "dot dot
    dot"), at the level its user chose."""
    spoken = lambda text: ' '.join(re.findall(r'\w+', text))
    return f' {spoken(words)} ' in f' {spoken(said)} '


class TabWalk:
    def __init__(self):
        self.stops, self.pixels, self.invisible, self.unnamed, self.unheard = [], [], [], [], []
        # The stops Orca did not speak the names of, with what it said instead.
        self.unspoken = []
        # What a reader says of each stop after its name.
        self.descriptions = []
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

    def still_focused(self):
        """The control last told of, while it holds the focus. A tab strip's current tab reads as focused whenever
        its page is shown, so that a walk of the tree alone may name it where the focus went on."""
        try:
            if self.last is not None and self.last.getState().contains(pyatspi.STATE_FOCUSED):
                return self.last
        except Exception:
            pass
        return None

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
    speech = Speech()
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
        speech.mark()
        press_and_follow(key, heard)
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
        walk.descriptions.append(current.description or '')
        walk.pixels.append(changed)
        current = heard.still_focused() or focused(app)
        # A reader speaks of the control the focus comes to last: told of another one after it, or of none, it says
        # nothing of where the focus went.
        if current is not None and not heard.told_of(current):
            walk.unheard.append(f'{describe(current)}, reached from {name}')
        # With Orca beside the walk, it must say the name of the stop the focus came to.
        spoken_name = (current.name or '').strip() if current is not None else ''
        if speech.path and spoken_name:
            said = speech.said_since_mark(spoken_name)
            if not heard_in(spoken_name, said):
                walk.unspoken.append(f"{describe(current)}: Orca said '{said}'")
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
            key_press(key)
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


def press_and_follow(key, heard, seconds=20, settle=0.8):
    """Presses the key, waits until the bus tells of a focus that came on (at most SECONDS), then lets the screen
    settle. On a busy machine the focus follows a key late: a walk that looked, or pressed again, after a fixed time
    would take the old stop for the new one, or press past the control it looks for."""
    heard.last = None
    key_press(key)
    end = time.time() + seconds
    while heard.last is None and time.time() < end:
        pump(0.1)
    pump(settle)


def press_until_focused(app, key, name, presses):
    """Presses the key until the focus is on a control of the name, at most PRESSES times; a key lost on a busy
    machine is pressed again once the focus has not moved for a while. Gives whether the focus came there."""
    heard = FocusHeard()
    try:
        for _ in range(presses):
            current = heard.still_focused() or focused(app)
            if current is not None and current.name == name:
                return True
            press_and_follow(key, heard, settle=0.3)
        current = heard.still_focused() or focused(app)
        return current is not None and current.name == name
    finally:
        heard.close()


def press(key, seconds=0.8):
    key_press(key)
    pump(seconds)


def state_of(node):
    """The state a sensor row's description leads with, as a reader says it after the row's name."""
    return (node.description or '').split(',')[0].strip()


def go_to_sensor(app, state, steps):
    """Goes down the opened tree with Down until the keyboard is on a sensor row of the state, opening with Right each
    closed row whose counts name the state. Gives the row."""
    for _ in range(steps):
        row = focused(app)
        if row is None:
            return None
        row_state = row.getState()
        if not row_state.contains(pyatspi.STATE_EXPANDABLE) and state_of(row) == state:
            return row
        if row_state.contains(pyatspi.STATE_EXPANDABLE) and not row_state.contains(pyatspi.STATE_EXPANDED) \
                and f' {state}' in f' {row.description}':
            press('Right', 1.5)
        press('Down')
    return None


def row_bottom(box):
    """The lowest lines of a row, short of its ends: the frame round a whole view that holds the focus may run along
    a row's other edges, never along the bottom of a row with more rows below it."""
    x, y, width, height = box
    return x + 2 * MARGIN, y + height - MARGIN, width - 4 * MARGIN, MARGIN


def sensor_page(app, stops, outdir, screen):
    """Goes down the opened device tree to a sensor that is down, as a keyboard user does, and Tabs from it into its
    page.
    Fails when the row the keyboard is on looks the same once the focus has left the tree, and when no stop of the
    page says the sensor's state and its message. Gives the walk and its faults."""
    faults = []
    row = go_to_sensor(app, DOWN, 60)
    if row is None:
        return TabWalk(), ['no sensor row that is down in the tree']
    # Return opens the row's page beside the tree; the keyboard stays on the row.
    press('Return')
    for _ in range(20):
        if any((node.name or '').startswith('Sensor ') for node, _ in walk(app)):
            break
        pump(0.5)
    pump(1)
    focused_tree = os.path.join(outdir, 'tree-focused.png')
    left_tree = os.path.join(outdir, 'tree-left.png')
    box = screen_extents(app, row)
    shot(focused_tree)
    press('Tab', 2)
    shot(left_tree)
    if changed_pixels(focused_tree, left_tree, row_bottom(box)) < FEWEST_CHANGED_PIXELS:
        faults.append(f'the row {describe(row)} looks the same with and without the focus')
    message = ','.join((row.description or '').split(',')[2:]).strip()
    page = walk_tab_stops(app, stops, outdir, screen)
    heard = [f'{stop}: {said}' for stop, said in zip(page.stops, page.descriptions)]
    # The row itself says it in the tree; the page must say it too.
    if not any(said.startswith(DOWN) and message in said
               for stop, said in zip(page.stops, page.descriptions) if stop != describe(row)):
        faults.append(f"no Tab stop says {DOWN} and '{message}' of {describe(row)}: {' / '.join(heard)}")
    if Speech().path and f'{DOWN}, {message}' not in ' '.join(Speech().lines()):
        faults.append(f"Orca never said '{DOWN}, {message}'")
    return page, faults


def tray_popup(app, stops, outdir, screen):
    """Opens the tray's pop-up with a click on the tray icon, as a user does, and goes by Tab to its first alarm row.
    Fails when the keyboard never reaches a row, when a row is not read as a sensor row (its name, then its state),
    and when the row the keyboard is on looks the same once the focus has gone on. Gives the walk and its faults."""
    width, height = (int(n) for n in os.environ.get('SCREEN_SIZE', '1366x768').split('x'))
    # The notification area stands in the screen's lower right corner, its one icon at the corner.
    subprocess.run(['xdotool', 'mousemove', str(width - 12), str(height - 12), 'click', '1'], check=True)
    pump(3)
    shot(os.path.join(outdir, 'popup.png'))
    row = None
    for _ in range(8):
        current = focused(app)
        if current is not None and current.getRoleName() == 'list item':
            row = current
            break
        press('Tab')
    if row is None:
        return TabWalk(), ['the keyboard reached no row of the pop-up']
    faults = []
    rows = [node for node, _ in walk(row.parent) if node.getRoleName() == 'list item']
    faults += [f"{describe(item)} reads '{item.description}'" for item in rows if state_of(item) not in STATES]
    marked = os.path.join(outdir, 'row-focused.png')
    left = os.path.join(outdir, 'row-left.png')
    box = screen_extents(app, row)
    shot(marked)
    press('Tab')
    shot(left)
    if changed_pixels(marked, left, row_bottom(box)) < FEWEST_CHANGED_PIXELS:
        faults.append(f'the row {describe(row)} looks the same with and without the focus')
    return walk_tab_stops(app, stops, outdir, screen), faults


def ancestors(node):
    """The node's parents, the nearest first."""
    parent = node.parent
    while parent is not None:
        yield parent
        parent = parent.parent


def open_by_tab(app, name, stops, outdir, screen):
    """Tabs to the control of the name and presses Return, as a keyboard user opens a dialog. Fails when Tab never
    reaches the control, and when the focus then rests on no named control inside a named dialog: a screen reader
    would say nothing, or only "dialog", as it opens. Gives the walk round the dialog and its faults."""
    if not press_until_focused(app, 'Tab', name, stops):
        return TabWalk(), [f'Tab never reached {name}']
    heard = FocusHeard()
    speech = Speech()
    press('Return', 3)
    target = heard.still_focused() or focused(app)
    heard.close()
    faults = opened_faults(name, target, speech)
    if target is None or not (target.name or '').strip():
        return TabWalk(), faults
    shot(os.path.join(outdir, 'opened.png'))
    return walk_tab_stops(app, stops, outdir, screen, round_trip=True), faults


def opened_faults(name, target, speech):
    """What a screen reader misses of a dialog that opened with the focus on the target: a focus on no named control
    says nothing, or only "dialog"; so does a dialog around it without a name. Heard, Orca must have said the
    dialog's name since the speech's mark."""
    if target is None or not (target.name or '').strip():
        return [f'{name} opened with the focus on {describe(target) if target else "nothing"}']
    # A reader announces every dialog around the focus as it opens: one without a name is heard as "dialog" alone.
    dialogs = [node for node in ancestors(target) if node.getRoleName() == 'dialog']
    faults = [f'{name} opened with the focus on {describe(target)}, in no dialog'] if not dialogs else []
    faults += [f'{name} opened with the focus on {describe(target)}, in an unnamed dialog'
               for dialog in dialogs if not (dialog.name or '').strip()]
    named = [dialog.name for dialog in dialogs if (dialog.name or '').strip()]
    if speech.path and named and not heard_in(named[0], speech.said_since_mark(named[0])):
        faults.append(f"Orca did not say '{named[0]}' as it opened: '{speech.said_since_mark(named[0], 0)}'")
    return faults


def shows_text(node, text):
    return any((shown.name or '').strip() == text for shown, _ in walk(node))


def question_around(node, text):
    """The dialog around the node that shows the text, or None."""
    return next((dialog for dialog in ancestors(node) if dialog.getRoleName() == 'dialog' and shows_text(dialog, text)),
                None)


def await_question(app, text, details, stops, outdir, screen, seconds=120):
    """Waits for the question the client asks by itself, a dialog that shows the text, until the focus rests in it,
    as a user waits for it to open, and walks its Tab stops round; then presses the button of the name DETAILS and
    walks round the question with its details shown. Fails as open_by_tab does on the focus it opened with, when Tab
    does not come round and when Tab never reaches the button; heard, Orca must have said the dialog's name since it
    started. Gives the walks, their faults and the question."""
    speech = Speech()
    # The question may open before the walk starts: Orca's speech counts from its start.
    speech.seen = 0
    end = time.time() + seconds
    question = None
    while question is None:
        if time.time() > end:
            return [], [f"the focus came to no question showing '{text}' within {seconds} s"], None
        pump(0.5)
        target = focused(app)
        question = question_around(target, text) if target is not None else None
    pump(2)
    shot(os.path.join(outdir, 'opened.png'))
    faults = opened_faults(describe(question), focused(app), speech)
    walks = [('stop', walk_round_once(app, stops, outdir, screen, faults))]
    if not press_until_focused(app, 'Tab', details, stops):
        return walks, faults + [f'Tab never reached {details}'], question
    press('Return', 2)
    walks.append(('details stop', walk_round_once(app, stops, outdir, f'{screen}-details', faults)))
    return walks, faults, question


def walk_round_once(app, stops, outdir, screen, faults):
    """Tab once round from the focus; a round that does not come back to its start is a fault."""
    start = focused(app)
    round_walk = walk_tab_stops(app, stops, outdir, screen, round_trip=True)
    if not round_walk.came_round:
        faults.append(f'Tab did not come back to {describe(start) if start else "its start"} within {stops} stops')
    return round_walk


def refuse_and_quit(app, question, seconds=30):
    """Refuses the question with Escape, closes the quick tips behind it and ends the client with Ctrl+Q, as a user
    who trusts no certificate does. Gives what went wrong: a question that Escape leaves open."""
    key_press('Escape')
    end = time.time() + seconds
    while showing(question):
        if time.time() > end:
            return [f'Escape did not close {describe(question)}']
        pump(0.5)
    close_start_dialog(app)
    key_press('ctrl+q')
    return []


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


def shown_dialog(app):
    """A dialog of the client's own on the screen, such as the quick tips a start opens over its window."""
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        try:
            if child is not None and child.getRoleName() == 'dialog' and showing(child):
                return child
        except Exception:
            pass
    return None


def close_start_dialog(app, seconds=30):
    """Waits for the dialog a start opens over its window and closes it with Escape, as a user does once it is there.
    The dialog opens once the window is on the screen, which on a busy machine, or beside a screen reader, may be long
    after the client came onto the bus: an Escape pressed before it would leave it to open over the next window."""
    end = time.time() + seconds
    while shown_dialog(app) is None:
        if time.time() > end:
            print(f'  no dialog opened over the window within {seconds} s')
            return
        pump(0.5)
    dialog = shown_dialog(app)
    print(f'  closing {describe(dialog)} with Escape')
    for _ in range(5):
        key_press('Escape')
        pump(1.5)
        if shown_dialog(app) is None:
            return
    sys.exit(f'outside: Escape did not close {describe(dialog)}')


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
            key_press(key)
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
    # The quick tips of a first start stand in front of the window: a user waits for them and closes them with Escape.
    for _ in range(int(os.environ.get('ESCAPES', '0'))):
        close_start_dialog(app)
    # The keys that bring the screen up from the window the client starts with, each as a user presses it.
    for key in os.environ.get('KEYS', '').split():
        key_press(key)
        time.sleep(1)
    time.sleep(float(os.environ.get('SETTLE_SECONDS', '4')) if os.environ.get('KEYS') else 0)
    # A page tab reached by arrow keys: a key pressed while the machine is busy may be lost, so the key is pressed
    # until the focus is on the tab of that name.
    if os.environ.get('UNTIL_FOCUSED'):
        key, wanted = os.environ['UNTIL_FOCUSED'].split(':', 1)
        speech = Speech()
        if not press_until_focused(app, key, wanted, 8):
            sys.exit(f'{screen}: the focus never came to {wanted}')
        # Heard, the tab is named as the focus comes to it, whatever the page it opens fills in meanwhile.
        if speech.path and not heard_in(wanted, speech.said_since_mark(wanted)):
            sys.exit(f"{screen}: Orca did not say '{wanted}' as the focus came to it: "
                     f"'{speech.said_since_mark(wanted, 0)}'")
        pump(float(os.environ.get('SETTLE_SECONDS', '4')))
    if os.environ.get('PAGE_KEYS'):
        died = walk_pages(app, os.environ['PAGE_KEYS'].split(), int(os.environ.get('PAGE_ROUNDS', '1')))
        if died:
            sys.exit(f'{screen}: the client ended at {died}')
        key_press('ctrl+q')
        sys.exit(0)
    round_faults = []
    tree_steps = int(os.environ.get('TREE_STEPS', '0'))
    question = None
    if os.environ.get('OPENS'):
        walk, round_faults = open_by_tab(app, os.environ['OPENS'], stops, outdir, screen)
        walks = [('stop', walk)]
    elif os.environ.get('QUESTION'):
        walks, round_faults, question = await_question(app, os.environ['QUESTION'], os.environ['DETAILS'], stops,
                                                       outdir, screen)
    elif screen == 'tray':
        walk, round_faults = tray_popup(app, stops, outdir, screen)
        walks = [('stop', walk)]
    elif screen == 'sensor':
        silently_opened, opened = open_tree(app, tree_steps, outdir)
        walk, round_faults = sensor_page(app, stops, outdir, screen)
        walks = [('stop', walk)]
    elif os.environ.get('ROUND') == '1':
        forward, backward, round_faults = walk_round(app, stops, outdir, screen)
        walks = [('stop', forward), ('back stop', backward)]
    else:
        walks = [('stop', walk_tab_stops(app, stops, outdir, screen))]
    # Tab goes into a table and on out of it; the arrow keys move within it.
    for _, tab_walk in walks:
        for here, there in zip(tab_walk.stops, tab_walk.stops[1:]):
            if here.startswith('table cell') and there.startswith('table cell') and here != there:
                round_faults.append(f'Tab went from {here} to {there}, cell by cell through a table')
    visited = [stop for _, walk in walks for stop in walk.stops]
    invisible = [stop for _, walk in walks for stop in walk.invisible]
    unnamed_stops = [stop for _, walk in walks for stop in walk.unnamed]
    unheard = [stop for _, walk in walks for stop in walk.unheard]
    unspoken = [stop for _, walk in walks for stop in walk.unspoken]
    if screen != 'sensor':
        silently_opened, opened = open_tree(app, tree_steps, outdir)
    # The question is read as a reader reads it while it is open: on its own, the window behind it out of reach.
    unnamed, combos, silent_combos, sensors, stateless, misread, bare = read_screen(question or app)
    if question is not None:
        round_faults += refuse_and_quit(app, question)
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
                         ('Tab stop Orca did not speak', unspoken),
                         ('Tab round', round_faults),
                         ('row opened without a word', silently_opened),
                         ('row read by its children', misread),
                         ('count read without what it counts', bare)):
        for item in items:
            print(f'  {label}: {item}')
    sys.exit(1 if unnamed or silent_combos or stateless or invisible or unnamed_stops or unheard or unspoken
             or round_faults
             or silently_opened or misread or bare else 0)

if __name__ == '__main__':
    main()
