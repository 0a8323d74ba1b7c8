#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvix::platform::windows {

// UTF-8 text in the single- or double-byte code page `codePage` (CP_ACP is the
// system's ANSI code page), at most `maxBytes` bytes and never half a
// character: a double-byte character that does not fit is left out whole.
// Characters the code page lacks become what the system puts for them (a
// close letter or "?").
std::string AnsiFromUtf8(std::string_view utf8, std::size_t maxBytes, unsigned codePage);

}  // namespace tarvix::platform::windows
