#!/bin/bash
# Installs what is missing, builds the game and starts it. Any arguments go to the game.
set -euo pipefail
root=$(dirname "$0")

"$root/tools/build.sh" release playable
exec "$root/build/release/tarnwick" "$@"
