#!/bin/sh
# Installs the Debian 12 packages Quorvel builds and tests with, when missing.
set -e
PACKAGES="g++ cmake ninja-build ccache qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev xvfb xauth clang fonts-dejavu-core"
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
echo "Installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
