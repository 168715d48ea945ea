#!/usr/bin/python3
"""read_tree.py PID: reads the whole accessible tree of the program PID over the AT-SPI bus again and again, as a
screen reader keeps reading a program it follows (children, names, roles, states, descriptions, text), until the
program ends. Prints how many rounds it read; that the program lives through them is for its runner to judge."""
import os
import sys
import time

import pyatspi

from read_client import alive, read_all


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        try:
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def main():
    pid = int(sys.argv[1])
    rounds = nodes = 0
    while alive(pid):
        app = application(pid)
        if app is None:
            time.sleep(0.5)
            continue
        nodes += read_all(app)
        rounds += 1
    print(f'reader: {rounds} rounds over the whole tree, {nodes} nodes read')


if __name__ == '__main__':
    main()
