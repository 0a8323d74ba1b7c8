// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/LinuxFileService.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "platform/PieceWriter.h"
#include "platform/linux/FilePathMapping.h"
#include "platform/linux/SmbFiles.h"

namespace tarvix::platform {
namespace {

namespace fs = std::filesystem;

// Owns the descriptor; the destructor calls Close so that a writer dropped without closing still
// releases it.
class LocalWriter final : public PieceWriter {
 public:
  explicit LocalWriter(int fd) : fd_(fd) {}
  ~LocalWriter() override { Close(); }

 private:
  long WriteSome(std::span<const std::uint8_t> bytes) override {
    ssize_t written;
    // A write interrupted by a signal is retried; any other error returns -1.
    do written = ::write(fd_, bytes.data(), bytes.size());
    while (written < 0 && errno == EINTR);
    return static_cast<long>(written);
  }

  bool CloseFile() override { return ::close(fd_) == 0; }

  int fd_;
};

class LocalReader final : public FileReader {
 public:
  explicit LocalReader(int fd) : fd_(fd) {}
  // Owns the descriptor and closes it when destroyed.
  ~LocalReader() override { ::close(fd_); }

  long Read(std::uint8_t* buffer, std::size_t capacity) override {
    ssize_t got;
    // A read interrupted by a signal is retried; any other error returns -1, as FileReader
    // requires.
    do got = ::read(fd_, buffer, capacity);
    while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
  }

 private:
  int fd_;
};

// Each of these returns null when the variant holds the other kind of path.
const fs::path* AsLocal(const MappedPath& path) { return std::get_if<fs::path>(&path); }
const UncPath* AsNetwork(const MappedPath& path) { return std::get_if<UncPath>(&path); }

// Copies move 64 KiB per read.
constexpr std::size_t kCopyBuffer = 1 << 16;

// The local drive always exists on Windows; here its folder is made on first use.
std::optional<MappedPath> Resolve(const std::string& path, const fs::path& root) {
  // The root folder is made only for local mappings. Its error is ignored; a later open then fails
  // on its own.
  std::optional<MappedPath> mapped = MapPath(path, root);
  if (mapped && AsLocal(*mapped)) {
    std::error_code ignored;
    fs::create_directories(root, ignored);
  }
  return mapped;
}

std::unique_ptr<FileWriter> OpenLocalWriter(const fs::path& path, bool exclusive) {
  // In exclusive mode O_EXCL fails on an existing file; otherwise an existing file is truncated.
  // The mode 0666 is narrowed by the umask.
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (exclusive ? O_EXCL : O_TRUNC);
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) return nullptr;
  return std::make_unique<LocalWriter>(fd);
}

std::unique_ptr<FileReader> OpenLocalReader(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat status {};
  // A folder opens for reading too, but holds no contents to copy.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<LocalReader>(fd);
}

// Success rests on the final Close, so a failure to flush on close counts as a failed copy. A read
// error returns before any close.
bool Pump(FileReader& reader, FileWriter& writer) {
  std::vector<std::uint8_t> buffer(kCopyBuffer);
  for (;;) {
    const long got = reader.Read(buffer.data(), buffer.size());
    if (got < 0) return false;
    if (got == 0) return writer.Close();
    if (!writer.Write({buffer.data(), static_cast<std::size_t>(got)})) return false;
  }
}

}  // namespace

LinuxFileService::LinuxFileService() : LinuxFileService(Options{}) {}

LinuxFileService::LinuxFileService(Options options)
    : options_(std::move(options)),
      smb_(std::make_unique<SmbFiles>(options_.smbPort, options_.smbTimeoutMs)) {
  // An empty root is replaced after smb_ is built; only Resolve and MapPath use the root.
  if (options_.localRoot.empty()) options_.localRoot = DefaultLocalRoot();
}

LinuxFileService::~LinuxFileService() = default;

std::unique_ptr<FileWriter> LinuxFileService::Create(const std::string& path) {
  const auto mapped = Resolve(path, options_.localRoot);
  if (!mapped) return nullptr;
  if (const fs::path* local = AsLocal(*mapped)) return OpenLocalWriter(*local, false);
  return smb_->OpenWriter(*AsNetwork(*mapped), false);
}

