#!/usr/bin/env bash
# with_reader.sh PROGRAM [ARGS...]: runs a test program on an X display, in a D-Bus session and keyring of its own
# (as tests/support/own-keyring.sh does) beside an accessibility bus, while a second process reads the program's whole
# accessible tree again and again, as a screen reader does (read_tree.py). The program draws on the display, whose
# platform serves the bus; the display is its own, so that tests side by side take no focus from each other. The run fails as the program does: one that ends on a signal fails it.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
[ -x /usr/libexec/at-spi-bus-launcher ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null \
    || { echo "with_reader: at-spi2-core and python3-pyatspi are missing (scripts/setup.sh installs them)" >&2; exit 1; }
unset QT_QPA_PLATFORM
VRAX_DISPLAY_SIZE=1920x1080 "$here/../../../support/own-display.sh" "$here/../../../support/own-keyring.sh" bash -c '
    here=$1
    shift
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 \
            && break
        sleep 0.1
    done
    /usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
    registry=$!
    QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$@" &
    program=$!
    /usr/bin/python3 "$here/read_tree.py" "$program" &
    reader=$!
    status=0
    wait "$program" || status=$?
    wait "$reader" || true
    kill "$registry" "$bus" 2>/dev/null || true
    [ "$status" -gt 128 ] && echo "with_reader: the program ended on signal $((status - 128))" >&2
    exit "$status"' _ "$here" "$@"
