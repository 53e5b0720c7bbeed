#!/bin/bash
# Usage: tools/tidy.sh [REGEX...]. Runs clang-tidy on all cores over the sources of src, tools and tests, or over
# those whose path matches a REGEX, with the release build's compile commands. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian 12's clang-tidy 14 cannot parse the standard ranges.
tools/install_packages.sh clang-tidy-16
# The build also writes the sources that it generates, which some files include.
tools/build.sh release
# Only the findings are shown: not each command, nor how many warnings were counted in system headers.
run-clang-tidy-16 -quiet -p build/release -j "$(nproc)" "${@:-^$PWD/(src|tools|tests)/}" 2>&1 |
  sed -E '/^clang-tidy-16 |^[0-9]+ (warning|error)s? (and [0-9]+ errors? )?generated\.$/d'
