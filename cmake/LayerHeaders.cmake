# Each layer of the program is a library whose headers are reachable only through it: they are
# linked, one by one, into an include folder of the library's own in the build tree, and that
# folder is the library's only include path. A library finds the headers of the layers it links
# and no others, so an include that points up (the platform layer including the wizard's) or
# sideways into a back end does not build. Nor does an include written from the file's own folder
# (cmake/CheckIncludes.cmake), which the compiler would look up there first.
#
#   quillmaker_layer_headers(TARGET SCOPE ROOT FOLDER...)
#
# links ROOT/FOLDER/*.h to <build>/layers/TARGET/FOLDER/ and adds <build>/layers/TARGET to
# TARGET's include path with SCOPE (PUBLIC, PRIVATE or INTERFACE), so that a header is included
# as "FOLDER/Name.h".
function(quillmaker_layer_headers target scope root)
    get_filename_component(root ${root} ABSOLUTE)
    set(layer ${CMAKE_BINARY_DIR}/layers/${target})
    file(REMOVE_RECURSE ${layer})
    set(files "")
    foreach(folder IN LISTS ARGN)
        file(GLOB headers CONFIGURE_DEPENDS ${root}/${folder}/*.h)
        file(MAKE_DIRECTORY ${layer}/${folder})
        foreach(header IN LISTS headers)
            get_filename_component(name ${header} NAME)
            file(CREATE_LINK ${header} ${layer}/${folder}/${name} SYMBOLIC)
        endforeach()
        file(GLOB sources CONFIGURE_DEPENDS ${root}/${folder}/*.cpp)
        list(APPEND files ${headers} ${sources})
    endforeach()
    target_include_directories(${target} ${scope} ${layer})

    # The folders' files are checked to include from the root before the library builds.
    set(checked ${CMAKE_CURRENT_BINARY_DIR}/${target}-includes.checked)
    string(REPLACE ";" "," folders "${ARGN}")
    set(check ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckIncludes.cmake)
    add_custom_command(OUTPUT ${checked}
        COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DFOLDERS=${folders} -DSTAMP=${checked} -P ${check}
        DEPENDS ${files} ${check}
        COMMENT "Checking that ${target} includes from the root"
        VERBATIM)
    add_custom_target(${target}-includes DEPENDS ${checked})
    add_dependencies(${target} ${target}-includes)
endfunction()
