// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/FaceCaption.h"

#include <array>

#include "skin/SkinBitmaps.h"

namespace tarvix::skin {
namespace {

// Both faces of one button carry a single caption, so a button's normal and lit faces cannot
// disagree.
struct Captioned {
  int normal;
  int lit;
  const char* caption;
};

// The search scans in this order and stops at the first match. kFaceSearch gives "Refresh" and
// kFaceWeb gives "Configuration", not their constant names.
constexpr std::array<Captioned, 15> kCaptions{{
    {kFaceClose, kFaceCloseLit, "Close"},
    {kFaceMinimize, kFaceMinimizeLit, "Minimize"},
    {kFaceDownload, kFaceDownloadLit, "Download"},
    {kFaceNext, kFaceNextLit, "Next"},
    {kFaceSearch, kFaceSearchLit, "Refresh"},
    {kFaceWeb, kFaceWebLit, "Configuration"},
    {kFaceLanguage, kFaceLanguageLit, "Language"},
    {kFaceBitTorrent, kFaceBitTorrentLit, "Bit Torrent"},
    {kFaceApply, kFaceApplyLit, "Apply"},
    {kFaceConnect, kFaceConnectLit, "Connect"},
    {kFaceDisconnect, kFaceDisconnectLit, "Disconnect"},
    {kFaceAbout, kFaceAboutLit, "About"},
    {kFaceExit, kFaceExitLit, "Exit"},
    {kFaceCancel, kFaceCancelLit, "Cancel"},
    {kFaceOk, kFaceOkLit, "Ok"},
}};

}  // namespace

QString FaceCaption(int id) {
  for (const Captioned& face : kCaptions) {
    // Either id of a pair matches, so kFaceOkLit yields "Ok" just as kFaceOk does.
    if (id == face.normal || id == face.lit) return QString::fromLatin1(face.caption);
  }
  // Returned for any id in no entry, 0 included.
  return {};
}

}  // namespace tarvix::skin
