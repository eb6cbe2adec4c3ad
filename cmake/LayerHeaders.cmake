# Each layer of the program is a library whose headers are reachable only through it: they are
# linked, one by one, into an include folder of the library's own in the build tree, and that
# folder is the library's only include path. A library finds the headers of the layers it links
# and no others, so an include that points up (the platform layer including the wizard's) or
# sideways into a back end does not build.
#
#   quillmaker_layer_headers(TARGET SCOPE ROOT FOLDER...)
#
# links ROOT/FOLDER/*.h to <build>/layers/TARGET/FOLDER/ and adds <build>/layers/TARGET to
# TARGET's include path with SCOPE (PUBLIC, PRIVATE or INTERFACE), so that a header is included
# as "FOLDER/Name.h".
function(quillmaker_layer_headers target scope root)
    set(layer ${CMAKE_BINARY_DIR}/layers/${target})
    file(REMOVE_RECURSE ${layer})
    foreach(folder IN LISTS ARGN)
        file(GLOB headers CONFIGURE_DEPENDS ${root}/${folder}/*.h)
        file(MAKE_DIRECTORY ${layer}/${folder})
        foreach(header IN LISTS headers)
            get_filename_component(name ${header} NAME)
            file(CREATE_LINK ${header} ${layer}/${folder}/${name} SYMBOLIC)
        endforeach()
    endforeach()
    target_include_directories(${target} ${scope} ${layer})
endfunction()
