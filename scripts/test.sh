#!/bin/sh
# Installs what is missing, builds and runs every test in parallel (also under
# a decimal-comma locale); then the core and GUI tests, again in parallel,
# under the address and undefined-behaviour sanitizers, and each fuzz target
# for 20 seconds.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
JOBS=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/test
(cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$JOBS")
# Once more under a decimal-comma locale: "." stays the decimal point.
if locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    (cd build/test && LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$JOBS")
fi

# Only the test programs: the program and the screenshots add build time and no test.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_SANITIZE=ON \
      -DQUORVEL_GUI=ON -DQUORVEL_BENCH=OFF
cmake --build build/sanitize --target quorvel_core_tests quorvel_gui_tests
(cd build/sanitize && ctest --output-on-failure -j"$JOBS")

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DQUORVEL_FUZZ=ON -DQUORVEL_GUI=OFF -DQUORVEL_BENCH=OFF
cmake --build build/fuzz
for target in build/fuzz/*_fuzz; do
    corpus="build/fuzz/corpus/$(basename "$target")"
    mkdir -p "$corpus"
    "$target" -max_total_time=20 "$corpus"
done
