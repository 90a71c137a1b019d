#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test. Exits non-zero when a test fails or
# when no test ran. CXX=clang++ scripts/test.sh builds with clang in a folder of its own, so the
# two compilers' builds and caches never mix.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
dir="$root/build/debug"
case "$(basename "${CXX:-}")" in
*clang*) dir="$root/build/clang-debug" ;;
esac
"$root/scripts/build.sh" Debug "$dir"

cd "$dir"
count=$(ctest -N | sed -n 's/^Total Tests: \([0-9]*\)$/\1/p')
if [ -z "$count" ] || [ "$count" -eq 0 ]; then
    echo "No tests found." >&2
    exit 1
fi

run=(ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}"
fi
exec "${run[@]}"
