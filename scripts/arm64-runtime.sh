#!/usr/bin/env bash
# Usage: scripts/arm64-runtime.sh
# Builds the headers and the C and C++ runtimes that Clang needs for Windows on ARM64, once, into
# build/arm64-runtime/sysroot. Debian has them only as sources. Each step needs those before it.
source "$(dirname "$0")/common.sh"

runtime=build/arm64-runtime
sysroot=$runtime/sysroot

install_packages clang-19 lld-19 llvm-19 cmake ninja-build make python3
scripts/fetch-source.sh mingw-w64
scripts/fetch-source.sh llvm-toolchain-19 cmake runtimes compiler-rt libunwind libcxx libcxxabi llvm/cmake \
    llvm/utils/llvm-lit

# mingw_install FOLDER [CONFIGURE_OPTION...]: these makefiles split a path at a blank, so they are led through /proc.
mingw_install() (
    cd "$work"
    logged log "/proc/$$/cwd/build/sources/mingw-w64/$1/configure" --host=aarch64-w64-mingw32 \
        --prefix="/proc/$$/cwd/$sysroot" --with-default-msvcrt=ucrt "${@:2}"
    logged log make --silent --jobs "$(nproc)"
    logged log make --silent install
)

# llvm_install FOLDER [CMAKE_OPTION...]: no program can be linked before these libraries are there.
llvm_install() {
    cross_install windows-arm64 "build/sources/llvm-toolchain-19/$1" "$PWD/$sysroot" \
        -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY "${@:2}"
}

run_once "Building the Windows headers for ARM64" "$runtime/headers" \
    mingw_install mingw-w64-headers --with-default-win32-winnt=0x0A00
run_once "Building the C runtime for ARM64" "$runtime/crt" \
    mingw_install mingw-w64-crt --disable-lib32 --disable-lib64 --enable-libarm64 \
    CC="clang-19 --target=aarch64-w64-mingw32 --sysroot=../sysroot" \
    AR=llvm-ar-19 RANLIB=llvm-ranlib-19 DLLTOOL=llvm-dlltool-19
run_once "Building the compiler's built-in functions for ARM64" "$runtime/builtins" \
    llvm_install compiler-rt/lib/builtins -DCOMPILER_RT_DEFAULT_TARGET_ONLY=ON
run_once "Building the C++ runtime for ARM64" "$runtime/cxx" \
    llvm_install runtimes -DLLVM_ENABLE_RUNTIMES='libunwind;libcxxabi;libcxx' \
    -DLIB{UNWIND,CXXABI,CXX}_{ENABLE_SHARED=OFF,USE_COMPILER_RT=ON} \
    -DLIBCXX_ENABLE_STATIC_ABI_LIBRARY=ON -DLIBCXX_INCLUDE_BENCHMARKS=OFF
