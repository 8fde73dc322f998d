/*
 * Turns an engine error number into an English text and into a class that tells a caller how to
 * react. Both answers follow from the number alone, through constant tables and range tests, so no
 * state is kept and the calls can come in any order. Texts come from one range rule for DOS codes,
 * another for save mode failures, and a table for the rest. The class uses the same save mode test
 * as the text, so the two agree on where that block begins and ends.
 */
#include "engine/errors.h"

#include <algorithm>
#include <string_view>

namespace quorvel {
namespace {

using enum ErrorNumber;

struct NumberedText {
  // A plain int, because the table also holds numbers that ErrorNumber does not name, such as
  // 10030 and 10190.
  int number;
  std::string_view text;
};

// Searched from the top, so of two entries with one number the first would win; otherwise the
// order has no effect. The numbers 9500 to 9899 and 10001 to 10009 are answered by range before
// the search, and an entry for one of them would not be reached.
constexpr NumberedText kTexts[] = {
    {9900, "Invalid path name"},
    {9901, "Too many open files"},
    {9903, "File not found"},
    {9904, "Invalid handle"},
    {9908, "Invalid access code"},
    {10000, "Page buffer is smaller than MaxHeight"},
    {10010, "File defect, that can be corrected by reindexing"},
    {10020, "Record length less than 22 or more than 2147483647 bytes"},
    {10030, "Insufficient memory"},
    {10040, "Insufficient memory"},
    {10050, "Invalid number of keys specified"},
    {10055, "Key too long"},
    {10060, "Too many keys, or file read error"},
    {10065, "Attempt to write to read only Fileblock"},
    {10070, "File read error"},
    {10075, "File write error"},
    {10080, "Fileblock not open"},
    {10090, "Insufficient memory to allocate Fileblock"},
    {10100, "Insufficient memory to allocate Fileblock"},
    {10110, "Drive not ready"},
    {10120, "PageSize incompatible with Fileblock"},
    {10121, "MaxKeyLen too small"},
    {10122, "MaxPageSize too small"},
    {10125, "Key too long"},
    {10130, "Record 0 must not be accessed"},
    {10135, "Record 0 must not be accessed"},
    {10140, "Access not possible, undefined error"},
    {10150, "Insufficient handles for flush of network Fileblock"},
    {10160, "Fileblock not correctly closed"},
    {10164, "Invalid key number"},
    {10170, "Consistency of Fileblock endangered"},
    {10180, "Attempt to repair Fileblock failed"},
    {10190, "Extend handle function requires DOS 3.3 or later"},
    {10191, "Insufficient memory for new file handle table"},
    {10192, "Unable to initialize new file handle table"},
    {10200, "No matching key found"},
    {10205, "Data record is currently locked"},
    {10210, "No key found and no larger keys available"},
    {10215, "Reindex failed, the data file is inconsistent"},
    {10220, "Key to delete was not found"},
    {10230, "Cannot add duplicate key"},
    {10240, "No larger key found"},
    {10245, "No smaller key found"},
    {10250, "No larger key found"},
    {10255, "Sequential access not allowed"},
    {10260, "No smaller key found"},
    {10265, "Sequential access not allowed"},
    {10270, "No matching key and record number found"},
    {10275, "No matching reference found"},
    {10280, "Index empty"},
    {10285, "Index empty"},
    {10306, "Too many Fileblock accesses"},
    {10310, "Network initialization error"},
    {10315, "Network exit error"},
    {10322, "Close of Fileblock not possible because of a non-removeable lock"},
    {10323, "Close of Fileblock not possible because of a non-removeable lock"},
    {10330, "Fileblock lock attempt failed"},
    {10332, "Fileblock readlock attempt failed"},
    {10335, "Record lock attempt failed"},
    {10337, "Record lock attempt failed because of insufficient memory"},
    {10340, "Fileblock unlock attempt failed"},
    {10341, "Fileblock unlock attempt failed"},
    {10342, "Fileblock unlock attempt failed"},
    {10345, "Record unlock attempt failed"},
    {10355, "A lock prevents the operation"},
    {10356, "Insufficient memory to allocate Fileblock"},
    {10360, "No repair during open, because theFileblock is not exclusively used"},
    {10390, "A lock prevents the operation"},
    {10397, "A lock prevents the operation"},
    {10398, "Fileblock must be locked"},
    {10399, "A lock prevents the operation"},
    {10410, "Data file not found"},
    {10411, "Insufficient heap space for work buffers"},
    {10412, "Record section length exceeds 64K"},
    {10415, "Too much records"},
    {10420, "Relative position or scale invalid"},
    {10425, "Relative position or scale invalid"},
    {10430, "No repair in read only mode"},
    {10435, "Tree page greater than 16k"},
    {10440, "No creating of dialog file in read only mode"},
    {10445, "Invalid Fileblock"},
    {10446, "Recursive call of the storage engine"},
    {10450, "Initialization already done"},
    {10455, "Initialization not yet done"},
    {10460, "Reorganization aborted"},
    {10465, "Data and save file exist simultaneously"},
    {10470, "Error while building a key"},
    {10475, "Error while restructing the data record"},
    {10480, "Fileblock cannot be opened in net mode"},
};

// Membership is by exact number, not by range: 10397 and 10399 are in, while kMustBeLocked (10398)
// between them is not and ends as kOther.
constexpr ErrorNumber kConflicts[] = {
    kInvalidPath,        kReadOnly,         kDriveNotReady,        kTooManyStations,
    kLockFailed,         kReadLockFailed,   kRecordLockFailed,     kLockPreventsOpen,
    kNotExclusivelyUsed, kLockPreventsScan, kLockPreventsTransfer, kLockPreventsOperation,
};

// Covers 10001 to 10009, so a number without a name, such as 10007, counts too. Both ends matter:
// 10000 and 10010 have texts of their own in the table.
constexpr bool IsSaveModeFailure(ErrorNumber number) { return number >= kAddRecUndone && number < kNeedsReindexing; }

constexpr bool IsNotFound(ErrorNumber number) {
  // Closes the block of the 10200s, which has no named last member. kDuplicateKey (10230) lies
  // inside it, and so WasRefused in changes.cpp takes that error for a refusal and not for a disk
  // failure.
  constexpr ErrorNumber kLastNotFound{10299};
  return (number >= kKeyNotFound && number <= kLastNotFound) || number == kFileNotFound || number == kDataFileNotFound;
}

}  // namespace

std::string EngineErrorText(ErrorNumber number, TextLanguage language) {
  if (language != TextLanguage::kEnglish) return {};
  if (number >= kFirstDosError && number <= kLastDosError) {
    // The DOS code is the distance from 9500, so 9505 gives "DOS error code <5>".
    return "DOS error code <" + std::to_string(static_cast<int>(number) - static_cast<int>(kFirstDosError)) + ">";
  }
  if (IsSaveModeFailure(number)) return "Serious I/O error occurred while in save mode";
  const auto* const entry = std::ranges::find(kTexts, static_cast<int>(number), &NumberedText::number);
  // The end of the table means that no entry fits, as for kNone or 8101. It has to be ruled out
  // before the entry is read, since it points past the last element.
  return entry == std::end(kTexts) ? std::string() : std::string(entry->text);
}

// The first test that fits decides. The groups do not overlap, but a number from 10200 to 10299
// that was added to kConflicts would still come out as kNotFound. What passes every test, such as
// 9505, is kOther.
ErrorClass ClassOf(ErrorNumber number) {
  if (number == kNone) return ErrorClass::kNone;
  if (IsNotFound(number)) return ErrorClass::kNotFound;
  if (std::ranges::count(kConflicts, number) > 0) return ErrorClass::kConflict;
  return IsSaveModeFailure(number) ? ErrorClass::kSaveModeFailure : ErrorClass::kOther;
}

}  // namespace quorvel
