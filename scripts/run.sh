#!/usr/bin/env bash
# Installs what is missing, builds a release and starts zelta: scripts/run.sh [FILE]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" Release "$root/build/release" zelta
exec "$root/build/release/src/app/zelta" "$@"
