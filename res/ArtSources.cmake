# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The artwork's drawing: the sources of the skin generator and the icon
# generator besides their mains. The program's build and the build machine's
# own build of the generators (res/host/) both list them from here. They draw
# what the skin's catalogue lists (skin/CatalogueSources.cmake).
set(TARVIX_ART_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/IcoFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IconArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkinArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkinArtBackgrounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkinArtFaces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkinArtListParts.cpp
)
