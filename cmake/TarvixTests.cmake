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
# runs all its cases in one process.
function(tarvix_gtest target)
  if(CMAKE_CROSSCOMPILING)
    cmake_parse_arguments(arg "" "TEST_PREFIX" "" ${ARGN})
    add_test(NAME ${arg_TEST_PREFIX}${target} COMMAND ${target} --gtest_brief=1)
  else()
    gtest_discover_tests(${target} ${ARGN})
  endif()
endfunction()
