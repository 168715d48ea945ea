#!/usr/bin/env bash
# Compiles every header of the project's targets on its own, with the compile line of its target's sources (its
# include folders and definitions) but without the precompiled header, as a build without unity batches and without
# precompiled headers compiles it, and lists each one that does not compile: the unity batches would hide a header
# that leans on what another one included before it, and the precompiled header, which brings in the whole of
# QtCore, QtGui, QtNetwork and QtWidgets, one that leans on it. The first argument names a build folder that has been
# built.
set -euo pipefail
build=$(cd "${1:?usage: headers.sh BUILD_FOLDER}" && pwd)
[ -f "$build/compile_commands.json" ] && [ -d "$build/headercheck" ] ||
    { echo "headers.sh: $build is not a configured build folder" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The compile line of each target, without its output, its source and its precompiled header: one argument a line.
for headers in "$build"/headercheck/*.headers; do
    target=$(basename "$headers" .headers)
    command=$(jq -r --arg dir "CMakeFiles/$target.dir/" \
        'first(.[] | select(.command | contains($dir)) | .command) // empty' "$build/compile_commands.json")
    [ -n "$command" ] || { echo "headers.sh: no compile line of $target in $build" >&2; exit 2; }
    eval "arguments=(${command% -o *})"
    line=()
    for ((i = 0; i < ${#arguments[@]}; i++)); do
        if [ "${arguments[i]}" = -include ] && [[ ${arguments[i + 1]:-} == */cmake_pch.hxx ]]; then
            i=$((i + 1))
        elif [ "${arguments[i]}" != -Winvalid-pch ]; then
            line+=("${arguments[i]}")
        fi
    done
    printf '%s\n' "${line[@]}" > "$work/$target.line"
    sed "s|^|$work/$target.line |" "$headers" >> "$work/jobs"
done

# shellcheck disable=SC2016
xargs -P "${VRAX_JOBS:-$(nproc)}" -L 1 bash -c '
    mapfile -t line < "$1"
    if ! out=$(printf "#include \"%s\"\n" "$2" | (cd "$0" && "${line[@]}" -fsyntax-only -x c++ -) 2>&1); then
        report=$(printf "%s does not compile on its own:\n%s" "$2" "$(printf "%s\n" "$out" | grep -v "^ " | head -n 6)")
        printf "%s\n\n" "$report" >> "$(dirname "$1")/failed"
    fi' "$build" < "$work/jobs"

count=0
if [ -f "$work/failed" ]; then
    cat "$work/failed"
    count=$(grep -c "does not compile on its own" "$work/failed")
fi
echo "headers.sh: $(wc -l < "$work/jobs") headers, $count do not compile on their own"
[ "$count" -eq 0 ]
