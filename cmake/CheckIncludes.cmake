# Refuses a quoted include that the compiler would find beside the including file rather than
# through the layers' include folders: the file's own folder is searched first, so "posix/X.h" in
# shell/ or "../wizard/X.h" would reach a header that the layer does not link. Written from the
# root ("shell/posix/X.h"), an include is found only in the folders the layer may see.
#   cmake -DROOT=DIR -DFOLDERS=FOLDER,... -DSTAMP=FILE -P CheckIncludes.cmake
string(REPLACE "," ";" folders "${FOLDERS}")
set(refused "")
foreach(folder IN LISTS folders)
    file(GLOB files ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
    foreach(file IN LISTS files)
        file(RELATIVE_PATH name ${ROOT} ${file})
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
            if(EXISTS ${ROOT}/${folder}/${header})
                cmake_path(SET from_root NORMALIZE ${folder}/${header})
                string(APPEND refused "  ${name}: \"${header}\" is found from the file's own "
                    "folder; write it from the root: \"${from_root}\"\n")
            endif()
        endforeach()
    endforeach()
endforeach()
if(refused)
    message(FATAL_ERROR "includes not written from the root:\n${refused}")
endif()
file(TOUCH ${STAMP})
