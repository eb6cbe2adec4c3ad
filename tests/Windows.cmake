# The tests of the Windows build, run under Wine as the cross-compiling emulator. Debian ships
# no MinGW build of GoogleTest, so it is built here from the sources that its googletest package
# installs.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# The programs run in a Wine prefix of the build's own, made once, with one wineserver kept for
# the whole run and ended by that prefix alone: the fixture's set-up and clean-up tests.
set(wine_prefix ${CMAKE_BINARY_DIR}/wine-prefix)
get_filename_component(wine_dir ${QUILLMAKER_WINE} DIRECTORY)
find_program(QUILLMAKER_WINESERVER NAMES wineserver64 wineserver HINTS ${wine_dir} REQUIRED)
set(wine_environment WINEPREFIX=${wine_prefix} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=)
add_test(NAME Wine.StartPrefix
    COMMAND ${CMAKE_COMMAND} -DWINE=${QUILLMAKER_WINE} -DWINESERVER=${QUILLMAKER_WINESERVER}
        -DPREFIX=${wine_prefix} -P ${CMAKE_CURRENT_SOURCE_DIR}/StartWinePrefix.cmake)
# Ends the server if one is left and waits until it is gone; none left is no fault, as when
# the clean-up runs again in a repeated run.
set(end_wineserver sh -c "'${QUILLMAKER_WINESERVER}' -k || : && '${QUILLMAKER_WINESERVER}' -w")
add_test(NAME Wine.EndServer COMMAND ${end_wineserver})
# Making a prefix takes Wine a quarter of a minute; ending its server, a second.
set_tests_properties(Wine.StartPrefix PROPERTIES FIXTURES_SETUP wine
    ENVIRONMENT "${wine_environment}" TIMEOUT 300)
set_tests_properties(Wine.EndServer PROPERTIES FIXTURES_CLEANUP wine
    ENVIRONMENT "${wine_environment}" TIMEOUT 60)

# One test program for each part of the program, run whole as one test under Wine, in seconds.
function(quillmaker_add_windows_tests name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE quillmaker-core quillmaker-script GTest::gtest
        GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine
        ENVIRONMENT "${wine_environment}" TIMEOUT 120)
endfunction()

quillmaker_add_windows_tests(resources_tests ResourcesTest.cpp)
quillmaker_add_windows_tests(writer_tests WriterTest.cpp ImagePlacementTest.cpp)
quillmaker_add_windows_tests(os_tests PathRulesTest.cpp TextRulesTest.cpp Win32OsTest.cpp
    support/TestFiles.cpp)
# A small disk for the full-disk test: a tmpfs of 64 KiB, which only root may mount, and only
# where the system lets it; elsewhere that test is skipped. The test reaches it through Wine's Z: drive, the host's root.
set(small_disk ${CMAKE_BINARY_DIR}/small-disk)
add_test(NAME Windows.MountSmallDisk
    COMMAND sh -c "mkdir -p '${small_disk}' && { [ $(id -u) -ne 0 ] || mountpoint -q '${small_disk}' || mount -t tmpfs -o size=64k quillmaker-small-disk '${small_disk}' || echo 'no small disk: the full-disk test is skipped'; }")
add_test(NAME Windows.UnmountSmallDisk
    COMMAND sh -c "! mountpoint -q '${small_disk}' || umount '${small_disk}'")
set_tests_properties(Windows.MountSmallDisk PROPERTIES FIXTURES_SETUP small-disk TIMEOUT 60)
set_tests_properties(Windows.UnmountSmallDisk PROPERTIES FIXTURES_CLEANUP small-disk TIMEOUT 60)
string(REPLACE "/" "\\" small_disk_on_z "Z:${small_disk}")
# The tests that fill it take turns.
function(quillmaker_use_small_disk test)
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED "wine;small-disk"
        RESOURCE_LOCK small-disk ENVIRONMENT "${wine_environment};QM_SMALL_DISK=${small_disk_on_z}")
endfunction()
quillmaker_use_small_disk(os_tests)
quillmaker_add_windows_tests(shell_tests ArrowKeysTest.cpp DataExchangeTest.cpp EditLimitTest.cpp
    ScriptTest.cpp)
