#!/usr/bin/env bash
# Checks the formatting of every source and the README's code, and runs clang-tidy over what builds on this machine.
source "$(dirname "$0")/common.sh"

install_packages "${library_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}" "${fuzz_packages[@]}" \
    git clang-format clang-tidy

git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror

diff -u --label README.md <(sed -n '/^```cpp/,/^```$/{//!p}' README.md) \
    --label examples/MinimalHost.cpp <(sed -n '/README begins/,/README ends/{//!{s/^    //;p}}' examples/MinimalHost.cpp)

cmake --preset release -B build/lint -DGLIMO_BUILD_BENCHMARK=ON -DGLIMO_BUILD_FUZZER=ON >/dev/null
if ! run-clang-tidy -quiet -p build/lint >build/lint/findings.log 2>&1; then
    cat build/lint/findings.log
    exit 1
fi
echo "Formatting and clang-tidy are clean."
