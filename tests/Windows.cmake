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
add_test(NAME Wine.EndServer
    COMMAND sh -c "'${QUILLMAKER_WINESERVER}' -k; '${QUILLMAKER_WINESERVER}' -w")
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
quillmaker_add_windows_tests(os_tests PathRulesTest.cpp TextRulesTest.cpp Win32OsTest.cpp
    support/TestFiles.cpp)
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
# The tests that fill it take turns.
function(quillmaker_use_small_disk test)
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED "wine;small-disk"
        RESOURCE_LOCK small-disk ENVIRONMENT "${wine_environment};QM_SMALL_DISK=${small_disk_on_z}")
endfunction()
quillmaker_use_small_disk(os_tests)
quillmaker_add_windows_tests(shell_tests ArrowKeysTest.cpp DataExchangeTest.cpp EditLimitTest.cpp
    ScriptTest.cpp)
quillmaker_add_windows_tests(wizard_tests NavigationTest.cpp DriverTest.cpp WizardAppTest.cpp)

# The scenarios, played by the Windows player.
quillmaker_add_scenario_tests(support/WindowsPlayerProcess.cpp quillmaker-win32
    PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT "${wine_environment}")

# The Windows player's standard input and output, and what it says of the dialogs.
quillmaker_add_windows_tests(windows_player_tests WindowsPlayerTest.cpp
    support/WindowsPlayerProcess.cpp support/TestFiles.cpp)
target_link_libraries(windows_player_tests PRIVATE quillmaker-player)
target_compile_definitions(windows_player_tests PRIVATE
    QUILLMAKER_SCENARIO_DIR="${CMAKE_CURRENT_SOURCE_DIR}/scenarios"
    QUILLMAKER_PLAYER="$<TARGET_FILE:quillmaker-play>")
add_dependencies(windows_player_tests quillmaker-play)
quillmaker_use_small_disk(windows_player_tests)

# Ctrl+C typed in the Windows player's console, which Wine gives it under a pseudo-terminal.
add_test(NAME Windows.ConsoleInterruption
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/ConsoleInterruption.sh ${QUILLMAKER_WINE}
        $<TARGET_FILE:quillmaker-play> ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/typical-run
        ${CMAKE_CURRENT_BINARY_DIR}/console-interruption)
set_tests_properties(Windows.ConsoleInterruption PROPERTIES FIXTURES_REQUIRED wine
    ENVIRONMENT "${wine_environment}" TIMEOUT 120)
