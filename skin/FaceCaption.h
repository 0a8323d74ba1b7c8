// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

namespace tarvix::skin {

// The caption that button face `id` (normal or highlighted) shows, as a word: the
// title buttons' symbols are "Close" and "Minimize". Empty for any other id. The
// artwork draws it and a button takes it for its name, so the two cannot differ.
QString FaceCaption(int id);

}  // namespace tarvix::skin
