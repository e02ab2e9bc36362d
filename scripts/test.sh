#!/usr/bin/env bash
# Usage: scripts/test.sh [PRESET]
# Installs what the preset needs, builds it into build/PRESET and runs the tests. The default preset is release.
source "$(dirname "$0")/common.sh"

preset=${1:-release}
install_packages "${library_packages[@]}" "${test_packages[@]}"

cmake --preset "$preset"
cmake --build "build/$preset"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error
