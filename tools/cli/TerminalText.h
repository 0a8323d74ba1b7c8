// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>
#include <string_view>

namespace tarvix::cli {

// Text that a device wrote (its name, a volume, an address), made safe for
// the tool's text output: a tab or a newline cannot break a field or a line,
// and an escape sequence cannot reach the terminal.
//   - a backslash is doubled, so that a script can undo the escaping;
//   - tab, newline and carriage return become \t, \n and \r; the other C0
//     controls and DEL become \xHH (ESC is \x1b);
//   - the C1 controls, where the bytes are valid UTF-8 for them, become \u0080
//     to \u009f;
//   - bytes that are not valid UTF-8 become \xHH, each byte on its own;
//   - everything else, CJK among it, stays as it is.
// The JSON output needs none of this: JsonString writes the text exactly.
std::string TerminalText(std::string_view text);

// The same for a sentence of the program's own that quotes device text (a
// doctor's hint), which a person reads rather than a script: its backslashes
// (a Windows path, say) stay single.
std::string TerminalProse(std::string_view text);

}  // namespace tarvix::cli
