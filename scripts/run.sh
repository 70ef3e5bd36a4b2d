#!/bin/sh
# Installs what is missing, builds Quorvel (Release) and starts it.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BENCH=OFF
cmake --build build/release --target quorvel
exec build/release/quorvel "$@"
