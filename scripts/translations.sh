#!/usr/bin/env bash
# The client's catalogues: desktop/resources/translations/desktop_<language>.ts, read from the sources, forms and
# QML of the client by lupdate. English carries only the plural forms of texts with a count.
#   translations.sh update   brings the catalogues up to date with the sources (new texts come in unfinished)
#   translations.sh check    fails when a catalogue lacks a text of the sources or holds an unfinished one
set -euo pipefail
cd "$(dirname "$0")/.."

qt_bin=${QT_HOST_BINS:-/usr/lib/qt6/bin}
folder=desktop/resources/translations
sources=(desktop shared launcher)
languages=(de en)

lupdate_into() { # catalogue language
    local options=(-silent -I . -extensions cpp,h,ui,qml,js -locations relative -no-obsolete -target-language "$2")
    [ "$2" = en ] && options+=(-pluralonly)
    "$qt_bin/lupdate" "${options[@]}" "${sources[@]}" -ts "$1"
}

update() {
    for language in "${languages[@]}"; do
        lupdate_into "$folder/desktop_$language.ts" "$language"
    done
}

# lupdate runs over a copy, so the check sees texts the catalogue lacks without changing it; lrelease then counts
# what is not finished.
check() {
    local scratch status=0
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' RETURN
    for language in "${languages[@]}"; do
        local copy="$scratch/desktop_$language.ts" report
        cp "$folder/desktop_$language.ts" "$copy"
        lupdate_into "$copy" "$language"
        report=$("$qt_bin/lrelease" "$copy" -qm "$scratch/desktop_$language.qm" 2>&1)
        if grep -Eq '[1-9][0-9]* unfinished|untranslated source text' <<<"$report"; then
            echo "desktop_$language.ts is not complete: run scripts/translations.sh update and translate the new texts"
            grep -E 'unfinished|untranslated' <<<"$report"
            # The texts still to do, so that the failure names them.
            grep -B3 'type="unfinished"' "$copy" | grep -o '<source>.*' | sed 's%</source>%%' | cut -c9-100 | head -30
            status=1
        fi
    done
    return $status
}

case "${1:-}" in
    update) update ;;
    check) check ;;
    *) echo "usage: $0 update|check" >&2; exit 2 ;;
esac
