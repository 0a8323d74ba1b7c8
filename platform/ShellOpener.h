// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tarvix::platform {

// The program that opens an address or a document with the desktop's default
// handler when it is named on a command line: the "explorer" of the classic
// command lines. Each system's folder defines it; the build compiles the one of
// the system it is for.
const char* ShellOpener();

}  // namespace tarvix::platform
