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

# logged LOG COMMAND...: adds what a command prints to a log, and shows the log if the command fails.
logged() {
    if ! "${@:2}" >>"$1" 2>&1; then
        cat "$1"
        exit 1
    fi
}

# private_apt FOLDER deb|deb-src ARCHITECTURE ARGUMENT...: runs apt-get in an emptied folder, on a private copy of the
# machine's list of repositories and as if nothing were installed. The machine's own set-up stays as it is.
private_apt() (
    shopt -s nullglob
    rm -rf "$1"
    mkdir -p "$1"/{parts,lists/partial,archives/partial}
    cd "$1"
    touch status
    echo '#clear APT::Update;' >config # its hooks refresh the machine's caches

    # A list has either one line for each repository or, as a .sources file, one paragraph.
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
        [[ -r $list ]] || continue
        sed -E "s/^\s*deb\s/$2 /; s/^Types:.*/Types: $2/I" "$list" >"parts/${list//\//_}"
    done
    apt=(apt-get -qq -c config -o Dir::Etc::sourcelist=/dev/null -o "Dir::Etc::sourceparts=$PWD/parts"
        -o "Dir::Cache=$PWD" -o "Dir::State=$PWD" -o "Dir::State::status=$PWD/status"
        -o "APT::Architecture=$3" -o "APT::Architectures=$3")

    # Other vendors' repositories often lack sources or the architecture, and fail the update. That matters only if the
    # package is not found.
    "${apt[@]}" update >log 2>&1 || true
    logged log "${apt[@]}" "${@:4}"
)

# run_once MESSAGE FOLDER COMMAND...: runs a long step, unless it has run to its end before. The step finds the folder
# in $work, emptied of whatever an interrupted run has left.
run_once() {
    local work=$2
    [[ ! -e $work/complete ]] || return 0
    echo "$1"
    rm -rf "$work"
    mkdir -p "$work"
    "${@:3}"
    touch "$work/complete"
}

# cross_install TARGET SOURCE_FOLDER PREFIX [CMAKE_OPTION...]: a step that builds with cmake/TARGET.cmake and installs.
cross_install() {
    logged "$work/log" cmake -S "$2" -B "$work" -G Ninja --toolchain "$PWD/cmake/$1.cmake" --install-prefix "$3" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_LIBDIR:PATH=lib -DCMAKE_POSITION_INDEPENDENT_CODE=ON "${@:4}"
    logged "$work/log" cmake --build "$work" --target install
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
