#!/usr/bin/env bash
# outside_a11y.sh BUILD SCREEN [STOPS]: starts the client of the build folder on an X display, D-Bus session,
# keyring and accessibility bus of its own, beside the simulated server, and reads it from a second process as a
# screen reader does (read_client.py). SCREEN is "first-run" (the first-run window of empty folders), "server"
# (the server window of an imported demo account) or "dashboard" (the Polyvane window's dashboard over that account,
# opened from the server window's Servers menu) or "pages" (that window's pages changed with the keyboard, back and
# forth, the whole window read after every change, then the client ended with Ctrl+Q: it must end by itself, not on
# a signal) or "orca" (the same page changes heard through the Orca screen reader, whose speech is written to
# BUILD/outside-orca/spoken.txt: each step must name the page tab the focus went to, then a full search is typed
# and its results' way back heard before Ctrl+Q) or "sensor" (the server window's
# device tree opened down to a sensor that is down, then that sensor's page) or "favourites" (the server window's
# Favorites table) or "tray" (the tray's pop-up, opened from its icon in a notification area of the test's own) or
# "sets" (the Polyvane window's Sets page, walked round and back) or "statistics" (its Statistics page, the same) or
# "add-widget" (the dashboard's Add Widget dialog, opened by Tab and Return: every dialog around the focus must be
# named, and heard, Orca must say the dialog's name) or "certificate" (the question the client asks by itself on its
# first connection to a server whose certificate it does not trust, walked round, then round with its details shown,
# then refused with Escape and the client ended with Ctrl+Q: it must end by itself).
# SCREEN followed by "-heard" walks that screen with Orca running beside it, its speech written to
# BUILD/outside-SCREEN-heard/spoken.txt: Orca must speak the name of every stop the focus comes to. Pictures of each
# Tab stop stay in BUILD/outside-SCREEN/. The dashboard's walk goes round the window, through and past every tile, and
# back round with Shift+Tab; STOPS bounds it. The quick tips that a start opens are waited for and closed first.
set -euo pipefail
build=$(readlink -f "$1")
# SCREEN-heard walks the screen with Orca running beside it: each stop's name must be spoken. A name ending in "-de"
# walks it in German: the client's language setting and Orca's.
name=$2
walk=${name%-de}
language=en
[ "$walk" != "$name" ] && language=de
screen=${walk%-heard}
# The dashboard's tiles and their buttons (a donut's toggles among them) take more stops than a window's controls.
default_stops=16
case $screen in dashboard | add-widget) default_stops=48 ;; esac
case $screen in sets | statistics) default_stops=40 ;; esac
# The pop-up holds a few controls and closes once it is left.
[ "$screen" = tray ] && default_stops=4
# Heard, the sensor's page is walked up to the window's navigation after it.
[ "$walk" = sensor-heard ] && default_stops=12
stops=${3:-$default_stops}
here=$(dirname "$(readlink -f "$0")")

