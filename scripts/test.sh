#!/usr/bin/env bash
# Usage: scripts/test.sh [PRESET]
# Installs what the preset needs, builds it into build/PRESET and runs the tests. The default preset is release;
# CMakePresets.json has the others.
source "$(dirname "$0")/common.sh"

preset=${1:-release}
launcher=()

case $preset in
linux-arm64)
    install_packages g++-aarch64-linux-gnu qemu-user
    scripts/cross-libraries.sh linux-arm64
    ;;
windows-x64)
    install_packages g++-mingw-w64-x86-64-posix wine wine64
    scripts/cross-libraries.sh windows-x64
    launcher=(scripts/with-wine.sh)
    ;;
windows-arm64)
    scripts/arm64-runtime.sh
    scripts/cross-libraries.sh windows-arm64
    scripts/arm64-wine.sh
    launcher=(scripts/with-wine.sh --arm64)
    ;;
*)
    install_packages "${library_packages[@]}" "${test_packages[@]}"
    [[ $preset == release ]] || launcher=(without_aslr)
    ;;
esac

cmake --preset "$preset"
cmake --build "build/$preset"
"${launcher[@]}" ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error