quillmaker_add_windows_tests(wizard_tests NavigationTest.cpp DriverTest.cpp WizardAppTest.cpp)
quillmaker_add_windows_tests(session_tests SessionRecorderTest.cpp PlayedRunTest.cpp)
target_link_libraries(session_tests PRIVATE quillmaker-session)
quillmaker_add_windows_tests(desktop_tests DesktopRunTest.cpp)
target_link_libraries(desktop_tests PRIVATE quillmaker-desktop)


# The Windows player's standard input and output, and what it says of the dialogs.
quillmaker_add_windows_tests(windows_player_tests WindowsPlayerTest.cpp
    support/WindowsPlayerProcess.cpp support/TestFiles.cpp)
target_link_libraries(windows_player_tests PRIVATE quillmaker-player)
target_compile_definitions(windows_player_tests PRIVATE
    QUILLMAKER_SCENARIO_DIR="${CMAKE_CURRENT_SOURCE_DIR}/scenarios"
    QUILLMAKER_PLAYER="$<TARGET_FILE:quillmaker-play>")
add_dependencies(windows_player_tests quillmaker-play)
quillmaker_use_small_disk(windows_player_tests)

# GUI tests, at 96 and at 144 dpi. Each resolution has an Xvfb of its own (started by
# -displayfd, ended by its process ID) and a Wine prefix of its own, made once with its
# resolution and with Wine's fonts (fonts-wine), whose wineserver starts on that display; the tests of one resolution take their
# turns, as they share its keyboard and foreground. The display reaches them through a file in
# the build folder, which windows/with-display.sh reads.
#   quillmaker_add_windows_gui_test(NAME DPI COMMAND...) runs a Windows program through Wine
# there, with QM_DPI set to the resolution.
set(gui_resolutions 96 144)
find_path(QUILLMAKER_WINE_FONTS ms_sans_serif.ttf PATHS /usr/share/wine/fonts NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(gui_tools ${CMAKE_CURRENT_SOURCE_DIR}/windows)
foreach(dpi IN LISTS gui_resolutions)
    set(display_state ${CMAKE_BINARY_DIR}/xvfb-${dpi})
    set(gui_prefix ${CMAKE_BINARY_DIR}/wine-prefix-${dpi}dpi)
    set(gui_environment_${dpi} WINEPREFIX=${gui_prefix} WINEDEBUG=-all
        WINEDLLOVERRIDES=mscoree,mshtml= QM_DPI=${dpi})
    add_test(NAME Xvfb.Start${dpi}dpi COMMAND sh ${gui_tools}/start-xvfb.sh ${display_state})
    add_test(NAME Xvfb.Stop${dpi}dpi COMMAND sh ${gui_tools}/stop-xvfb.sh ${display_state})
    set_tests_properties(Xvfb.Start${dpi}dpi PROPERTIES FIXTURES_SETUP xvfb-${dpi} TIMEOUT 60)
    set_tests_properties(Xvfb.Stop${dpi}dpi PROPERTIES FIXTURES_CLEANUP xvfb-${dpi} TIMEOUT 60)
    add_test(NAME Wine.StartPrefix${dpi}dpi
        COMMAND sh ${gui_tools}/with-display.sh ${display_state}
            ${CMAKE_COMMAND} -DWINE=${QUILLMAKER_WINE} -DWINESERVER=${QUILLMAKER_WINESERVER}
            -DPREFIX=${gui_prefix} -DDPI=${dpi} -DFONTS=${QUILLMAKER_WINE_FONTS}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/StartWinePrefix.cmake)
    add_test(NAME Wine.EndServer${dpi}dpi COMMAND ${end_wineserver})
    set_tests_properties(Wine.StartPrefix${dpi}dpi PROPERTIES FIXTURES_SETUP wine-${dpi}
        FIXTURES_REQUIRED xvfb-${dpi} ENVIRONMENT "${gui_environment_${dpi}}" TIMEOUT 300)
    # Ended before the display is.
    set_tests_properties(Wine.EndServer${dpi}dpi PROPERTIES FIXTURES_CLEANUP wine-${dpi}
        FIXTURES_REQUIRED xvfb-${dpi} ENVIRONMENT "${gui_environment_${dpi}}" TIMEOUT 60)
endforeach()

# The longest, a walk through every page, takes ten seconds.
function(quillmaker_add_windows_gui_test name dpi)
    add_test(NAME ${name}
        COMMAND sh ${gui_tools}/with-display.sh ${CMAKE_BINARY_DIR}/xvfb-${dpi}
            ${QUILLMAKER_WINE} ${ARGN})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "xvfb-${dpi};wine-${dpi}"
        ENVIRONMENT "${gui_environment_${dpi}}" RESOURCE_LOCK desktop-${dpi} TIMEOUT 180)
