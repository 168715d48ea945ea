#!/usr/bin/env bash
# Starts the client (the program file, then its arguments) the way the run command does, and returns once the client
# and every process that a restart started in its place have ended.
#
# The client keeps the key of its local database in the Secret Service. Without one in this session, it runs in a
# private D-Bus session with an unlocked gnome-keyring. A restart starts the same program file anew, detached, and
# ends the old process at once: the session, its keyring and whatever the caller keeps running beside the client
# (the demo server of the run command) must outlive the first process, so this waits for the program file's last
# process rather than for the first one.
set -euo pipefail

program=$(readlink -f "$1")

# Without a session bus address there is no Secret Service; asking would start a bus for the X display that nobody
# ends.
secret_service_runs() {
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || return 1
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'
}

# The processes of this user that run the program file (also after a rebuild replaced it); one user runs one
# instance per program file, so these are the client and its successor.
client_processes() {
    local process target
    for process in /proc/[0-9]*; do
        [ -O "$process" ] || continue
        target=$(readlink "$process/exe" 2>/dev/null) || continue
        if [ "$target" = "$program" ] || [ "$target" = "$program (deleted)" ]; then
            echo "${process#/proc/}"
        fi
    done
}

# Interrupted (Ctrl+C in the terminal, or the caller ends this command): the client ends with it, as it did when it
# was a child of the terminal's process group; a restarted client runs in a session of its own.
stop_clients() {
    local pids
    mapfile -t pids < <(client_processes)
    [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true
    exit 130
}

# The private bus ends with this command, and the keyring with the bus.
bus=
end_bus() {
    [ -z "$bus" ] || kill "$bus" 2>/dev/null || true
}
trap end_bus EXIT
trap stop_clients INT TERM

if ! secret_service_runs; then
    eval "$(dbus-launch --sh-syntax)"
    bus=$DBUS_SESSION_BUS_PID
    eval "$(printf "\n" | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)" || true
fi

# In the background, so that a signal reaches the trap while the first process still runs.
"$@" &
status=0
wait $! || status=$?
while [ -n "$(client_processes)" ]; do
    sleep 1
done
exit $status
