#!/bin/sh
# Builds the screenshot target and renders every picture to build/test/screenshots/.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/test --target quorvel_screenshots
xvfb-run -a -s "-screen 0 1280x1024x24" build/test/quorvel_screenshots
