# Lays out the Windows programs' folder as a user gets it, from the installer or the zip: the
# programs side by side, the Windows users' README and the licence as text with Windows line
# ends, and the sample run. Then writes the installer's list of that folder's files and folders, so that the
# installer puts in place and the uninstaller removes the same files, and no others.
#   cmake -DSTAGE=DIR -DPROGRAMS=FILE;... -DSTRIP=PROGRAM -DREADME=FILE -DLICENSE=FILE -DSAMPLE=DIR
#         -DFILE_LIST=OUTPUT.nsh -P Stage.cmake
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(COPY ${PROGRAMS} DESTINATION ${STAGE})
# Without their symbols, as a release ships them.
foreach(program IN LISTS PROGRAMS)
    get_filename_component(name ${program} NAME)
    execute_process(COMMAND ${STRIP} ${STAGE}/${name} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

function(copy_as_windows_text from to)
    file(READ ${from} text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${to} "${text}")
endfunction()
copy_as_windows_text(${README} ${STAGE}/README.txt)
copy_as_windows_text(${LICENSE} ${STAGE}/LICENSE.txt)

# The sample run, but for the marker files that keep an empty folder in git (the installer makes
# the folder itself) and the test suite's own command line.
file(COPY ${SAMPLE}/ DESTINATION ${STAGE}/sample-run PATTERN .keep EXCLUDE PATTERN args EXCLUDE)

file(GLOB_RECURSE files RELATIVE ${STAGE} ${STAGE}/*)
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${STAGE} ${STAGE}/*)
set(folders ${entries})
list(REMOVE_ITEM folders ${files})
list(SORT files)
list(SORT folders)

function(windows_path path out)
    string(REPLACE "/" "\\" path "${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

set(install "!macro QUILLMAKER_INSTALL_FILES\n")
set(remove "!macro QUILLMAKER_REMOVE_FILES\n")
foreach(folder IN LISTS folders)
    windows_path(${folder} path)
    string(APPEND install "  CreateDirectory \"$INSTDIR\\${path}\"\n")
endforeach()
foreach(file IN LISTS files)
    windows_path(${file} path)
    string(APPEND install "  File \"/oname=${path}\" \"${STAGE}/${file}\"\n")
    string(APPEND remove "  Delete \"$INSTDIR\\${path}\"\n")
endforeach()
# Folders go deepest first, and only when empty: a file the user put there keeps its folder.
list(REVERSE folders)
foreach(folder IN LISTS folders)
    windows_path(${folder} path)
    string(APPEND remove "  RMDir \"$INSTDIR\\${path}\"\n")
endforeach()
string(APPEND install "!macroend\n")
string(APPEND remove "!macroend\n")
file(WRITE ${FILE_LIST} "; The programs' folder, as Stage.cmake laid it out.\n${install}${remove}")
