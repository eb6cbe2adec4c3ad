# Makes the test run's Wine prefix, once, and starts the wineserver that the whole run keeps:
# one server saves every test program the start of its own. The server ends itself once the
# fixture's clean-up test asks it to (wineserver -k, for this prefix alone). With DPI given, the
# prefix's screen has that many dots per inch (96 is Wine's own).
if(NOT EXISTS ${PREFIX}/system.reg)
    execute_process(COMMAND ${WINE} wineboot -i RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "wineboot could not make the prefix ${PREFIX}: ${result}")
    endif()
    if(DEFINED DPI)
        execute_process(COMMAND ${WINE} reg add "HKCU\\Control Panel\\Desktop" /v LogPixels
            /t REG_DWORD /d ${DPI} /f RESULT_VARIABLE result OUTPUT_QUIET)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "The prefix ${PREFIX} could not be set to ${DPI} dpi: ${result}")
        endif()
        # The server writes the registry out when it ends.
        execute_process(COMMAND ${WINESERVER} -w RESULT_VARIABLE ignored)
    endif()
endif()
# With FONTS given, Wine's own fonts are copied into the prefix's font folder, where the system
# finds "MS Sans Serif" and the other fonts of the era that dialogs are laid out in. Copied at
# every start, which passes over those already there, so that an older prefix gets them too.
if(DEFINED FONTS)
    file(GLOB fonts ${FONTS}/*)
    file(COPY ${fonts} DESTINATION ${PREFIX}/drive_c/windows/Fonts)
endif()
# A server of this prefix left by a run that was broken off ends first; none may be running.
execute_process(COMMAND ${WINESERVER} -k RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND ${WINESERVER} -w RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)
# Its output goes to a file: the server outlives this script, and would hold a pipe open.
execute_process(COMMAND ${WINESERVER} -p RESULT_VARIABLE result INPUT_FILE /dev/null
    OUTPUT_FILE ${PREFIX}/wineserver.log ERROR_FILE ${PREFIX}/wineserver.log)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "wineserver could not start for ${PREFIX}: ${result}")
endif()
# The prefix's own programs (services.exe and those it starts) start with the first program that
# runs, and stay as long as the server: started here, they hold no test's output open, which
# would keep CTest waiting.
execute_process(COMMAND ${WINE} wineboot RESULT_VARIABLE result INPUT_FILE /dev/null
    OUTPUT_FILE ${PREFIX}/wineboot.log ERROR_FILE ${PREFIX}/wineboot.log)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The prefix ${PREFIX} could not start: ${result}")
endif()
# On the GUI tests' display, which has no window manager, Wine's windows are its own to place
# and map ("Managed" N): else Wine waits two seconds at every window it shows for a window
# manager to take it. Set at every start, so that an older prefix gets it too.
if(DEFINED DPI)
    execute_process(COMMAND ${WINE} reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed
        /t REG_SZ /d N /f RESULT_VARIABLE result OUTPUT_QUIET INPUT_FILE /dev/null)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The prefix ${PREFIX} could not be set to place its own windows: ${result}")
    endif()
endif()
