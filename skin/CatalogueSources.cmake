# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the skin's artwork generators (res/) build on besides the bitmap
# catalogue, which is a header (SkinBitmaps.h): the fonts, the faces'
# captions and the main window's sections. The program's build and the build machine's own build of the
# generators (res/host/) both list them from here.
set(TARVIX_SKIN_CATALOGUE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FaceCaption.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkinFonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowSections.cpp
)
