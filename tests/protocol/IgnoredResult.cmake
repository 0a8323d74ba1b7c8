# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A dropped result of a device operation must stop the build: the probe compiles
# with every result used, and fails to with one dropped. GCC does not look at
# results of calls through an interface, so those are checked with clang when
# it is there.
function(expect_refusal compiler drop)
  set(compile ${compiler} -std=c++20 -fsyntax-only -Werror=unused-result -I${SOURCE_DIR} ${PROBE})
  execute_process(COMMAND ${compile} RESULT_VARIABLE used ERROR_VARIABLE usedErrors)
  if(NOT used EQUAL 0)
    message(FATAL_ERROR "${compiler}: the probe does not compile with every result used:\n${usedErrors}")
  endif()
  execute_process(COMMAND ${compile} -D${drop} RESULT_VARIABLE dropped ERROR_VARIABLE errors)
  if(dropped EQUAL 0)
    message(FATAL_ERROR "${compiler}: a dropped result compiled (${drop})")
  endif()
  if(NOT errors MATCHES "unused-result")
    message(FATAL_ERROR "${compiler}: the probe failed for another reason:\n${errors}")
  endif()
  message(STATUS "${compiler} refuses ${drop}:\n${errors}")
endfunction()

expect_refusal(${CXX} TARVIX_DROP_COMMAND)
if(CLANGXX)
  expect_refusal(${CLANGXX} TARVIX_DROP_COMMAND)
  expect_refusal(${CLANGXX} TARVIX_DROP_OPERATION)
endif()
