# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The resources every Windows program of the project carries: a version
# resource with the project's version and product name, a manifest, and for the
# window its icon, drawn by the icon generator at the sizes Windows shows.
#   tarvix_program_resources(TARGET DESCRIPTION [ICON])
set(TARVIX_PROGRAM_RESOURCES_DIR ${CMAKE_CURRENT_LIST_DIR})

function(tarvix_program_resources target description)
  cmake_parse_arguments(arg "ICON" "" "" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
  set(TARVIX_RC_NAME ${target})
  set(TARVIX_RC_DESCRIPTION ${description})
  set(TARVIX_RC_MANIFEST ${out}/${target}.manifest)
  string(REPLACE "." "," TARVIX_RC_VERSION_COMMAS ${PROJECT_VERSION})
  set(TARVIX_RC_ICON_LINE "")
  set(depends ${TARVIX_RC_MANIFEST})
  if(arg_ICON)
    set(icon ${out}/${target}.ico)
    set(TARVIX_RC_ICON_LINE "1 ICON \"${icon}\"")
    add_custom_command(OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${TARVIX_MAKE_ICON} ${icon}
      DEPENDS tarvix_art_makers ${TARVIX_MAKE_ICON}
      COMMENT "Drawing the icon of ${target}" VERBATIM)
    list(APPEND depends ${icon})
  endif()
  configure_file(${TARVIX_PROGRAM_RESOURCES_DIR}/program.manifest.in ${TARVIX_RC_MANIFEST} @ONLY)
  configure_file(${TARVIX_PROGRAM_RESOURCES_DIR}/program.rc.in ${out}/${target}.rc @ONLY)
  set_source_files_properties(${out}/${target}.rc PROPERTIES OBJECT_DEPENDS "${depends}")
  target_sources(${target} PRIVATE ${out}/${target}.rc)
endfunction()
