#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the project: scripts/build.sh <build type> <build folder> [target...].
# Without targets everything is built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
type=${1:-Debug}
dir=${2:-$root/build/$(echo "$type" | tr '[:upper:]' '[:lower:]')}
shift $(( $# < 2 ? $# : 2 ))
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done

generator=()
if command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
fi
if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE="$type"
fi
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
