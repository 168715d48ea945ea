#!/usr/bin/env bash
# Sets up, builds and starts Vrax Desktop against the simulated Vrax server with demo data.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh

bin=$PWD/build/bin
if [ -x "$bin/vraxsim" ]; then
    "$bin/vraxsim" --demo --port 18443 &
    trap 'kill $! 2>/dev/null || true' EXIT
fi
client=("$bin/vraxdesktop")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    client=(xvfb-run -a -s "-screen 0 1600x1000x24" "${client[@]}")
fi
# The client keeps the key of its local database in the Secret Service. Without one in this session, it runs in a
# private D-Bus session with an unlocked gnome-keyring.
if ! dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'; then
    dbus-run-session -- bash -c '
        eval "$(printf "\n" | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)" || true
        exec "$@"' _ "${client[@]}" "$@"
else
    "${client[@]}" "$@"
fi
