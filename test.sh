#!/usr/bin/env bash
# Builds everything (warnings are errors) and runs every test, the windows on the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh tests
build_dir="${BUILD_DIR:-build-tests}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DWARNINGS_AS_ERRORS=ON \
      ${EXTRA_CMAKE_ARGS:-} > /dev/null
cmake --build "$build_dir" -j"$(nproc)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)" --timeout 600
