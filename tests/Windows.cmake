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
add_test(NAME Wine.EndServer COMMAND ${QUILLMAKER_WINESERVER} -k)
set_tests_properties(Wine.StartPrefix PROPERTIES FIXTURES_SETUP wine
    ENVIRONMENT "${wine_environment}")
set_tests_properties(Wine.EndServer PROPERTIES FIXTURES_CLEANUP wine
    ENVIRONMENT "${wine_environment}")

# One test program for each part of the program, run whole as one test under Wine.
function(quillmaker_add_windows_tests name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE quillmaker-core quillmaker-script GTest::gtest
        GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine
        ENVIRONMENT "${wine_environment}")
endfunction()

quillmaker_add_windows_tests(resources_tests ResourcesTest.cpp)
quillmaker_add_windows_tests(writer_tests WriterTest.cpp ImagePlacementTest.cpp)
quillmaker_add_windows_tests(os_tests PathRulesTest.cpp TextRulesTest.cpp Win32OsTest.cpp)
# A small disk for the full-disk test: a tmpfs of 64 KiB, which only root may mount, and only
# where the system lets it; elsewhere that test is skipped. The test reaches it through Wine's Z: drive, the host's root.
set(small_disk ${CMAKE_BINARY_DIR}/small-disk)
add_test(NAME Windows.MountSmallDisk
    COMMAND sh -c "mkdir -p '${small_disk}' && { [ $(id -u) -ne 0 ] || mountpoint -q '${small_disk}' || mount -t tmpfs -o size=64k quillmaker-small-disk '${small_disk}' || echo 'no small disk: the full-disk test is skipped'; }")
add_test(NAME Windows.UnmountSmallDisk
    COMMAND sh -c "! mountpoint -q '${small_disk}' || umount '${small_disk}'")
set_tests_properties(Windows.MountSmallDisk PROPERTIES FIXTURES_SETUP small-disk)
set_tests_properties(Windows.UnmountSmallDisk PROPERTIES FIXTURES_CLEANUP small-disk)
string(REPLACE "/" "\\" small_disk_on_z "Z:${small_disk}")
set_tests_properties(os_tests PROPERTIES FIXTURES_REQUIRED "wine;small-disk"
    ENVIRONMENT "${wine_environment};QM_SMALL_DISK=${small_disk_on_z}")
quillmaker_add_windows_tests(shell_tests ArrowKeysTest.cpp DataExchangeTest.cpp EditLimitTest.cpp
    ScriptTest.cpp)
quillmaker_add_windows_tests(wizard_tests NavigationTest.cpp DriverTest.cpp WizardAppTest.cpp)

# The scenarios, played by the Windows player. Those on emulated drives play here as they do on
# Linux; the others are written for POSIX paths. The ones named windows-* are the Windows twins
# of those that meet POSIX's special files and faults.
add_executable(scenario_tests ScenarioTest.cpp support/WindowsPlayerProcess.cpp
    support/TestFiles.cpp)
target_link_libraries(scenario_tests PRIVATE quillmaker-win32 GTest::gtest GTest::gtest_main)
target_include_directories(scenario_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(scenario_tests PRIVATE
    QUILLMAKER_SCENARIO_DIR="${CMAKE_CURRENT_SOURCE_DIR}/scenarios"
    QUILLMAKER_PLAYER="$<TARGET_FILE:quillmaker-play>")
add_dependencies(scenario_tests quillmaker-play)
file(GLOB scenario_args CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/*/args)
foreach(args IN LISTS scenario_args)
    file(READ ${args} options)
    if(NOT options MATCHES "--drive")
        continue()
    endif()
    get_filename_component(scenario_dir ${args} DIRECTORY)
    get_filename_component(scenario ${scenario_dir} NAME)
    string(REGEX REPLACE "[^A-Za-z0-9]" "_" test_name ${scenario})
    add_test(NAME Scenario.${scenario}
        COMMAND scenario_tests --gtest_filter=Scenarios/Scenario.PlaysAsExpected/${test_name}_on_*)
    set_tests_properties(Scenario.${scenario} PROPERTIES FIXTURES_REQUIRED wine
        ENVIRONMENT "${wine_environment}")
endforeach()

# The Windows player's standard input and output, and what it says of the dialogs.
quillmaker_add_windows_tests(windows_player_tests WindowsPlayerTest.cpp
    support/WindowsPlayerProcess.cpp support/TestFiles.cpp)
target_link_libraries(windows_player_tests PRIVATE quillmaker-player)
target_compile_definitions(windows_player_tests PRIVATE
    QUILLMAKER_SCENARIO_DIR="${CMAKE_CURRENT_SOURCE_DIR}/scenarios"
    QUILLMAKER_PLAYER="$<TARGET_FILE:quillmaker-play>")
add_dependencies(windows_player_tests quillmaker-play)

# The Windows dialogs: the templates in the system's binary form.
quillmaker_add_windows_tests(win32_template_tests Win32DialogTemplateTest.cpp)
target_link_libraries(win32_template_tests PRIVATE quillmaker-win32-gui)

# The Windows dialogs on screen: on an Xvfb of the test's own, in a Wine prefix of its own,
# whose server and desktop belong to that display (the shared prefix's have none).
add_executable(win32_dialog_tests Win32DialogWindowTest.cpp)
target_link_libraries(win32_dialog_tests PRIVATE quillmaker-core quillmaker-win32-gui GTest::gtest
    GTest::gtest_main)
target_include_directories(win32_dialog_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
quillmaker_embed_pictures(win32_dialog_tests)
add_test(NAME win32_dialog_tests COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/OnXvfb.sh
    ${QUILLMAKER_WINE} $<TARGET_FILE:win32_dialog_tests> --gtest_filter=-*Interrupted*)
# A request to end the run stays for the process's life: that test has a process of its own.
add_test(NAME win32_dialog_interruption_tests COMMAND
    ${CMAKE_CURRENT_SOURCE_DIR}/support/OnXvfb.sh ${QUILLMAKER_WINE}
    $<TARGET_FILE:win32_dialog_tests> --gtest_filter=*Interrupted*)
set(gui_wine_environment
    "WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix-gui;WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=;WINESERVER=${QUILLMAKER_WINESERVER}")
# One X server at a time for that prefix.
set_tests_properties(win32_dialog_tests win32_dialog_interruption_tests PROPERTIES
    ENVIRONMENT "${gui_wine_environment}" RESOURCE_LOCK wine-prefix-gui)

# quillmaker.exe itself, walked with real keys.
add_test(NAME Windows.QuillmakerWalk COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/OnXvfb.sh
    ${CMAKE_CURRENT_SOURCE_DIR}/support/QuillmakerWalk.sh ${QUILLMAKER_WINE}
    $<TARGET_FILE:quillmaker>)
set_tests_properties(Windows.QuillmakerWalk PROPERTIES ENVIRONMENT "${gui_wine_environment}"
    RESOURCE_LOCK wine-prefix-gui)
