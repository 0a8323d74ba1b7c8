// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <span>

#include "platform/FileService.h"

namespace tarvix::platform {

// A writer over one of the system's open files: it hands the bytes over in as
// many calls as the system takes, and the first failure sticks, so a file
// that missed a piece never closes as complete. A backend supplies the two
// system calls; its destructor calls Close(), which a base destructor cannot.
class PieceWriter : public FileWriter {
 public:
  bool Write(std::span<const std::uint8_t> bytes) final {
    while (ok_ && !bytes.empty()) {
      const long written = WriteSome(bytes);
      if (written <= 0)
        ok_ = false;
      else
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return ok_;
  }

  bool Close() final {
    if (!open_) return ok_;
    open_ = false;
    if (!CloseFile()) ok_ = false;
    return ok_;
  }

 protected:
  // Writes the start of `bytes`: how many bytes went, 0 or less on a failure.
  virtual long WriteSome(std::span<const std::uint8_t> bytes) = 0;
  // Closes the file; false when the system reports a failure.
  virtual bool CloseFile() = 0;

 private:
  bool open_ = true;
  bool ok_ = true;
};

}  // namespace tarvix::platform
