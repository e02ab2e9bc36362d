#!/usr/bin/env bash
# Usage: scripts/fuzz.sh [OPTION of libFuzzer...]
# Fuzzes the render interface, by default for 15 minutes. An input that takes over a second counts as a finding, and
# findings are saved in build/fuzz.
source "$(dirname "$0")/common.sh"

install_packages "${library_packages[@]}" "${fuzz_packages[@]}"

cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target RenderFuzzer
cd build/fuzz
mkdir -p corpus
without_aslr fuzz/RenderFuzzer -max_total_time=900 -timeout=1 -max_len=1024 -len_control=0 "$@" corpus
