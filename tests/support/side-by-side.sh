#!/usr/bin/env bash
# side-by-side.sh PROGRAM --run NAME [VARIABLE=VALUE...] [ARGUMENT...] [--run NAME ...]: runs the test program once
# per run, all runs at the same time, each with its own variables and arguments beside the test's environment, and
# fails unless every run passes. For runs that spend most of their time waiting (for a server's log to go quiet, for a
# quiet minute): one after another they would hold a test slot each, side by side they share one. The output of each
# run follows the others', in the order given, with a last line per run.
set -uo pipefail
program=${1:?usage: side-by-side.sh PROGRAM --run NAME [VARIABLE=VALUE...] [ARGUMENT...]...}
shift

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
names=()
pids=()
start_run() {
    local name=$1
    shift
    local variables=() arguments=()
    for word in "$@"; do
        if [ ${#arguments[@]} -eq 0 ] && [[ $word =~ ^[A-Za-z_][A-Za-z0-9_]*= ]]; then
            variables+=("$word")
        else
            arguments+=("$word")
        fi
    done
    env "${variables[@]}" "$program" "${arguments[@]}" > "$logs/${#names[@]}.log" 2>&1 &
    names+=("$name")
    pids+=($!)
}

run=()
for word in "$@" --run; do
    if [ "$word" = --run ]; then
        [ ${#run[@]} -eq 0 ] || start_run "${run[@]}"
        run=()
    else
        run+=("$word")
    fi
done
[ ${#names[@]} -gt 0 ] || { echo "side-by-side.sh: no run given" >&2; exit 2; }

statuses=()
for pid in "${pids[@]}"; do
    wait "$pid"
    statuses+=($?)
done
failed=0
for i in "${!names[@]}"; do
    echo "=== ${names[i]}"
    cat "$logs/$i.log"
done
for i in "${!names[@]}"; do
    if [ "${statuses[i]}" -eq 0 ]; then
        echo "${names[i]}: passed"
    else
        echo "${names[i]}: failed with exit status ${statuses[i]}"
        failed=1
    fi
done
exit $failed
