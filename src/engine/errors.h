#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

/// The engine's error numbers. Besides the named ones, 9500 to 9899 stand for a DOS error code plus 9500.
enum class ErrorNumber : std::int16_t {
  kNone = 0,

  // The fileblock object.
  kTooManyRetries = 8100,
  kRecordModified = 8101,
  kRecordDeleted = 8102,
  kUndoFailed = 8103,
  kOutOfMemory = 8108,

  // Files.
  kFirstDosError = 9500,
  kLastDosError = 9899,
  kInvalidPath = 9900,
  kTooManyOpenFiles = 9901,
  kFileNotFound = 9903,
  kInvalidHandle = 9904,
  kReadError = 10070,
  kWriteError = 10075,
  kDriveNotReady = 10110,
  kAccessNotPossible = 10140,

  // A change failed in save mode and was taken back.
  kAddRecUndone = 10001,
  kDeleteRecUndone = 10002,
  kAddKeyUndone = 10003,
  kDeleteKeyUndone = 10004,

  // Making, opening and closing.
  kNeedsReindexing = 10010,
  kInvalidRecordLength = 10020,
  kInvalidKeyCount = 10050,
  kInvalidKeyLength = 10055,
  kTooManyKeys = 10060,
  kPageSizeIncompatible = 10120,
  kKeyLengthIncompatible = 10121,
  kTooManyItemsPerPage = 10122,
  kNotCorrectlyClosed = 10160,
  kRepairFailed = 10180,
  kNoRepairWhenReadOnly = 10430,
  kNoDialogFileWhenReadOnly = 10440,

  // Records and keys.
  kNoMemoryForSection = 10040,
  kReadOnly = 10065,
  kKeyTooLong = 10125,
  kPutRecordZero = 10130,
  kDeleteInvalidRecord = 10135,
  kInvalidKeyNumber = 10164,
  kConsistencyEndangered = 10170,
  kKeyNotFound = 10200,
  kRecordLocked = 10205,
  kNoKeyAtOrAbove = 10210,
  kKeyToDeleteNotFound = 10220,
  kDuplicateKey = 10230,
  kNoLargerKey = 10250,
  kNoSmallerKey = 10260,
  kKeyAndRefNotFound = 10270,
  kNoUsedRecord = 10275,
  kNoKeyInEmptyIndex = 10280,
  kNoPositionInEmptyIndex = 10285,
  kInvalidPosition = 10420,
  kInvalidScale = 10425,

  // Stations and locks.
  kTooManyStations = 10306,
  kNetworkInitFailed = 10310,
  kCloseBlockedByLock = 10322,
  kLockFailed = 10330,
  kReadLockFailed = 10332,
  kRecordLockFailed = 10335,
  kUnlockFailed = 10340,
  kReleaseFailed = 10341,
  kOpenLockNotReleased = 10342,
  kLockPreventsOpen = 10355,
  kNotExclusivelyUsed = 10360,
  kLockPreventsScan = 10390,
  kLockPreventsTransfer = 10397,
  kMustBeLocked = 10398,
  kLockPreventsOperation = 10399,

  // Restructure and rebuild.
  kDataFileInconsistent = 10215,
  kDataFileNotFound = 10410,
  kSectionTooLong = 10412,
  kBrokenChain = 10415,
  kReorganizationAborted = 10460,
  kDataAndSaveFileExist = 10465,
  kBuildKeyFailed = 10470,
  kConversionFailed = 10475,

  // The engine itself.
  kNoMemoryForPages = 10000,
  kInvalidFileblock = 10445,
  kAlreadyInitialized = 10450,
  kTooFewPageBuffers = 10451,
  kNotInitialized = 10455,
};

/// What a caller can do about an error. Only a conflict is worth another try.
enum class ErrorClass { kNone = 0, kNotFound = 1, kConflict = 2, kSaveModeFailure = 3, kOther = 4 };

/// English is the only language that has texts.
enum class TextLanguage : std::uint8_t { kNone = 0, kEnglish = 2 };

/// Empty for a number without a text, such as those of the fileblock object.
std::string EngineErrorText(ErrorNumber number, TextLanguage language = TextLanguage::kEnglish);

ErrorClass ClassOf(ErrorNumber number);

}  // namespace quorvel
