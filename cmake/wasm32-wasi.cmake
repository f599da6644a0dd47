# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles the core for the web: WebAssembly for wasm32-wasi with Debian's
# clang 22, lld and the wasm32 builds of libc++ and wasi-libc. Use with
#   cmake -B build/web -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(ZENTORY_WASM ON)

find_program(ZENTORY_WASM_CLANG NAMES clang++-22 REQUIRED)
set(CMAKE_CXX_COMPILER ${ZENTORY_WASM_CLANG})
# Debian's wasi-libc lies under the older triple's name, for which clang warns
# that the name is deprecated; the native builds keep -Wdeprecated on.
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# The wasm C++ runtime cannot throw; the core reports errors by return values.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -Wno-deprecated")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld")
# The page downloads the module: size before speed (an Enter stays far under a
# millisecond). Optimisation levels do not change a single result: no
# fast-math, and contraction stays off.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG" CACHE STRING "Flags of Release builds")

# The compiler test links a program with a main(); that works for wasi too,
# but nothing from the host may be found.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
