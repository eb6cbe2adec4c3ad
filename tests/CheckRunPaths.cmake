# Fails when a program or library built in BUILD_DIR has a run path entry that is empty or
# relative: the loader takes either from the current directory, so a library planted where the
# user starts the program would be loaded. Each ELF file's dynamic section is read with READELF.
#
#   cmake -DREADELF=/usr/bin/readelf -DBUILD_DIR=build -P CheckRunPaths.cmake

if(NOT READELF OR NOT EXISTS "${READELF}")
    message(FATAL_ERROR "readelf is needed to check the run paths (Debian: binutils)")
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false "${BUILD_DIR}/*")
set(checked 0)
set(faults "")
foreach(file IN LISTS files)
    # CMake's own probes, objects and archives are not programs of ours; what tests write while
    # this runs is not either, and may be gone by the time it would be read.
    if(file MATCHES "/(CMakeFiles|Testing|screenshots)/" OR file MATCHES "\\.(o|a|png)$"
       OR NOT EXISTS "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
        continue()
    endif()
    execute_process(COMMAND "${READELF}" -d "${file}" OUTPUT_VARIABLE dynamic
                    RESULT_VARIABLE result ERROR_QUIET)
    if(NOT result EQUAL 0)
        list(APPEND faults "${file}: readelf failed")
        continue()
    endif()
    math(EXPR checked "${checked} + 1")
    string(REGEX MATCHALL "\\((RUNPATH|RPATH)\\)[^\n]*\\[[^]\n]*\\]" paths "${dynamic}")
    foreach(line IN LISTS paths)
        string(REGEX REPLACE ".*\\[([^]]*)\\]" "\\1" path "${line}")
        # An empty entry: the whole path empty, or a colon at either end or after another.
        # A relative entry: one that starts with neither "/" nor "$ORIGIN".
        if(path STREQUAL "" OR path MATCHES "(^:|::|:$)"
           OR path MATCHES "(^|:)[^/$:]" OR path MATCHES "(^|:)\\$[^O]")
            list(APPEND faults "${file}: run path [${path}]")
        endif()
    endforeach()
endforeach()

if(checked EQUAL 0)
    message(FATAL_ERROR "no program was found under ${BUILD_DIR}")
endif()
if(faults)
    list(JOIN faults "\n  " shown)
    message(FATAL_ERROR "run paths that lead to the current directory:\n  ${shown}")
endif()
message(STATUS "${checked} programs and libraries have no empty or relative run path entry")
