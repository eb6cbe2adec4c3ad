# The installer and the portable zip, each test in a fresh Wine prefix of its own (made in the
# build folder, its server ended by that prefix when the test ends). They run on the 96-dpi
# display, where they start quillmaker.exe (and the installer's tests answer the uninstaller),
# taking their turns with the other tests of that display.
get_property(setup GLOBAL PROPERTY quillmaker_windows_setup)
get_property(zip GLOBAL PROPERTY quillmaker_windows_zip)
get_property(installer_script GLOBAL PROPERTY quillmaker_windows_installer_script)
get_property(file_list GLOBAL PROPERTY quillmaker_windows_file_list)
get_property(icon GLOBAL PROPERTY quillmaker_icon_file)
get_property(license GLOBAL PROPERTY quillmaker_windows_license)
set(package_tests ${CMAKE_CURRENT_SOURCE_DIR}/windows/packages)
set(sample_scenario ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/typical-run)

foreach(mode CurrentUser AllUsers)
    add_test(NAME WindowsPackages.Installer${mode}
        COMMAND sh ${gui_tools}/with-display.sh ${CMAKE_BINARY_DIR}/xvfb-96
            bash ${package_tests}/InstallerTest.sh ${QUILLMAKER_WINE} ${QUILLMAKER_WINESERVER}
            ${QUILLMAKER_MAKENSIS} ${installer_script} ${file_list} ${icon}
            ${license} ${setup}
            ${PROJECT_VERSION} ${sample_scenario} $<TARGET_FILE_DIR:window-probe> ${mode}
            ${CMAKE_CURRENT_BINARY_DIR}/installer-${mode})
    set_tests_properties(WindowsPackages.Installer${mode} PROPERTIES FIXTURES_REQUIRED xvfb-96
        RESOURCE_LOCK desktop-96 TIMEOUT 300)
endforeach()

add_test(NAME WindowsPackages.PortableZip
    COMMAND sh ${gui_tools}/with-display.sh ${CMAKE_BINARY_DIR}/xvfb-96
        bash ${package_tests}/PortableZipTest.sh ${QUILLMAKER_WINE} ${QUILLMAKER_WINESERVER}
        ${zip} ${sample_scenario} $<TARGET_FILE:resource-probe> ${PROJECT_VERSION}
        ${CMAKE_OBJDUMP}        ${CMAKE_CURRENT_BINARY_DIR}/portable-zip)
set_tests_properties(WindowsPackages.PortableZip PROPERTIES FIXTURES_REQUIRED xvfb-96
    RESOURCE_LOCK desktop-96 TIMEOUT 300)

# What the programs and CTL3D.DLL show of themselves: read from the zip's copies.
quillmaker_add_windows_tool(resource-probe ResourceProbe.cpp)
target_link_libraries(resource-probe PRIVATE version)
