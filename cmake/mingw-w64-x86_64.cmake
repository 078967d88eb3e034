# Cross-compiles the game for 64-bit Windows with Debian's mingw-w64 (the
# POSIX threads variant, for std::thread and std::mutex):
#   cmake -S . -B build-windows -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake
# Everything is linked statically: alienball.exe needs no DLL beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw_triplet x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

# Libraries and headers come from the cross-compiler's own tree; programs
# (cmake, the host's tools) from the machine that builds.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# nlohmann/json is header-only: Debian's package serves both targets, seen
# through a folder of its own so that the host's /usr/include stays out.
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/windows/nlohmann_json CACHE PATH "nlohmann/json for Windows")

# The recordings' file is opened as POSIX opens it; Windows' C library
# names its close-on-exec flag _O_NOINHERIT. (Binary mode, LF line ends,
# is the program's default: see win/main.cpp.)
set(CMAKE_CXX_FLAGS_INIT "-DO_CLOEXEC=_O_NOINHERIT")

# The C and C++ runtimes and winpthreads inside the executable.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Wine runs the Windows programs a build makes (the unit tests), in the
# build's own prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/windows/wine-run)
