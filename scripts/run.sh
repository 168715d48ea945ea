#!/usr/bin/env bash
# Sets up, builds and starts Vrax Desktop against the simulated Vrax server with demo data.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh

bin=$PWD/build/bin
if [ -x "$bin/vraxsim" ]; then
    "$bin/vraxsim" --demo --port 18443 &
    trap 'kill $! 2>/dev/null || true' EXIT
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$bin/vraxdesktop" "$@"
fi
"$bin/vraxdesktop" "$@"
