#!/bin/bash
# Installs what is missing, builds everything and runs the tests and the content check. Any arguments go to CTest.
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"
