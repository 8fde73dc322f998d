#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/bytes.h"
#include "platform/host/file_system.h"
#include "platform/install/zip_result.h"

struct zip;

namespace quorvel::install {

/// What an archive says about one of its entries. None of it has been checked.
struct ZipEntry {
  std::uint64_t index = 0;
  std::string name;
  host::FileKind kind = host::FileKind::kFile;  ///< A link or a device is kOther.
  std::uint64_t size = 0;
  host::Timestamp modified;
  std::optional<unsigned> permissions;  ///< The nine ordinary bits, where the archive keeps any.
};

/// A ZIP archive, held in memory so that it cannot change between the check of its entries and their extraction.
class ZipArchive {
 public:
  /// Takes the next piece of an entry. Any result but kSuccess ends the reading.
  using Sink = std::function<ZipResult(ByteView)>;

  /// Null when the file cannot be read or is no archive.
  static std::unique_ptr<ZipArchive> Open(std::string_view path);

  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;
  ~ZipArchive();

  const std::vector<ZipEntry>& entries() const { return entries_; }

  /// The sink never gets more than the entry's size. What it got is sound only when the result is kSuccess.
  [[nodiscard]] ZipResult Read(const ZipEntry& entry, const Sink& sink) const;

 private:
  explicit ZipArchive(std::string bytes) : bytes_(std::move(bytes)) {}

  bool ReadDirectory();

  std::string bytes_;
  zip* handle_ = nullptr;
  std::vector<ZipEntry> entries_;
};

}  // namespace quorvel::install
