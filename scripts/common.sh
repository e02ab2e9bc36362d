# Shared by the scripts of this folder. Sourcing it moves to the root of the repository.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages PACKAGE...: installs those of the Debian packages that are missing.
install_packages() {
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# without_aslr COMMAND...: Debian 12's sanitizers can die at start where the kernel randomises 32 bits of an address.
# A container may forbid the cure.
without_aslr() {
    if setarch --addr-no-randomize true 2>/dev/null; then
        setarch --addr-no-randomize "$@"
    else
        "$@"
    fi
}

# What the library itself needs, and what the tests, the benchmark and the fuzzer add.
library_packages=(g++ cmake ninja-build libjpeg-dev)
test_packages=(libgtest-dev libgmock-dev)
bench_packages=(pkg-config libbenchmark-dev libpixman-1-dev libleptonica-dev libtiff-dev)
fuzz_packages=(clang libclang-rt-dev)
