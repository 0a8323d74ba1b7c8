#pragma once
#include <QString>
#include <string_view>

namespace tarvix::app {

// The program keeps every text as UTF-8; the controls take QString.
inline QString FromBytes(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tarvix::app
