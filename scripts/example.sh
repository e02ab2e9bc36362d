#!/usr/bin/env bash
# Installs what is missing, builds the library and runs the example host, which prints a page into build/example.
source "$(dirname "$0")/common.sh"

install_packages "${library_packages[@]}"

cmake --preset release -B build/example -DBUILD_TESTING=OFF >/dev/null
cmake --build build/example --target ExampleHost MinimalHost
cd build/example
examples/MinimalHost
examples/ExampleHost
