#!/usr/bin/env bash
# Configures and builds the project. Without an argument: the test build in build/ (build type Check: optimised
# less and without debug information, so a clean build stays cheap). With "release": the optimised build with debug
# information in build-release/, which the run command starts. With "sanitize": the test build with AddressSanitizer
# and UndefinedBehaviorSanitizer in build-sanitize/. Further arguments go to CMake.
# ccache, the unity build and precompiled headers keep a fresh clone fast.
set -euo pipefail
cd "$(dirname "$0")/.."

folder=build type=Check options=()
case "${1:-}" in
release)
    folder=build-release type=RelWithDebInfo
    shift
    ;;
sanitize)
    folder=build-sanitize options=(-DVRAX_SANITIZE=ON)
    shift
    ;;
esac

# The cache's sharing settings come with every compiler call (CMakeLists.txt); only its size is set here.
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}

cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=$type -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
    "${options[@]}" "$@" >/dev/null
# VRAX_JOBS caps the compile jobs when several builds share the machine; VRAX_TARGETS (a space-separated list)
# builds only those targets and what they need.
targets=()
if [ -n "${VRAX_TARGETS:-}" ]; then
    read -r -a names <<< "$VRAX_TARGETS"
    targets=(--target "${names[@]}")
fi
cmake --build "$folder" --parallel "${VRAX_JOBS:-$(nproc)}" "${targets[@]}"
