#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/install/zip_archive.h"

namespace quorvel::install {

/// Called from within ExtractAll.
class ZipEvents {
 public:
  virtual ~ZipEvents() = default;

  /// The entry's file exists. False keeps it, and the entry then gets no further event.
  virtual bool Replace(const std::string& target) = 0;

  /// Once for each entry that is about to be extracted.
  virtual void Extracting() = 0;

  /// Before a file's first byte and after each piece of it. False cancels the extraction.
  virtual bool Status(const ZipEntry& entry, std::uint64_t bytes_done) = 0;
};

/// Extracts every entry into an existing folder, and stops at the first failure.
///
/// Nothing is ever written outside the folder: an archive with a rooted name, a "..", a link, or a name that leads
/// through a link on disk is refused before its first entry. A file takes its name only when it is whole and its
/// checksum is right, so a failure leaves the older file as it was, and a program may be replaced while it runs.
[[nodiscard]] ZipResult ExtractAll(const ZipArchive& archive, std::string_view folder, ZipEvents& events);

}  // namespace quorvel::install
