/*
 * Unpacks the product's archive while reporting to a display. ExtractProductArchive brackets the
 * work with the display's Open and Close, Extract opens the archive and runs it, and
 * ExtractionEvents answers the callbacks: whether to replace a file, how far the archive is, and
 * whether to go on.
 */
#include "setup/product_extraction.h"

#include <algorithm>
#include <array>

#include "platform/host/path.h"
#include "platform/host/scope_guard.h"
#include "platform/install/zip_extraction.h"
#include "shared/files.h"
#include "shared/messages.h"
#include "shared/progress.h"
#include "shared/string_helpers.h"

namespace quorvel {
namespace {

/// The user may have tuned these to the machine.
constexpr std::array kArchiverInformationFiles{"ARJ.PIF", "LHA.PIF", "PKUNZIP.PIF", "PKZIP.PIF"};

// Holds references to the installation and the display, so it must not outlive either.
class ExtractionEvents : public install::ZipEvents {
 public:
  ExtractionEvents(const Installation& installation, ExtractionDisplay& display, std::int64_t file_count)
      : installation_(installation), display_(display), file_count_(file_count) {}

  bool Replace(const std::string& target) override {
    const bool replace = MayReplace(target);
    // A refused entry counts as done, or the gauge would fall short by one for each.
    if (!replace) ++files_done_;
    return replace;
  }

  // The count goes up after the percentage is taken. With four entries and none refused, the calls
  // report 0, 1, 2 and 3 of 4.
  void Extracting() override { display_.SetCompressedFileGauge(PercentDone(files_done_++, file_count_)); }

  bool Status(const install::ZipEntry& entry, std::uint64_t bytes_done) override {
    const auto done = static_cast<std::int64_t>(bytes_done);
    // Capped before the cast, because a larger unsigned size would turn negative.
    const auto total = static_cast<std::int64_t>(std::min<std::uint64_t>(entry.size, INT64_MAX));
    return display_.ShowCurrentFile(entry.name, PercentDone(done, total),
                                    FormatThousands(done) + " of " + FormatThousands(total));
  }

 private:
  bool MayReplace(const std::string& target) const {
    // In capitals, to match both the protected names and the list of PIF files.
    const std::string name = host::UpperCasePath(host::NamePart(target));
    if (installation_.settings.protected_ini_files.contains(name) && IsFile(target)) {
      return !AnsweredNo(" Warning! ",
                         "Overwrite existing " + host::LowerCasePath(target) + " file?  (We recommend No.)");
    }
    // On Windows 95 the listed PIF files are refused without a question and without a check that
    // one exists.
    return !IsWindows95(installation_.windows_version) || std::ranges::count(kArchiverInformationFiles, name) == 0;
  }

  const Installation& installation_;
  ExtractionDisplay& display_;
  std::int64_t file_count_;
  std::int64_t files_done_ = 0;
};

bool Extract(const std::string& archive_file, const Installation& installation, ExtractionDisplay& display) {
  const std::unique_ptr<install::ZipArchive> archive = install::ZipArchive::Open(archive_file);
  // An empty archive ends here as well, so the gauge never divides by a count of 0.
  if (!archive || archive->entries().empty()) {
    ShowMessageBox("Error!",
                   "Unable to determine number of files in ZIP archive.  This can be caused if the files XCDZIP.DLL "
                   "and XCDUNZIP.DLL are not located in your WINDOWS\\SYSTEM sub-directory.");
    return false;
  }
  ExtractionEvents events(installation, display, std::ssize(archive->entries()));
  const install::ZipResult result = ExtractAll(*archive, installation.dest_dir, events);
  if (result != install::ZipResult::kSuccess) ShowMessageBox("Error!", ZipResultText(result));
  return result == install::ZipResult::kSuccess;
}

}  // namespace

bool ExtractProductArchive(const Installation& installation, ExtractionDisplay& display) {
  const std::string archive_file = host::Join(installation.source_dir, installation.product().archive_name);
  bool extracted = false;
  display.Open(archive_file);
  // The guard captures extracted by reference and reads it on leaving the function. It starts as
  // false, so leaving early closes the display with an error.
  const ScopeGuard closer([&] { display.Close(!extracted); });
  extracted = Extract(archive_file, installation, display);
  return extracted;
}

}  // namespace quorvel