endfunction()

# The scenarios, played by the Windows player, and again with --gui on the Windows dialogs at
# 96 dpi, which leave a picture of every dialog under screenshots/windows.
function(quillmaker_add_scenario_gui_test name filter)
    quillmaker_add_windows_gui_test(${name} 96 $<TARGET_FILE:scenario_tests>
        --gtest_filter=${filter}Win32)
endfunction()
quillmaker_add_scenario_tests(support/WindowsPlayerProcess.cpp quillmaker-win32
    GUI_TEST quillmaker_add_scenario_gui_test
    PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT "${wine_environment}")
string(REPLACE "/" "\\\\" windows_screenshots "Z:${CMAKE_BINARY_DIR}/screenshots/windows")
target_compile_definitions(scenario_tests PRIVATE
    QUILLMAKER_SCREENSHOT_DIR="${windows_screenshots}")

# The GUI tests' tools: a dialog of their own, the window probe and the key sender.
add_library(quillmaker-windows-test-dialogs STATIC windows/DialogTemplate.cpp
    windows/ChildProcess.cpp)
target_link_libraries(quillmaker-windows-test-dialogs PUBLIC quillmaker-win32)
target_include_directories(quillmaker-windows-test-dialogs PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
function(quillmaker_add_windows_tool name source)
    add_executable(${name} windows/${source})
    target_link_libraries(${name} PRIVATE quillmaker-windows-test-dialogs)
    target_link_options(${name} PRIVATE -municode)
endfunction()
quillmaker_add_windows_tool(test-dialog TestDialog.cpp)
quillmaker_add_windows_tool(window-probe WindowProbe.cpp)
quillmaker_add_windows_tool(send-keys SendKeys.cpp)

# The Windows programs in a console of the tests' own, which the console holder keeps; and
# quillmaker.exe's answers in a box where there is no console, on the display at 96 dpi.
quillmaker_add_windows_tool(hold-console HoldConsole.cpp)
add_executable(windows_console_tests WindowsConsoleTest.cpp support/WindowsPlayerProcess.cpp
    support/TestFiles.cpp windows/ChildProcess.cpp)
target_link_libraries(windows_console_tests PRIVATE quillmaker-command-line quillmaker-core
    GTest::gtest GTest::gtest_main)
target_include_directories(windows_console_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(windows_console_tests PRIVATE
    QUILLMAKER_PLAYER="$<TARGET_FILE:quillmaker-play>" QUILLMAKER_WIZARD="$<TARGET_FILE:quillmaker>")
add_dependencies(windows_console_tests hold-console quillmaker quillmaker-play)
add_test(NAME windows_console_tests COMMAND windows_console_tests --gtest_filter=-*Box*)
set_tests_properties(windows_console_tests PROPERTIES FIXTURES_REQUIRED wine
    ENVIRONMENT "${wine_environment}")
quillmaker_add_windows_gui_test(windows_console_box_tests 96
    $<TARGET_FILE:windows_console_tests> --gtest_filter=*Box*)

# The tools, proven on the tests' own dialog at both resolutions.
add_executable(gui_tools_tests windows/GuiToolsTest.cpp)
target_link_libraries(gui_tools_tests PRIVATE quillmaker-windows-test-dialogs GTest::gtest
    GTest::gtest_main)
add_dependencies(gui_tools_tests test-dialog window-probe send-keys)
foreach(dpi IN LISTS gui_resolutions)
    quillmaker_add_windows_gui_test(GuiTools.${dpi}dpi ${dpi} $<TARGET_FILE:gui_tools_tests>)
endforeach()

# CTL3D.DLL: loaded by its full path, and by the program from beside itself, so the test program
# has a copy of it in its own folder; a stand-in without its last entry point is refused.
add_subdirectory(ctl3d)
add_executable(ctl3d_tests windows/ThreeDLookTest.cpp)
target_link_libraries(ctl3d_tests PRIVATE quillmaker-core quillmaker-windows-test-dialogs
    GTest::gtest GTest::gtest_main)
set_target_properties(ctl3d_tests PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/ctl3d-program)
set(ctl3d_beside_tests ${CMAKE_CURRENT_BINARY_DIR}/ctl3d-program/CTL3D.DLL)
add_custom_command(OUTPUT ${ctl3d_beside_tests}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quillmaker-ctl3d> ${ctl3d_beside_tests}
    DEPENDS quillmaker-ctl3d)
add_custom_target(ctl3d-beside-tests DEPENDS ${ctl3d_beside_tests})
add_dependencies(ctl3d_tests ctl3d-beside-tests fake-ctl3d-incomplete)
string(REPLACE "/" "\\\\" built_ctl3d "Z:${QUILLMAKER_PROGRAM_DIR}/CTL3D.DLL")
string(REPLACE "/" "\\\\" incomplete_ctl3d_dir "Z:${CMAKE_CURRENT_BINARY_DIR}/ctl3d/incomplete")
target_compile_definitions(ctl3d_tests PRIVATE
    QM_BUILT_CTL3D="${built_ctl3d}" QM_FAKE_CTL3D_INCOMPLETE_DIR="${incomplete_ctl3d_dir}")
quillmaker_add_windows_gui_test(ThreeDLook 96 $<TARGET_FILE:ctl3d_tests>)

# The Windows dialogs: the templates in the system's binary form.
quillmaker_add_windows_tests(win32_template_tests Win32DialogTemplateTest.cpp)
target_link_libraries(win32_template_tests PRIVATE quillmaker-win32-gui)

# The Windows dialogs on screen.
add_executable(win32_dialog_tests Win32DialogWindowTest.cpp)
target_link_libraries(win32_dialog_tests PRIVATE quillmaker-core quillmaker-win32-gui GTest::gtest
    GTest::gtest_main)
target_include_directories(win32_dialog_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
quillmaker_embed_pictures(win32_dialog_tests)
include(${PROJECT_SOURCE_DIR}/cmake/WindowsResources.cmake)
quillmaker_add_windows_resources(win32_dialog_tests ICON DESCRIPTION "Quillmaker's dialog tests")
quillmaker_add_windows_gui_test(win32_dialog_tests 96 $<TARGET_FILE:win32_dialog_tests>
    --gtest_filter=-*Interrupted*)
# A request to end the run stays for the process's life: that test has a process of its own.
quillmaker_add_windows_gui_test(win32_dialog_interruption_tests 96
    $<TARGET_FILE:win32_dialog_tests> --gtest_filter=*Interrupted*)

# quillmaker.exe itself, walked with real keys.
add_test(NAME Windows.QuillmakerWalk
    COMMAND sh ${gui_tools}/with-display.sh ${CMAKE_BINARY_DIR}/xvfb-96
        ${CMAKE_CURRENT_SOURCE_DIR}/support/QuillmakerWalk.sh ${QUILLMAKER_WINE}
        $<TARGET_FILE:quillmaker>)
set_tests_properties(Windows.QuillmakerWalk PROPERTIES FIXTURES_REQUIRED "xvfb-96;wine-96"
    ENVIRONMENT "${gui_environment_96}" RESOURCE_LOCK desktop-96 TIMEOUT 180)

# Ctrl+C typed in the Windows player's console, which Wine gives it under a pseudo-terminal.
add_test(NAME Windows.ConsoleInterruption
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/ConsoleInterruption.sh ${QUILLMAKER_WINE}
        $<TARGET_FILE:quillmaker-play> ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/typical-run
        ${CMAKE_CURRENT_BINARY_DIR}/console-interruption)
set_tests_properties(Windows.ConsoleInterruption PROPERTIES FIXTURES_REQUIRED wine
    ENVIRONMENT "${wine_environment}" TIMEOUT 120)

# The Windows dialogs' pictures in both looks: copies of quillmaker-play.exe beside CTL3D.DLL
# and alone, each in a folder of its own.
set(player_alone ${CMAKE_CURRENT_BINARY_DIR}/player-alone/quillmaker-play.exe)
set(player_with_ctl3d ${CMAKE_CURRENT_BINARY_DIR}/player-with-ctl3d/quillmaker-play.exe)
get_filename_component(player_with_ctl3d_dir ${player_with_ctl3d} DIRECTORY)
add_custom_command(OUTPUT ${player_alone}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quillmaker-play> ${player_alone}
    DEPENDS quillmaker-play)
add_custom_command(OUTPUT ${player_with_ctl3d}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quillmaker-play> ${player_with_ctl3d}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quillmaker-ctl3d>
        ${player_with_ctl3d_dir}/CTL3D.DLL
    DEPENDS quillmaker-play quillmaker-ctl3d)
add_custom_target(player-copies DEPENDS ${player_alone} ${player_with_ctl3d})
add_executable(windows_screenshot_tests WindowsScreenshotTest.cpp support/WindowsPlayerProcess.cpp
    support/TestFiles.cpp)
target_link_libraries(windows_screenshot_tests PRIVATE quillmaker-core GTest::gtest
    GTest::gtest_main)
target_include_directories(windows_screenshot_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
string(REPLACE "/" "\\\\" player_alone_on_z "Z:${player_alone}")
string(REPLACE "/" "\\\\" player_with_ctl3d_on_z "Z:${player_with_ctl3d}")
target_compile_definitions(windows_screenshot_tests PRIVATE
    QUILLMAKER_SCENARIO_DIR="${CMAKE_CURRENT_SOURCE_DIR}/scenarios"
    QM_PLAYER_WITH_CTL3D="${player_with_ctl3d_on_z}" QM_PLAYER_ALONE="${player_alone_on_z}")
add_dependencies(windows_screenshot_tests player-copies)
quillmaker_add_windows_gui_test(WindowsScreenshots 96 $<TARGET_FILE:windows_screenshot_tests>)

# quillmaker.exe --resume and --record: a partial recording finished by real keys, recorded,
# and played back headless to the same page; the recording is the scenario recorded-on-windows.
add_test(NAME Windows.RecordResume
    COMMAND sh ${gui_tools}/with-display.sh ${CMAKE_BINARY_DIR}/xvfb-96
        sh ${CMAKE_CURRENT_SOURCE_DIR}/support/RecordResume.sh ${QUILLMAKER_WINE}
        $<TARGET_FILE:quillmaker> $<TARGET_FILE:quillmaker-play>
        ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
set_tests_properties(Windows.RecordResume PROPERTIES FIXTURES_REQUIRED "xvfb-96;wine-96"
    ENVIRONMENT "${gui_environment_96}" RESOURCE_LOCK desktop-96 TIMEOUT 180)

# Both programs given names that are not ASCII in every file option, on the display at 96 dpi.
add_executable(windows_file_name_tests WindowsFileNamesTest.cpp support/WindowsPlayerProcess.cpp
    support/TestFiles.cpp)
target_link_libraries(windows_file_name_tests PRIVATE quillmaker-core GTest::gtest
    GTest::gtest_main)
target_include_directories(windows_file_name_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(windows_file_name_tests PRIVATE
    QUILLMAKER_PLAYER="$<TARGET_FILE:quillmaker-play>" QUILLMAKER_WIZARD="$<TARGET_FILE:quillmaker>")
add_dependencies(windows_file_name_tests quillmaker quillmaker-play)
quillmaker_add_windows_gui_test(windows_file_name_tests 96 $<TARGET_FILE:windows_file_name_tests>)

# quillmaker.exe driven by real keys at each resolution: every dialog of a walk read back by the
# window probe against its template, and a page written by the keyboard alone against the bytes
# that the player writes from the same run's script.
add_executable(quillmaker_pages_tests windows/QuillmakerPagesTest.cpp)
target_link_libraries(quillmaker_pages_tests PRIVATE quillmaker-core
    quillmaker-windows-test-dialogs GTest::gtest GTest::gtest_main)
add_dependencies(quillmaker_pages_tests window-probe send-keys quillmaker quillmaker-play)
foreach(dpi IN LISTS gui_resolutions)
    quillmaker_add_windows_gui_test(QuillmakerPages.${dpi}dpi ${dpi}
        $<TARGET_FILE:quillmaker_pages_tests>)
    set_property(TEST QuillmakerPages.${dpi}dpi APPEND PROPERTY ENVIRONMENT
        QM_QUILLMAKER=$<TARGET_FILE:quillmaker> QM_PLAYER=$<TARGET_FILE:quillmaker-play>
        QM_WALK_DIR=${CMAKE_CURRENT_SOURCE_DIR}/windows/walk)
endforeach()

# The installer and the portable zip.
include(${CMAKE_CURRENT_SOURCE_DIR}/WindowsPackages.cmake)
