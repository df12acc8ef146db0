# Cross build for 64-bit Windows with Debian's MinGW-w64 (the posix threads variant, so that
# std::thread and std::mutex work); the programs run under Wine, see scripts/check-windows.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MIRAX_MINGW_TRIPLE x86_64-w64-mingw32)

find_program(CMAKE_CXX_COMPILER NAMES ${MIRAX_MINGW_TRIPLE}-g++-posix ${MIRAX_MINGW_TRIPLE}-g++
             REQUIRED)
# GoogleTest, built from its sources for the target, has C in its project languages.
find_program(CMAKE_C_COMPILER NAMES ${MIRAX_MINGW_TRIPLE}-gcc-posix ${MIRAX_MINGW_TRIPLE}-gcc
             REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${MIRAX_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${MIRAX_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own runtime goes into each program: no DLL from the toolchain needs to be
# found beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# ctest starts the test programs through Wine.
find_program(MIRAX_WINE NAMES wine64 wine)
if(MIRAX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MIRAX_WINE})
endif()
