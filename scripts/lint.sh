#!/usr/bin/env bash
# Checks the formatting of every source, and runs clang-tidy over those that build on this machine.
source "$(dirname "$0")/common.sh"

install_packages "${library_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}" "${fuzz_packages[@]}" \
    git clang-format clang-tidy

git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror

cmake --preset release -B build/lint -DGLIMO_BUILD_BENCHMARK=ON -DGLIMO_BUILD_FUZZER=ON >/dev/null
if ! run-clang-tidy -quiet -p build/lint >build/lint/findings.log 2>&1; then
    cat build/lint/findings.log
    exit 1
fi
echo "Formatting and clang-tidy are clean."
