#!/usr/bin/env bash
# Sets up, builds and runs every test with CTest, inside a private D-Bus session with an unlocked gnome-keyring
# (the credential store) and a virtual X display (tests labelled gui). Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS=0
bash scripts/setup.sh
echo "setup: ${SECONDS}s"
# The build's CPU seconds (all cores together) show what a change costs, whatever the machine's cores.
TIMEFORMAT='build: %0Rs, CPU %0Us user + %0Ss system'
time bash scripts/build.sh

exec bash scripts/test-session.sh build "$@"
