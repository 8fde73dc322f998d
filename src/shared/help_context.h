#pragma once

namespace quorvel {

/// The topics of the help file.
enum class HelpContext {
  kNone = 0,  ///< Opens the contents.
  kContents = 1,
  kNewDatabase = 9,
  kBrowse = 16,
  kSort = 17,
  kSearch = 18,
  kPrint = 19,
  kImport = 20,
  kExport = 21,
  kDatabaseOptions = 22,
  kTagging = 24,
  kTabOrder = 25,
  kPreferences = 26,
};

}  // namespace quorvel
