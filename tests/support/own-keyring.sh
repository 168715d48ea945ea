#!/usr/bin/env bash
# Runs a test program in a D-Bus session, a keyring and a home folder of its own, removed afterwards.
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home dbus-run-session -- bash -c '
    eval "$(printf "test\n" | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)" >/dev/null
    exec "$@"' _ "$@"
