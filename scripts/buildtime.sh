#!/usr/bin/env bash
# Measures what the test command's build costs: a fresh clone of the committed tree is configured and built as
# scripts/test.sh builds it, in a temporary folder, on a limited number of cores, with an empty compiler cache (or a
# given one, to see the hit rate of a warm cache in a new folder). Prints the wall time, the CPU seconds of the whole
# build and, by kind of step, where the time went.
#
#   scripts/buildtime.sh [--cores N] [--rev REV] [--cache DIR] [--keep]
#     --cores N    cores the build may use (default 2, pinned with taskset)
#     --rev REV    the commit to build (default HEAD)
#     --cache DIR  ccache folder to use and keep (default: a new empty one, removed afterwards)
#     --keep       keep the temporary clone and its build folder
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

cores=2 rev=HEAD cache= keep=
while [ $# -gt 0 ]; do
    case $1 in
        --cores) cores=$2; shift 2 ;;
        --rev) rev=$2; shift 2 ;;
        --cache) cache=$2; shift 2 ;;
        --keep) keep=1; shift ;;
        *) echo "usage: $0 [--cores N] [--rev REV] [--cache DIR] [--keep]" >&2; exit 2 ;;
    esac
done

work=$(mktemp -d /tmp/vrax-buildtime.XXXXXX)
[ -n "$keep" ] || trap 'rm -rf "$work"' EXIT
# Resolved once: the checkout may move on while the build runs.
commit=$(git rev-parse "$rev")
git clone -q --no-local "$repo" "$work/src"
git -C "$work/src" checkout -q "$commit"
# The npm package of the OpenID provider is not part of the build; nothing else is copied from this checkout.
export CCACHE_DIR=${cache:-$work/ccache}
mkdir -p "$CCACHE_DIR"
ccache -z >/dev/null

cpus=$(seq -s, 0 $((cores - 1)))
TIMEFORMAT='%R %U %S'
times=$( { time VRAX_JOBS=$cores taskset -c "$cpus" bash "$work/src/scripts/build.sh" >"$work/build.log" 2>&1; } 2>&1 ) || {
    tail -n 30 "$work/build.log"
    echo "buildtime: the build failed (log: $work/build.log)" >&2
    exit 1
}
read -r wall user sys <<<"$times"
awk -v rev="${commit:0:7}" -v cores="$cores" -v wall="$wall" -v user="$user" -v sys="$sys" \
    'BEGIN { printf "buildtime: %s on %d cores: wall %.0f s, CPU %.0f s (user %.0f, system %.0f)\n",
             rev, cores, wall, user + sys, user, sys }'
# Step durations from ninja's log: wall-clock per step, so only their shares are meaningful under parallel load.
# A step with several outputs has one line per output, all with the step's command hash: it counts once.
awk -F'\t' '!/^#/ && !seen[$5]++ {
        d = ($2 - $1) / 1000; k = "other"
        if ($4 ~ /_autogen\/(timestamp|mocs_compilation\.cpp)$/) k = "automoc"
        else if ($4 ~ /\.gch$/) k = "precompiled headers"
        else if ($4 ~ /^tests\/.*\.o$/) k = "test compiles"
        else if ($4 ~ /\.o$/) k = "other compiles"
        else if ($4 !~ /\.(o|gch)$/ && $4 ~ /(\/|^)(bin|tests|bench)\// ) k = "links"
        s[k] += d; n[k]++; t += d
    }
    END { for (k in s) printf "  %-20s %5d steps %7.0f s (%2.0f%%)\n", k, n[k], s[k], 100 * s[k] / t }' \
    "$work/src/build/.ninja_log" | sort -k4 -nr
ccache -s | grep -E 'Hits|Misses|Cacheable' || true
