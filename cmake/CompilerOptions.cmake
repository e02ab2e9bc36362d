# Options that every target of the project is built with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# A fused multiply-add rounds once where the tone mappings round twice, and that moves halftone dots.
if(MSVC)
    add_compile_options(/W4 /permissive- /fp:strict /constexpr:steps4000000) # the tables are built while compiling
    add_compile_definitions(_CRT_SECURE_NO_WARNINGS)
else()
    add_compile_options(-ffp-contract=off -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
    # The interfaces have no virtual destructors on purpose, and a record's unnamed fields are meant to be 0.
    add_compile_options(-Wno-delete-non-virtual-dtor -Wno-missing-field-initializers)
endif()

# MinGW's runtime DLLs are no part of Windows. The C runtime stays a shared one of the system's, so a host that uses the
# same one can free what we allocate.
if(MINGW)
    add_link_options(-static)
endif()

if(GLIMO_SANITIZERS)
    # The vptr check needs type information, which objects that cross the binary interface do not carry.
    add_compile_options(-fsanitize=${GLIMO_SANITIZERS} -fno-sanitize=vptr -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${GLIMO_SANITIZERS})
endif()
