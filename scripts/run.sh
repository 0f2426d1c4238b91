#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and starts Staffora.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" "$root/build"
# The program works in its own folder: settings, logs and pictures are found there.
cd "$root/build/Staffora"
exec ./staffora "$@"
