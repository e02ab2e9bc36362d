#!/usr/bin/env bash
# Usage: scripts/cross-libraries.sh TARGET
# Builds libjpeg and GoogleTest from Debian's sources with the toolchain cmake/TARGET.cmake, once, into
# build/cross/TARGET. Debian has neither for MinGW, and adding the arm64 architecture would upgrade the machine's libc.
source "$(dirname "$0")/common.sh"

target=$1
prefix=$PWD/build/cross/$target
log=$prefix/build.log

install_packages cmake ninja-build googletest
[[ ! -e $prefix/complete ]] || exit 0

# build_library NAME SOURCE_FOLDER [CMAKE_OPTION...]
build_library() {
    echo "Building $1 for $target"
    if ! {
        cmake -S "$2" -B "$prefix/$1" -G Ninja --toolchain "$PWD/cmake/$target.cmake" --install-prefix "$prefix" \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_LIBDIR:PATH=lib -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
            "${@:3}" &&
            cmake --build "$prefix/$1" --target install
    } >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
}

scripts/fetch-source.sh libjpeg-turbo
mkdir -p "$prefix"
build_library libjpeg build/sources/libjpeg-turbo -DWITH_SIMD=OFF -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF
build_library googletest /usr/src/googletest -DCMAKE_CXX_STANDARD=20
touch "$prefix/complete"
