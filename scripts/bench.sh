#!/usr/bin/env bash
# Usage: scripts/bench.sh [--benchmark_filter=REGEX and other options of Google Benchmark]
# Times the release build against its peers and prints a table of the ratios.
source "$(dirname "$0")/common.sh"

install_packages "${library_packages[@]}" "${bench_packages[@]}"

cmake --preset release -B build/bench -DBUILD_TESTING=OFF -DGLIMO_BUILD_BENCHMARK=ON >/dev/null
cmake --build build/bench
build/bench/bench/GlimoBench --benchmark_min_time=0.05 --benchmark_repetitions=5 \
    --benchmark_enable_random_interleaving=true "$@"
