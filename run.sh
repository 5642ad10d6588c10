#!/usr/bin/env bash
# Builds the program in Release and starts it from the repository root, where its data folder is.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh program
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF > /dev/null
cmake --build build --target chromtranslate -j"$(nproc)"
exec ./build/chromtranslate
