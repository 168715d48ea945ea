#!/usr/bin/env bash
# Runs the tests of a build folder with CTest inside a private D-Bus session with an unlocked gnome-keyring (the
# credential store) and a virtual X display (tests labelled gui). The first argument names the build folder, the
# others go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

exec dbus-run-session -- bash -c '
    set -euo pipefail
    cd "$1"
    shift
    # The keyring of the tests lives in a throw-away home, never in the real user'"'"'s keyring.
    HOME=$(mktemp -d)
    export HOME
    unset XDG_DATA_HOME XDG_CONFIG_HOME
    trap "rm -rf \"\$HOME\"" EXIT
    eval "$(printf "test\n" | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)" || true
    export GNOME_KEYRING_CONTROL SSH_AUTH_SOCK 2>/dev/null || true
    SECONDS=0
    status=0
    # -noreset: the display outlives its clients; a test that connected while the server reset itself after the
    # last test left would be turned away.
    # Two tests per core (VRAX_JOBS or all of them): most tests wait on the client, the server or a quiet span most
    # of their time. The tests that keep a core busy each take one of the cores this file offers
    # (cmake/VraxTargets.cmake), so no more of them run at once than there are cores.
    cores=${VRAX_JOBS:-$(nproc)}
    printf "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"cores\": [{\"id\": \"0\", \"slots\": %d}]}]}\n" \
        "$cores" > "$HOME/test-resources.json"
    xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" ctest --output-on-failure --parallel $((2 * cores)) \
        --resource-spec-file "$HOME/test-resources.json" "$@" || status=$?
    echo "tests: ${SECONDS}s"
    # The failed checks again, last: a long log cut short in the middle still shows which ones failed and where.
    if [ $status -ne 0 ]; then
        awk '"'"'/^(FAIL!|XPASS|QFATAL)/ { print; failed = 1; next }
             failed && /^   Loc:/ { print; failed = 0; next }
             /^(PASS|SKIP|XFAIL|QWARN|QDEBUG|QINFO|QCRITICAL|Totals)/ { failed = 0 }'"'"' \
            Testing/Temporary/LastTest*.log 2>/dev/null | tail -n 60 || true
    fi
    exit $status
' _ "$@"
