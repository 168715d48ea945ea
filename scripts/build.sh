#!/usr/bin/env bash
# Configures and builds the project into build/ (ccache and unity build keep a fresh clone fast).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

export CCACHE_BASEDIR="$root"
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_NOHASHDIR=true
# The precompiled headers are hashed through the checksum files the build writes beside them.
export CCACHE_PCH_EXTSUM=true
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
    "$@" >/dev/null
# VRAX_JOBS caps the compile jobs when several builds share the machine.
cmake --build build --parallel "${VRAX_JOBS:-$(nproc)}"
