#!/usr/bin/env bash
# Lists every include that runs from a lower folder of the sources into a higher one, one line each
# ("file:line: lower -> higher"), and exits with 1 if it found any. The folders stand in the order of LAYERS below,
# from the bottom up: a file may include its own folder and the folders below it. Every folder is a layer of its own,
# the screens too, so that no two include each other in a loop; above them stand the start-up and the registration
# of QML types. A file belongs to the longest folder of the table its path starts with.
set -euo pipefail
cd "$(dirname "$0")/.."

LAYERS=(
    "shared/platform"
    "shared"
    "desktop/platform"
    "desktop/widgets"
    "desktop/storage"
    "desktop/core"
    "desktop/records"
    "desktop/api"
    "desktop/model"
    "desktop/viewkit"
    "desktop/web"
    "desktop/charts"
    "desktop/dialogs"
    "desktop/tools"
    "desktop/admin"
    "desktop/pages"
    "desktop/views"
    "desktop/dashboard"
    "desktop/lifecycle"
    "desktop/windows"
    "desktop/app"
)

table=$(for rank in "${!LAYERS[@]}"; do
    for folder in ${LAYERS[$rank]}; do
        echo "$rank $folder"
    done
done)

# The working tree's sources, moved and new ones too.
git ls-files --cached --others --exclude-standard -- 'shared/*.h' 'shared/*.cpp' 'desktop/*.h' 'desktop/*.cpp' |
    while read -r file; do if [ -f "$file" ]; then echo "$file"; fi; done |
    xargs grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(shared|desktop)/' |
    awk -v table="$table" '
        BEGIN {
            n = split(table, rows, "\n")
            for (i = 1; i <= n; ++i) {
                split(rows[i], field, " ")
                rank[field[2]] = field[1]
            }
        }
        # The folder of the table that holds a path: the longest one it starts with.
        function folderOf(path,    best, folder) {
            best = ""
            for (folder in rank)
                if (index(path, folder "/") == 1 && length(folder) > length(best))
                    best = folder
            return best
        }
        {
            split($0, part, ":")
            file = part[1]
            line = part[2]
            match($0, /"(shared|desktop)\/[^"]+"/)
            target = substr($0, RSTART + 1, RLENGTH - 2)
            from = folderOf(file)
            to = folderOf(target)
            if (from == "" || to == "" || from == to)
                next
            if (rank[to] > rank[from]) {
                print file ":" line ": " from " -> " to " (" target ")"
                ++found
            }
        }
        END { exit found > 0 }
    '
