#!/usr/bin/env bash
# Usage: scripts/cross-libraries.sh TARGET
# Builds libjpeg and GoogleTest from Debian's sources with the toolchain cmake/TARGET.cmake, once, into
# build/cross/TARGET. Debian has neither for MinGW, and adding the arm64 architecture would upgrade the machine's libc.
source "$(dirname "$0")/common.sh"

target=$1
prefix=$PWD/build/cross/$target

install_packages cmake ninja-build googletest
scripts/fetch-source.sh libjpeg-turbo

run_once "Building libjpeg for $target" "$prefix/libjpeg" \
    cross_install "$target" build/sources/libjpeg-turbo "$prefix" \
    -DWITH_SIMD=OFF -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF
run_once "Building googletest for $target" "$prefix/googletest" \
    cross_install "$target" /usr/src/googletest "$prefix" -DCMAKE_CXX_STANDARD=20
