#include "platform/host/posix.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/host/path.h"

namespace quorvel::host::internal {

Error LastError() {
  switch (errno) {
    case ENOENT:
      return Error::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return Error::kPathNotFound;
    case EMFILE:
    case ENFILE:
      return Error::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENOTEMPTY:
      return Error::kAccessDenied;
    case EBADF:
      return Error::kInvalidHandle;
    case EXDEV:
      return Error::kNotSameDevice;
    case ENOMEDIUM:
    case ENODEV:
    case ESTALE:
    case EHOSTDOWN:
    case ENOTCONN:
      return Error::kDriveNotReady;
    case EBUSY:
    case ETXTBSY:
      return Error::kSharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Error::kDiskFull;
    case EEXIST:
      return Error::kFileExists;
    default:
      return Error::kGeneralFailure;
  }
}

Error LastError(const std::string& path) {
  const Error error = LastError();
  if (error != Error::kFileNotFound) return error;
  const std::string folder = FolderPart(path);
  return folder.empty() || ::access(folder.c_str(), F_OK) == 0 ? Error::kFileNotFound : Error::kPathNotFound;
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    Close();
    number_ = std::exchange(other.number_, -1);
  }
  return *this;
}

Result<Descriptor> Descriptor::Open(const std::string& path, int flags, mode_t permissions) {
  const int number =
      RetryInterrupted([&] { return ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, permissions); });
  if (number < 0) return LastError(path);
  return Descriptor(number);
}

Error Descriptor::Close() { return is_open() ? Check(::close(std::exchange(number_, -1))) : Error::kInvalidHandle; }

}  // namespace quorvel::host::internal
