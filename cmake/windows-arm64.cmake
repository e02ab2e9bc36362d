# Toolchain for Windows on ARM64: Clang, with the runtime that scripts/arm64-runtime.sh builds. Wine runs the programs
# under QEMU; see scripts/with-wine.sh.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ARM64)
cmake_path(SET CMAKE_SYSROOT NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../build/arm64-runtime/sysroot)
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_RC_COMPILER llvm-windres-19)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

set(triple aarch64-w64-mingw32)
foreach(language ASM C CXX)
    set(CMAKE_${language}_COMPILER_TARGET ${triple})
endforeach()
set(CMAKE_RC_FLAGS_INIT "--target=${triple} -I \"${CMAKE_SYSROOT}/include\"")

# MinGW's own printf family, as in the x86-64 DLL, where it is the default. The Universal C Runtime's could not be
# tested: in Debian's Wine for ARM64 it expects the va_list of Linux, and crashes.
set(CMAKE_C_FLAGS_INIT -D__USE_MINGW_ANSI_STDIO=1)
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT} -stdlib=libc++")

# Clang looks for its built-in functions in its resource folder, and Debian's has none for this system.
foreach(kind EXE MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT
        "-fuse-ld=lld -rtlib=compiler-rt -unwindlib=libunwind -resource-dir \"${CMAKE_SYSROOT}\"")
endforeach()
