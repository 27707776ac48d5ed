# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (POSIX threads, so std::thread works).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CANDELOR_MINGW x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${CANDELOR_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CANDELOR_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${CANDELOR_MINGW}-windres)

# Libraries and headers only from the MinGW tree and the static Qt, never the Linux host's.
set(CMAKE_FIND_ROOT_PATH /usr/${CANDELOR_MINGW})
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
