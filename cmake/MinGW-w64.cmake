# Cross-building for 64-bit Windows with Debian's MinGW-w64, in its posix thread model (the one
# whose standard library has std::thread and std::mutex). The programs run here under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers of the target only; programs of the host.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs and modules carry the compiler's runtime in them, so that a program runs from its
# folder with no MinGW library beside it (nor one planted there picked up).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# The tests run the programs through Wine.
find_program(QUILLMAKER_WINE NAMES wine64 wine HINTS /usr/lib/wine)
if(QUILLMAKER_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUILLMAKER_WINE})
endif()
