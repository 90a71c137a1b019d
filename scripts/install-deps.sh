#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package the project needs to build, test and run.
# Idempotent: does nothing when all packages are present.
set -euo pipefail

packages=(
    # compiler and build tools
    build-essential g++ cmake ninja-build ccache pkg-config
    clang # second compiler: portability, sanitizer and fuzzing builds
    # Qt 5 modules
    qtbase5-dev qtbase5-dev-tools qtscript5-dev libqt5webkit5-dev libqt5opengl5-dev
    libqt5svg5-dev qttools5-dev qttools5-dev-tools
    # Qt SQL drivers
    libqt5sql5-sqlite libqt5sql5-odbc libqt5sql5-mysql
    # zip archives
    libquazip1-qt5-dev zlib1g-dev
    # headless display and OpenGL for tests
    xvfb xauth libgl1-mesa-dri libglx-mesa0 libgl1-mesa-dev libglu1-mesa-dev
    libsecret-1-dev # per-user secret store
    # fonts so widget tests lay out text
    fonts-dejavu-core
    assimp-testmodels # IFC sample files for the IFC engine's tests
    libcgal-dev libgmp-dev libmpfr-dev # exact mesh Booleans of the IFC engine (GPL-3.0-or-later)
)
# Node.js and npm generate the IFC schema tables; Debian's are taken only when none is there.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
else
    SUDO=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
