#!/usr/bin/env bash
# own-display.sh PROGRAM [ARGS...]: runs a program on a virtual X display of its own (1600×1000 unless
# VRAX_DISPLAY_SIZE says otherwise), removed afterwards. Windows of tests side by side on one display take the
# activation and the keyboard from each other; the server picks a free display number itself, as two picks of a free
# number side by side could take the same one.
set -euo pipefail
displays=$(mktemp)
log=$(mktemp)
# An X server resets itself whenever its last client leaves, and a client that connects during the reset is turned
# away: without -noreset the check below, being the first client, could leave the program to start into one.
Xvfb -displayfd 3 -screen 0 "${VRAX_DISPLAY_SIZE:-1600x1000}x24" -nolisten tcp -noreset 3>"$displays" >/dev/null 2>"$log" &
xserver=$!
trap 'kill "$xserver" 2>/dev/null || true; rm -f "$displays" "$log"' EXIT
for _ in $(seq 100); do [ -s "$displays" ] && break; sleep 0.1; done
[ -s "$displays" ] || { echo "own-display: the X server did not start" >&2; exit 1; }
DISPLAY=:$(head -n 1 "$displays")
export DISPLAY
# A program that cannot reach its display fails with no word of why: the server's own words say it.
answers() { timeout 10 xdpyinfo >/dev/null 2>&1; }
for _ in $(seq 100); do answers && break; kill -0 "$xserver" 2>/dev/null || break; sleep 0.1; done
gone() {
    kill -0 "$xserver" 2>/dev/null && return 1
    local status=0
    wait "$xserver" || status=$?
    echo "own-display: the X server on $DISPLAY ended with status $status:" >&2
}
answers || { gone || echo "own-display: the X server on $DISPLAY does not answer:" >&2; cat "$log" >&2; exit 1; }
status=0
"$@" || status=$?
if [ "$status" -ne 0 ] && ! answers; then
    echo "own-display: the X server on $DISPLAY ended during the run:" >&2
    cat "$log" >&2
fi
exit "$status"