bool LinuxFileService::Delete(const std::string& path) {
  const auto mapped = Resolve(path, options_.localRoot);
  if (!mapped) return false;
  // unlink refuses folders by itself, so no extra check is needed locally.
  if (const fs::path* local = AsLocal(*mapped)) return ::unlink(local->c_str()) == 0;
  // A server may take an unlink of an empty folder as its removal; a file
  // deletion must never remove a folder.
  const auto status = smb_->Stat(*AsNetwork(*mapped));
  // If the status cannot be read, nothing is deleted.
  return status && !status->folder && smb_->Unlink(*AsNetwork(*mapped));
}

std::optional<FileStatus> LinuxFileService::Stat(const std::string& path) {
  const auto mapped = Resolve(path, options_.localRoot);
  if (!mapped) return std::nullopt;
  if (const UncPath* network = AsNetwork(*mapped)) return smb_->Stat(*network);
  struct stat status {};
  if (::stat(AsLocal(*mapped)->c_str(), &status) != 0) return std::nullopt;
  // For a folder, the size is whatever stat reports for it.
  return FileStatus{S_ISDIR(status.st_mode), static_cast<std::uint64_t>(status.st_size)};
}

bool LinuxFileService::CopyNoOverwrite(const std::string& from, const std::string& to) {
  const auto source = Resolve(from, options_.localRoot);
  const auto target = Resolve(to, options_.localRoot);
  if (!source || !target) return false;
  // The source is opened before the target, so a missing source leaves no empty target behind.
  std::unique_ptr<FileReader> reader =
      AsLocal(*source) ? OpenLocalReader(*AsLocal(*source)) : smb_->OpenReader(*AsNetwork(*source));
  if (!reader) return false;
  std::unique_ptr<FileWriter> writer = AsLocal(*target)
                                           ? OpenLocalWriter(*AsLocal(*target), true)
                                           : smb_->OpenWriter(*AsNetwork(*target), true);
  if (!writer) return false;
  if (Pump(*reader, *writer)) return true;
  // Half a file would pass for a copy with the next existence test.
  writer.reset();
  Delete(to);
  return false;
}

bool LinuxFileService::Rename(const std::string& from, const std::string& to) {
  const auto source = Resolve(from, options_.localRoot);
  const auto target = Resolve(to, options_.localRoot);
  if (!source || !target) return false;
  const fs::path* localSource = AsLocal(*source);
  const fs::path* localTarget = AsLocal(*target);
  if (localSource && localTarget) return ::rename(localSource->c_str(), localTarget->c_str()) == 0;
  // A local path and a network path are never renamed into each other; this returns false.
  if (localSource || localTarget) return false;  // a rename does not cross to another volume
  return smb_->Rename(*AsNetwork(*source), *AsNetwork(*target));
}

bool LinuxFileService::MakeFolder(const std::string& path) {
  const auto mapped = Resolve(path, options_.localRoot);
  if (!mapped) return false;
  // No parents are made, and the mode 0777 is narrowed by the umask.
  if (const fs::path* local = AsLocal(*mapped)) return ::mkdir(local->c_str(), 0777) == 0;
  return smb_->MakeFolder(*AsNetwork(*mapped));
}

bool LinuxFileService::RemoveFolder(const std::string& path) {
  const auto mapped = Resolve(path, options_.localRoot);
  if (!mapped) return false;
  if (const fs::path* local = AsLocal(*mapped)) return ::rmdir(local->c_str()) == 0;
  return smb_->RemoveFolder(*AsNetwork(*mapped));
}

std::string LinuxFileService::SystemPath(const std::string& path) const {
  // MapPath rather than Resolve, so this const query never creates the root folder. An unmappable
  // path gives an empty string.
  const auto mapped = MapPath(path, options_.localRoot);
  if (!mapped) return {};
  if (const fs::path* local = AsLocal(*mapped)) return local->string();
  return smb_->Url(*AsNetwork(*mapped));
}

}  // namespace tarvix::platform
