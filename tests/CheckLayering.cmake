# The layers' libraries let a layer include only the headers of the layers it links. This script
# copies the tree, builds the layers' libraries, then plants one include at a time that points up
# or sideways, and requires each to break the build: for want of the header when written from the
# root, or, when written from the file's own folder (where the compiler would find it), for not
# being written from the root. Run as
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCXX=... -P CheckLayering.cmake

# A file, the include planted in it, the library that must then fail to build.
set(plants
    "shell/Dialog.cpp|wizard/HomepageWizard.h|quillmaker-shell"
    "shell/Dialog.cpp|shell/posix/PosixOs.h|quillmaker-shell"
    "shell/Dialog.cpp|posix/PosixOs.h|quillmaker-shell"
    "shell/Dialog.cpp|../wizard/WizardApp.h|quillmaker-shell"
    "resources/Templates.cpp|shell/Dialog.h|quillmaker-resources"
    "pages/TitlePage.cpp|wizard/HomepageWizard.h|quillmaker-pages"
    "writer/BodyTag.cpp|pages/TitlePage.h|quillmaker-writer"
    "shell/script/Script.cpp|shell/posix/PosixOs.h|quillmaker-script"
    "shell/session/PlayedRun.cpp|shell/qt/QtUi.h|quillmaker-session"
    "shell/session/PlayedRun.cpp|shell/posix/PosixOs.h|quillmaker-session"
    "shell/session/SessionRecorder.cpp|wizard/HomepageWizard.h|quillmaker-session")
set(libraries quillmaker-resources quillmaker-shell quillmaker-script quillmaker-session
    quillmaker-pages quillmaker-writer)

set(copy ${WORK_DIR}/tree)
set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${copy})
foreach(part CMakeLists.txt cmake resources answers shell pages writer wizard app doc packaging
             LICENSE README.md)
    file(COPY ${SOURCE_DIR}/${part} DESTINATION ${copy})
endforeach()

function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    set(${what}_status ${status} PARENT_SCOPE)
    set(${what}_output "${output}" PARENT_SCOPE)
endfunction()

run(configure ${CMAKE_COMMAND} -S ${copy} -B ${build} -G Ninja -DCMAKE_CXX_COMPILER=${CXX}
    -DQUILLMAKER_GUI=OFF -DBUILD_TESTING=OFF)
if(NOT configure_status EQUAL 0)
    message(FATAL_ERROR "the copy does not configure:\n${configure_output}")
endif()
run(build ${CMAKE_COMMAND} --build ${build} --target ${libraries})
if(NOT build_status EQUAL 0)
    message(FATAL_ERROR "the copy does not build before anything is planted:\n${build_output}")
endif()

foreach(plant IN LISTS plants)
    string(REPLACE "|" ";" plant "${plant}")
    list(GET plant 0 file)
    list(GET plant 1 header)
    list(GET plant 2 library)
    file(READ ${copy}/${file} original)
    file(WRITE ${copy}/${file} "#include \"${header}\"\n${original}")
    run(build ${CMAKE_COMMAND} --build ${build} --target ${library})
    file(WRITE ${copy}/${file} "${original}")
    if(build_status EQUAL 0)
        message(FATAL_ERROR "${file} built with an include of ${header}")
    endif()
    # GCC's words, or clang's, or those of cmake/CheckIncludes.cmake.
    string(REGEX REPLACE "[.+]" "\\\\\\0" pattern "${header}")
    set(words "${pattern}: No such file" "'${pattern}' file not found"
        "${file}: \"${pattern}\" is found from the file's own folder")
    list(JOIN words "|" words)
    if(NOT build_output MATCHES "${words}")
        message(FATAL_ERROR "${file} with ${header} failed otherwise:\n${build_output}")
    endif()
    message(STATUS "${file} cannot include ${header}")
endforeach()
