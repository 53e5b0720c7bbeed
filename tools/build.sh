#!/bin/bash
# Usage: tools/build.sh PRESET [TARGET]. Installs what is missing, then builds the target, or everything.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t packages <packages.txt
tools/install_packages.sh "${packages[@]}"
cmake --preset "$1" --log-level=WARNING
cmake --build --preset "$1" --target "${2:-all}"
