#!/usr/bin/env bash
# press_key.sh KEY: presses a key (xdotool's names, a chord as "alt+s") as a person does. A chord's modifiers go
# down first and are held a moment around its key. xdotool's own chord sends all of it within a few milliseconds;
# while a screen reader runs, the client holds each key event back until the reader has said whether it wants it,
# and on a busy machine the reader's answer for the modifier can come after the key: the key then reaches the client
# first, and the late modifier on its own switches the menu bar's keyboard mode (Alt+S opens no menu).
set -euo pipefail
key=$1
if [[ $key != *+* ]]; then
    exec xdotool key --clearmodifiers "$key"
fi
modifiers=${key%+*}
modifiers=${modifiers//+/ }
read -r -a held <<< "$modifiers"
xdotool keydown --clearmodifiers "${held[@]}"
sleep 0.2
xdotool key "${key##*+}"
sleep 0.2
xdotool keyup "${held[@]}"
