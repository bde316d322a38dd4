# Cross build for 64-bit Windows with mingw-w64 (Debian g++-mingw-w64-x86-64).
# The -posix compilers give std::thread and std::mutex. Everything of the
# compiler's own runtime is linked in, so the programs run on a Windows that
# has none of mingw's DLLs.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KARVENLO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KARVENLO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KARVENLO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KARVENLO_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KARVENLO_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread inside the executable.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
