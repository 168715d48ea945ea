#!/usr/bin/env bash
# Sets up, builds and runs every test with CTest, inside a private D-Bus session with an unlocked gnome-keyring
# (the credential store) and a virtual X display (tests labelled gui).
# "--repeat N" runs each test up to N times and stops at its first failure (CTest's until-fail), to show that the
# suite passes every time; further arguments go to CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

ctest_args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --repeat)
            [ $# -ge 2 ] || { echo "test.sh: --repeat needs a count" >&2; exit 2; }
            ctest_args+=(--repeat "until-fail:$2")
            shift 2 ;;
        *)
            ctest_args+=("$1")
            shift ;;
    esac
done

SECONDS=0
bash scripts/setup.sh
echo "setup: ${SECONDS}s"
# The build's CPU seconds (all cores together) show what a change costs, whatever the machine's cores.
TIMEFORMAT='build: %0Rs, CPU %0Us user + %0Ss system'
time bash scripts/build.sh

exec bash scripts/test-session.sh build "${ctest_args[@]}"
