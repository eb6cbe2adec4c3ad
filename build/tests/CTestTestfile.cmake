# CMake generated Testfile for 
# Source directory: /work/main/tests
# Build directory: /work/main/build/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build/tests/resources_tests[1]_include.cmake")
include("/work/main/build/tests/writer_tests[1]_include.cmake")
include("/work/main/build/tests/os_tests[1]_include.cmake")
include("/work/main/build/tests/shell_tests[1]_include.cmake")
include("/work/main/build/tests/wizard_tests[1]_include.cmake")
include("/work/main/build/tests/scenario_tests[1]_include.cmake")
subdirs("ctl3d")
