#!/usr/bin/env bash
# Sets up, builds and starts Vrax Desktop against the simulated Vrax server with demo data.
set -euo pipefail
cd "$(dirname "$0")/.."

# --first-run starts the client as a new user would meet it: with data and settings folders of its own and without
# the demo import, so that it opens its first-run window, where the demo server can be added by hand.
first_run=false
if [ "${1:-}" = "--first-run" ]; then
    first_run=true
    shift
fi

bash scripts/setup.sh
# Only what this command starts: the client, its library and database driver, and the simulated server. The test
# programs are the test command's business.
VRAX_TARGETS="vraxdesktop desktop vaultsqldriver vraxsim" bash scripts/build.sh release

bin=$PWD/build-release/bin
server=http://127.0.0.1:18443
user=vraxadmin
password=vraxdemo
if [ -x "$bin/vraxsim" ]; then
    "$bin/vraxsim" --demo --port 18443 &
    trap 'kill $! 2>/dev/null || true' EXIT
fi

# On the first start the client takes the demo server's account over from a connection-parameter file in its data
# folder (it deletes the file after reading it), so it polls the demo server from the start.
if $first_run; then
    fresh=$(mktemp -d)
    export XDG_DATA_HOME="$fresh/share" XDG_CONFIG_HOME="$fresh/config"
fi
data="${XDG_DATA_HOME:-$HOME/.local/share}/Bremwick/Vrax Desktop/data"
if ! $first_run && [ ! -e "$data/vraxdesktop.db" ]; then
    for _ in $(seq 50); do
        curl -s -o /dev/null "$server/" && break
        sleep 0.2
    done
    passhash=$(curl -fsS --get --data-urlencode "username=$user" --data-urlencode "password=$password" \
        "$server/api/getpasshash.htm")
    status=$(curl -fsS --get --data-urlencode "username=$user" --data-urlencode "passhash=$passhash" \
        "$server/api/getstatus.htm?id=0")
    mkdir -p "$data"
    jq -n --arg url "$server" --arg username "$user" --arg passhash "$passhash" --arg globalStatus "$status" \
        '{url: $url, username: $username, passhash: $passhash, globalStatus: $globalStatus}' \
        > "$data/ConnectionParameters.txt"
fi
client=(bash scripts/client-session.sh "$bin/vraxdesktop")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    client=(xvfb-run -a -s "-screen 0 1600x1000x24" "${client[@]}")
fi
# The session command returns once the client, or the process a restart started in its place, has ended; until then
# the demo server keeps serving.
"${client[@]}" "$@"
