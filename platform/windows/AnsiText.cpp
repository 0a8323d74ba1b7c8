#include "platform/windows/AnsiText.h"

#include <windows.h>

#include "platform/windows/WideText.h"

namespace tarvix::platform::windows {
namespace {

// UTF-16 units of the character at `at`: two for a surrogate pair.
std::size_t CharacterLength(const std::wstring& wide, std::size_t at) {
  const bool pair =
      IS_HIGH_SURROGATE(wide[at]) && at + 1 < wide.size() && IS_LOW_SURROGATE(wide[at + 1]);
  return pair ? 2 : 1;
}

}  // namespace

std::string AnsiFromUtf8(std::string_view utf8, std::size_t maxBytes, unsigned codePage) {
  const std::wstring wide = WideFromUtf8(utf8);
  std::string text;
  // ANSI code pages carry no shift state, so each character converts alone and
  // the text can be cut between any two of them.
  for (std::size_t at = 0; at < wide.size();) {
    const std::size_t units = CharacterLength(wide, at);
    char bytes[8];
    const int length = WideCharToMultiByte(codePage, 0, wide.data() + at, static_cast<int>(units),
                                           bytes, sizeof bytes, nullptr, nullptr);
    if (length <= 0 || text.size() + static_cast<std::size_t>(length) > maxBytes) break;
    text.append(bytes, static_cast<std::size_t>(length));
    at += units;
  }
  return text;
}

}  // namespace tarvix::platform::windows
