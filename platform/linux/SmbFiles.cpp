// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/SmbFiles.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <libsmbclient.h>

#include "platform/PieceWriter.h"

namespace tarvix::platform {
namespace {

// A guest: no workgroup, user or password of ours. The buffers come filled with
// the library's defaults, which would name the logged-on user.
void SupplyGuest(SMBCCTX*, const char*, const char*, char* workgroup, int workgroupSize, char* user,
                 int userSize, char* password, int passwordSize) {
  (void)workgroup;
  (void)workgroupSize;
  // Only user and password are blanked, and the workgroup keeps the library's default. The size
  // checks keep a zero-length buffer from being written.
  if (userSize > 0) user[0] = '\0';
  if (passwordSize > 0) password[0] = '\0';
}

// libsmbclient splits large writes into protocol-sized requests itself; this is
// only how much of a payload one call hands over.
constexpr std::size_t kWritePiece = 1 << 16;

// Holds one open remote file. The context belongs to the SmbFiles that opened it and is freed with
// that object, so this writer must be destroyed first.
class SmbWriter final : public PieceWriter {
 public:
  SmbWriter(SMBCCTX* context, SMBCFILE* file) : context_(context), file_(file) {}
  ~SmbWriter() override { Close(); }

 private:
  // Hands over at most 64 KiB per call and returns the library's result: a 200000-byte span sends
  // 65536 bytes in this call.
  long WriteSome(std::span<const std::uint8_t> bytes) override {
    const std::size_t piece = std::min(bytes.size(), kWritePiece);
    return static_cast<long>(smbc_getFunctionWrite(context_)(context_, file_, bytes.data(), piece));
  }

  // Reports success only when the library's close returns 0.
  bool CloseFile() override { return smbc_getFunctionClose(context_)(context_, file_) == 0; }

  SMBCCTX* context_;
  SMBCFILE* file_;
};

class SmbReader final : public FileReader {
 public:
  SmbReader(SMBCCTX* context, SMBCFILE* file) : context_(context), file_(file) {}
  // The close status is dropped here, so a reader cannot report a failed close.
  ~SmbReader() override { smbc_getFunctionClose(context_)(context_, file_); }

  long Read(std::uint8_t* buffer, std::size_t capacity) override {
    return static_cast<long>(smbc_getFunctionRead(context_)(context_, file_, buffer, capacity));
  }

 private:
  SMBCCTX* context_;
  SMBCFILE* file_;
};

}  // namespace

// Shutting down with 1 closes any files and connections the context still holds.
SmbFiles::~SmbFiles() {
  if (context_) smbc_free_context(context_, 1);
}

SMBCCTX* SmbFiles::Context() {
  // The context is made once. After a success the same context comes back, and after a failure
  // failed_ makes every later call return null without retrying.
  if (context_ || failed_) return context_;
  SMBCCTX* context = smbc_new_context();
  if (context) {
    // Settings go in before smbc_init_context. The credential cache is off, so the logged-on
    // user's Kerberos tickets are not used.
    smbc_setDebug(context, 0);
    smbc_setTimeout(context, timeoutMs_);
    if (port_ != 0) smbc_setPort(context, port_);
    smbc_setFunctionAuthDataWithContext(context, SupplyGuest);
    smbc_setOptionUseCCache(context, false);
    // A context that fails to initialise is freed here and never stored.
    if (smbc_init_context(context) == nullptr) {
      smbc_free_context(context, 1);
      context = nullptr;
    }
  }
  context_ = context;
  failed_ = context == nullptr;
  return context_;
}

std::unique_ptr<FileWriter> SmbFiles::OpenWriter(const UncPath& path, bool exclusive) {
  SMBCCTX* context = Context();
  if (!context) return nullptr;
  // With exclusive set, O_EXCL makes the open fail on an existing file; otherwise O_TRUNC empties
  // it.
  const int flags = O_WRONLY | O_CREAT | (exclusive ? O_EXCL : O_TRUNC);
  SMBCFILE* file = smbc_getFunctionOpen(context)(context, Url(path).c_str(), flags, 0666);
  if (!file) return nullptr;
  return std::make_unique<SmbWriter>(context, file);
}

std::unique_ptr<FileReader> SmbFiles::OpenReader(const UncPath& path) {
  SMBCCTX* context = Context();
  if (!context) return nullptr;
  SMBCFILE* file = smbc_getFunctionOpen(context)(context, Url(path).c_str(), O_RDONLY, 0);
  if (!file) return nullptr;
  return std::make_unique<SmbReader>(context, file);
}

bool SmbFiles::Unlink(const UncPath& path) {
  SMBCCTX* context = Context();
  return context && smbc_getFunctionUnlink(context)(context, Url(path).c_str()) == 0;
}

// The library replaces an existing target itself: when the server refuses the
// rename because the name is taken, it deletes that file and renames again.
bool SmbFiles::Rename(const UncPath& from, const UncPath& to) {
  SMBCCTX* context = Context();
  if (!context) return false;
  // A folder at the target refuses the rename before the library is asked. A missing target, or
  // one whose Stat fails, lets the rename go ahead.
  const auto target = Stat(to);
  if (target && target->folder) return false;
  return smbc_getFunctionRename(context)(context, Url(from).c_str(), context, Url(to).c_str()) == 0;
}

std::optional<FileStatus> SmbFiles::Stat(const UncPath& path) {
  SMBCCTX* context = Context();
  struct stat status {};
  if (!context || smbc_getFunctionStat(context)(context, Url(path).c_str(), &status) != 0)
    return std::nullopt;
  // Only the folder flag and size are kept, with st_size taken as unsigned 64-bit.
  return FileStatus{S_ISDIR(status.st_mode), static_cast<std::uint64_t>(status.st_size)};
}

bool SmbFiles::MakeFolder(const UncPath& path) {
  SMBCCTX* context = Context();
  return context && smbc_getFunctionMkdir(context)(context, Url(path).c_str(), 0777) == 0;
}

bool SmbFiles::RemoveFolder(const UncPath& path) {
  SMBCCTX* context = Context();
  return context && smbc_getFunctionRmdir(context)(context, Url(path).c_str()) == 0;
}

}  // namespace tarvix::platform
