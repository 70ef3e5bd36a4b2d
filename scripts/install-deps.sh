#!/bin/sh
# Installs the Debian 12 packages Quorvel builds and tests with, when missing,
# and the German locale the decimal-comma tests run under.
set -e
PACKAGES="g++ cmake ninja-build ccache qt6-base-dev libgl-dev libgtest-dev xvfb xauth clang fonts-dejavu-core locales poppler-utils"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "de_DE.UTF-8 not available; the comma-locale tests skip"
fi
