#include "platform/host/result.h"

namespace quorvel::host {

std::string_view ErrorText(Error error) {
  switch (error) {
    case Error::kNone:
      return "No error.";
    case Error::kFileNotFound:
      return "The file was not found.";
    case Error::kPathNotFound:
      return "The folder was not found.";
    case Error::kTooManyOpenFiles:
      return "Too many files are open.";
    case Error::kAccessDenied:
      return "Access was denied.";
    case Error::kInvalidHandle:
      return "The file is not open.";
    case Error::kNotSameDevice:
      return "The two names are on different drives.";
    case Error::kDriveNotReady:
      return "The drive is not ready.";
    case Error::kSharingViolation:
      return "The file is in use.";
    case Error::kLockViolation:
      return "The file is locked.";
    case Error::kDiskFull:
      return "The disk is full.";
    case Error::kFileExists:
      return "The file already exists.";
    case Error::kGeneralFailure:
      break;
  }
  return "The drive reported an error.";
}

}  // namespace quorvel::host
