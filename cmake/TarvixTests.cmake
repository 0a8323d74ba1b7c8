# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# GoogleTest, and how a test program becomes tests of ctest.
include(GoogleTest)

# A cross build has no GoogleTest of its target system installed: it builds Debian's
# sources (/usr/src/googletest, package googletest) with its own compiler.
if(CMAKE_CROSSCOMPILING)
  set(TARVIX_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for a cross build")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(${TARVIX_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()

# Registers the tests of a gtest program. Natively each test case becomes a ctest of
# its own (gtest_discover_tests, with the given options). A cross-built program runs
# through the emulator, where every start costs a second or so: it is one ctest that
# runs all its cases in one process, with the given EXTRA_ARGS, LABELS and ENVIRONMENT. Wine
# keeps the host's QT_* variables from Windows programs and hands them WINEQT_*
# as QT_*, so a QT_ variable of the environment is passed on that way.
function(tarvix_gtest target)
  if(CMAKE_CROSSCOMPILING)
    cmake_parse_arguments(arg "" "TEST_PREFIX;DISCOVERY_TIMEOUT" "PROPERTIES;EXTRA_ARGS" ${ARGN})
    set(name ${arg_TEST_PREFIX}${target})
    add_test(NAME ${name} COMMAND ${target} --gtest_brief=1 ${arg_EXTRA_ARGS})
    cmake_parse_arguments(prop "" "" "ENVIRONMENT;LABELS" ${arg_PROPERTIES})
    list(TRANSFORM prop_ENVIRONMENT REPLACE "^QT_" "WINEQT_")
    if(prop_ENVIRONMENT)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "${prop_ENVIRONMENT}")
    endif()
    if(prop_LABELS)
      set_tests_properties(${name} PROPERTIES LABELS "${prop_LABELS}")
    endif()
  else()
    gtest_discover_tests(${target} ${ARGN})
  endif()
endfunction()

# A widget test program runs on Qt's offscreen platform. A static Qt links only
# the system's own platform plugin by itself, so the offscreen one is asked for.
function(tarvix_offscreen_tests target)
  # The plugin's imported target is seen only where Qt's Gui was looked for.
  find_package(Qt6 REQUIRED COMPONENTS Gui)
  if(NOT QT6_IS_SHARED_LIBS_BUILD)
    qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
  endif()
endfunction()
