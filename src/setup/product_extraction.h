#pragma once

#include <string_view>

#include "setup/installation.h"

namespace quorvel {

/// Shows an extraction's progress.
class ExtractionDisplay {
 public:
  virtual ~ExtractionDisplay() = default;

  virtual void Open(std::string_view archive_file) = 0;

  /// The share of the archive's entries that is done.
  virtual void SetCompressedFileGauge(int percent) = 0;

  /// Also serves the user's input; false once the user has cancelled.
  virtual bool ShowCurrentFile(std::string_view name, int percent, std::string_view bytes) = 0;

  virtual void Close(bool extract_error) = 0;
};

/// Unpacks the product's archive into the destination folder, asking before it replaces a protected settings file.
/// False after a failure or a cancel, of which the user has been told.
[[nodiscard]] bool ExtractProductArchive(const Installation& installation, ExtractionDisplay& display);

}  // namespace quorvel
