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

# Configuring takes seconds even when nothing changed. Once a folder is configured with these arguments, the build
# tool runs CMake again by itself when a list file or a globbed folder changed; the arguments of the last configure
# that ended well are kept beside its build files.
configure=(cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=$type -DCMAKE_UNITY_BUILD=ON
    -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 "${options[@]}" "$@")
configured=$folder/configured-with.txt
if [ ! -f "$folder/build.ninja" ] || [ "$(cat "$configured" 2>/dev/null)" != "${configure[*]}" ]; then
    rm -f "$configured"
    "${configure[@]}" >/dev/null
    printf '%s\n' "${configure[*]}" > "$configured"
fi
# VRAX_JOBS caps the compile jobs when several builds share the machine; VRAX_TARGETS (a space-separated list)
# builds only those targets and what they need.
targets=()
if [ -n "${VRAX_TARGETS:-}" ]; then
    read -r -a names <<< "$VRAX_TARGETS"
    targets=(--target "${names[@]}")
fi
cmake --build "$folder" --parallel "${VRAX_JOBS:-$(nproc)}" "${targets[@]}"
