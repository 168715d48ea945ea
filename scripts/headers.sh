#!/usr/bin/env bash
# Compiles every header of the project's targets on its own, with the compile line of its target's sources (its
# include folders and definitions) but without the precompiled header, as a build without unity batches and without
# precompiled headers compiles it, and lists each one that does not compile: the unity batches would hide a header
# that leans on what another one included before it, and the precompiled header, which brings in the whole of
# QtCore, QtGui, QtNetwork and QtWidgets, one that leans on it. The first argument names a build folder that has been
# built.
#
# Compiling every header takes many minutes on a small machine, so a header that compiled is remembered in the folder
# of the second argument (if given), with the files it read: until its compile line, the compiler or one of those
# files changes, it is not compiled again. The entries name the files relative to the sources and the build folder,
# so that every clone and build folder on the machine shares them.
set -euo pipefail
build=$(cd "${1:?usage: headers.sh BUILD_FOLDER [CACHE_FOLDER]}" && pwd)
[ -f "$build/compile_commands.json" ] && [ -d "$build/headercheck" ] ||
    { echo "headers.sh: $build is not a configured build folder" >&2; exit 2; }
sources=$(cd "$(dirname "$0")/.." && pwd)
cache=${2:-}
if [ -n "$cache" ]; then
    mkdir -p "$cache"
    # Entries of headers and files long gone would otherwise pile up.
    find "$cache" -type f -mtime +30 -delete
fi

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
    # What a remembered result depends on besides the files read: the compile line, free of this clone's folders, and
    # the compiler.
    { sed -e "s|$build|@build|g" -e "s|$sources|@sources|g" "$work/$target.line"; "${line[0]}" --version | head -n 1; } |
        sha256sum | cut -c1-64 > "$work/$target.key"
    sed "s|^|$work/$target.line |" "$headers" >> "$work/jobs"
done

# A remembered entry: the checksum of the files the header read, then those files, one a line.
export build sources cache
# shellcheck disable=SC2016
xargs -P "${VRAX_JOBS:-$(nproc)}" -L 1 bash -c '
    set -uo pipefail
    work=$(dirname "$1")
    portable() { sed -e "s|^$build/|@build/|" -e "s|^$sources/|@sources/|"; }
    local_paths() { sed -e "s|^@build/|$build/|" -e "s|^@sources/|$sources/|"; }
    if [ -n "$cache" ]; then
        entry=$cache/$(printf "%s\n%s\n" "$(printf "%s\n" "$2" | portable)" "$(cat "${1%.line}.key")" |
            sha256sum | cut -c1-64)
        if [ -f "$entry" ]; then
            mapfile -t read_files < <(tail -n +2 "$entry" | local_paths)
            sum=$(cat "${read_files[@]}" 2>/dev/null | sha256sum) && [ "$sum" = "$(head -n 1 "$entry")" ] && {
                touch "$entry"
                echo "$2" >> "$work/unchanged"
                exit 0
            }
        fi
    fi
    mapfile -t line < "$1"
    deps=$(mktemp "$work/deps.XXXXXX")
    if ! out=$(printf "#include \"%s\"\n" "$2" | (cd "$0" && "${line[@]}" -fsyntax-only -MD -MF "$deps" -MT header \
        -x c++ -) 2>&1); then
        report=$(printf "%s does not compile on its own:\n%s" "$2" "$(printf "%s\n" "$out" | grep -v "^ " | head -n 6)")
        printf "%s\n\n" "$report" >> "$work/failed"
    elif [ -n "$cache" ]; then
        mapfile -t read_files < <(sed -e "s/^header://" -e "s/\\\\$//" "$deps" | tr -s " " "\n" | grep -v "^$")
        # Without the list of what it read, a header would count as unchanged whatever changed.
        if [ ${#read_files[@]} -gt 0 ]; then
            { cat "${read_files[@]}" | sha256sum; printf "%s\n" "${read_files[@]}" | portable; } > "$deps.entry" &&
                mv "$deps.entry" "$entry"
        fi
    fi
    rm -f "$deps"' "$build" < "$work/jobs"

count=0
if [ -f "$work/failed" ]; then
    cat "$work/failed"
    count=$(grep -c "does not compile on its own" "$work/failed")
fi
unchanged=0
[ ! -f "$work/unchanged" ] || unchanged=$(wc -l < "$work/unchanged")
echo "headers.sh: $(wc -l < "$work/jobs") headers ($unchanged unchanged since they last compiled)," \
    "$count do not compile on their own"
[ "$count" -eq 0 ]
