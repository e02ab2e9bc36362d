# Toolchain for Windows on ARM64 that compiles but cannot link: Debian 12 has no runtime for that system. It borrows
# the headers of the x86-64 toolchain.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ARM64)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET aarch64-w64-mingw32)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(cxx_headers /usr/lib/gcc/x86_64-w64-mingw32/12-posix/include/c++)
set(CMAKE_CXX_FLAGS_INIT -nostdlibinc)
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES
    ${cxx_headers} ${cxx_headers}/x86_64-w64-mingw32 /usr/x86_64-w64-mingw32/include)