if [ -z "${OUTSIDE_SESSION:-}" ]; then
    for tool in xvfb-run dbus-run-session gnome-keyring-daemon openbox xdotool import compare jq curl openssl; do
        command -v "$tool" >/dev/null || { echo "outside: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
    done
    [ -x /usr/libexec/at-spi-bus-launcher ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null \
        || { echo "outside: at-spi2-core and python3-pyatspi are missing (scripts/setup.sh installs them)" >&2; exit 1; }
    export OUTSIDE_SESSION=1
    unset QT_QPA_PLATFORM
    exec xvfb-run -a -s "-screen 0 1366x768x24 -noreset" dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    if [ -n "${reader:-}" ]; then kill -KILL "$reader" 2>/dev/null || true; fi
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# The single-instance check lives in the temporary folder: a client of its own, beside any other.
export HOME=$work/home XDG_DATA_HOME=$work/share XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run TMPDIR=$work/tmp
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"
eval "$(printf 'outside\n' | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)"
export GNOME_KEYRING_CONTROL
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
sleep 1
/usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
pids+=($!)
openbox >/dev/null 2>&1 &
pids+=($!)

port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
# The certificate question's server speaks HTTPS on a certificate made for this run, which nothing trusts: the
# client's first request meets it and asks. The test's own requests trust it by its file.
server=http://127.0.0.1:$port tls=() trust=()
if [ "$screen" = certificate ]; then
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
        -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
    server=https://127.0.0.1:$port tls=(--tls --cert "$work/cert.pem" --key "$work/key.pem")
    trust=(--cacert "$work/cert.pem")
fi
# No second API: the demo would answer it on 127.0.0.1 at 1615 or 1616, where the clients of tests running beside
# this one look for their own server's second API and would meet this server (and its certificate) instead.
"$build/bin/vraxsim" --demo --apiv2-port 0 --port "$port" "${tls[@]}" >"$work/vraxsim.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do curl -s "${trust[@]}" -o /dev/null "$server/" && break; sleep 0.2; done
if [ "$screen" != first-run ]; then
    user=vraxadmin password=vraxdemo
    passhash=$(curl -fsS "${trust[@]}" --get --data-urlencode "username=$user" --data-urlencode "password=$password" \
        "$server/api/getpasshash.htm")
    status=$(curl -fsS "${trust[@]}" --get --data-urlencode "username=$user" --data-urlencode "passhash=$passhash" \
        "$server/api/getstatus.htm?id=0")
    data="$XDG_DATA_HOME/Bremwick/Vrax Desktop/data"
    mkdir -p "$data"
    jq -n --arg url "$server" --arg username "$user" --arg passhash "$passhash" --arg globalStatus "$status" \
        '{url: $url, username: $username, passhash: $passhash, globalStatus: $globalStatus}' \
        >"$data/ConnectionParameters.txt"
fi

# The client's settings of the walk: its language, and its tray icon for the tray's walk.
mkdir -p "$XDG_CONFIG_HOME/Bremwick"
settings=$XDG_CONFIG_HOME/Bremwick/VraxDesktop.conf
if [ "$language" != en ] || [ "$screen" = tray ]; then printf '[General]\n' >"$settings"; fi
[ "$language" = en ] || printf 'translation=%s\n' "$language" >>"$settings"
# The tray's pop-up needs a notification area on the display and the client's setting that shows its icon there.
if [ "$screen" = tray ]; then
    command -v trayer >/dev/null || { echo "outside: trayer is missing (scripts/setup.sh installs it)" >&2; exit 1; }
    printf 'showtray=true\n' >>"$settings"
    trayer --edge bottom --align right --widthtype request --height 24 --SetDockType true >/dev/null 2>&1 &
    pids+=($!)
    # The client looks for the area once, as it starts.
    for _ in $(seq 50); do xdotool search --class trayer >/dev/null 2>&1 && break; sleep 0.2; done
    sleep 1
fi

pictures=$build/outside-$name
# The texts a walk looks for, as the client shows them in the walk's language (its German catalogue's words).
shown() {
    if [ "$language" = de ]; then
        case $1 in
        Favorites) echo Favoriten ;;
        Statistics) echo Statistik ;;
        "Add Widget") echo "Widget hinzufügen" ;;
        "Show Details") echo "Details anzeigen" ;;
        "This server has a certificate that is not verifiable.")
            echo "Dieser Server hat ein Zertifikat, das nicht überprüft werden kann." ;;
        *) echo "$1" ;;
        esac
    else
        echo "$1"
    fi
}
rm -rf "$pictures"
mkdir -p "$pictures"
spoken=$pictures/spoken.txt
# Orca speaks through speech-dispatcher, whose only module here appends each phrase to the file: no sound device is
# needed. In a process namespace of its own, Orca leaves every other Orca on the machine alone.
reader=
start_orca() {
    for tool in orca speech-dispatcher unshare; do
        command -v "$tool" >/dev/null || { echo "outside: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
    done
    local conf=$XDG_CONFIG_HOME/speech-dispatcher
    mkdir -p "$conf/modules"
    : >"$spoken"
    printf '%s\n' "GenericExecuteSynth \"printf '%s\\\\n' \\'\$DATA\\' >> $spoken\"" \
        'AddVoice "en" "MALE1" "default"' 'AddVoice "de" "MALE1" "default"' \
        'GenericLanguage "en" "en" "utf-8"' 'GenericLanguage "de" "de" "utf-8"' >"$conf/modules/logger.conf"
    printf '%s\n' 'AudioOutputMethod "alsa"' 'AudioALSADevice "null"' 'AddModule "logger" "sd_generic" "logger.conf"' \
        'DefaultModule logger' 'LanguageDefaultModule "en" "logger"' 'LanguageDefaultModule "de" "logger"' \
        >"$conf/speechd.conf"
    # Both live in a process namespace of their own, and all they start goes with it: an end by a signal leaves no
    # speech server behind to hold the test's output open.
    LANGUAGE=$language unshare --pid --fork --kill-child --mount-proc bash -c \
        'speech-dispatcher -s -t 0 -C "$1" & sleep 1; exec orca --replace' _ "$conf" >/dev/null 2>&1 &
    reader=$!
    # Orca says "Screen reader on." once it listens.
    for _ in $(seq 60); do grep -q . "$spoken" && return; sleep 0.5; done
    echo "outside: Orca never spoke" >&2
    exit 1
}

# Plays "KEY EXPECTED" steps: each key as a user presses it, then what Orca said must name EXPECTED.
orca_walk() {
    local key expected said faults=0 from
    while read -r key expected; do
        from=$(wc -l <"$spoken")
        "$here/press_key.sh" "$key"
        for _ in $(seq 40); do tail -n +"$((from + 1))" "$spoken" | grep -q "$expected" && break; sleep 0.5; done
        said=$(tail -n +"$((from + 1))" "$spoken" | tr '\n' ' ')
        echo "  $key: $said"
        if ! grep -q "$expected" <<<"$said"; then
            echo "  $key: Orca did not say \"$expected\"" >&2
            faults=1
        fi
        kill -0 "$client" 2>/dev/null || { echo "outside: the client ended at $key" >&2; exit 1; }
        # A user waits for the screen to settle before the next key; on a busy machine a menu's letter pressed at
        # once may reach a window that is not yet the active one.
        sleep 1.5
    done
    return $faults
}

[ "$screen" = orca ] || [ "$walk" != "$screen" ] && start_orca
QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$build/bin/vraxdesktop" >"$work/client.log" 2>&1 &
client=$!
pids+=("$client")
escapes=0 tree_steps=0
[ "$screen" = server ] && escapes=1 tree_steps=8
[ "$screen" = sensor ] && escapes=1 tree_steps=8
keys= round=0
[ "$screen" = tray ] && escapes=1
[ "$screen" = dashboard ] && escapes=1 keys="alt+s Return" round=1
until_focused=
[ "$screen" = sets ] && escapes=1 keys="alt+s Return" until_focused="Down:$(shown Sets)" round=1
[ "$screen" = statistics ] && escapes=1 keys="alt+s Return" until_focused="Down:$(shown Statistics)" round=1
[ "$screen" = favourites ] && escapes=1 until_focused="Down:$(shown Favorites)"
opens=
[ "$screen" = add-widget ] && escapes=1 keys="alt+s Return" opens="$(shown "Add Widget")"
# The question opens by itself over the server window, before the quick tips or after them; its button that shows
# the details is pressed for a second round.
question= details=
[ "$screen" = certificate ] && question="$(shown "This server has a certificate that is not verifiable.")" \
    details="$(shown "Show Details")"
page_keys=
[ "$screen" = pages ] && escapes=1 keys="alt+s Return" page_keys="Down Down Down Down Up Up Up Up"
if [ "$screen" = orca ]; then
    # The quick tips of a first start open over the window: a user waits until the reader has named them, then
    # closes them with Escape.
    for _ in $(seq 240); do grep -q 'Quick Tips' "$spoken" && break; sleep 0.5; done
    sleep 1
    walk_status=0
    {
        echo "Escape frame"
        echo "alt+s Polyvane"
        echo "Return Dashboard"
        for _ in 1 2 3; do printf '%s\n' "Down Details" "Down Statistics" "Up Details" "Up Dashboard"; done
        # A full search fills the search page, whose filters' lists go with the window as the client ends.
        printf '%s\n' "Down Details" "Down Statistics" "Down Sets" "Down Overview" "ctrl+f Search" \
            "p p" "r r" "o o" "b b" "e e" "Return Back"
    } | orca_walk || walk_status=$?
    "$here/press_key.sh" ctrl+q
else
    SPOKEN=$([ "$walk" != "$screen" ] && echo "$spoken") WALK_LANGUAGE=$language KEYS=$keys \
        UNTIL_FOCUSED=$until_focused OPENS=$opens QUESTION=$question DETAILS=$details \
        ROUND=$round TREE_STEPS=$tree_steps ESCAPES=$escapes PAGE_KEYS=$page_keys PAGE_ROUNDS=3 \
        CLIENT_PID=$client /usr/bin/python3 "$here/read_client.py" "$screen" "$stops" "$pictures"
    case $screen in pages | certificate) ;; *) exit 0 ;; esac
fi
# Ctrl+Q ends the client; a crash on the way out shows as an end on a signal.
for _ in $(seq 300); do kill -0 "$client" 2>/dev/null || break; sleep 0.2; done
status=0
wait "$client" || status=$?
if [ "$status" -ne 0 ]; then
    echo "outside: the client ended with status $status after Ctrl+Q" >&2
    tail -n 20 "$work/client.log" >&2
    exit 1
fi
echo "$screen: the client lived through the walk and ended by itself"
exit "${walk_status:-0}"
