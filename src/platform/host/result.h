#pragma once

#include <cassert>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace quorvel::host {

/// Why a call to the host failed. The numbers are the DOS error codes, which the storage engine reports.
enum class Error : std::uint8_t {
  kNone = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kNotSameDevice = 17,
  kDriveNotReady = 21,
  kGeneralFailure = 31,
  kSharingViolation = 32,
  kLockViolation = 33,
  kDiskFull = 39,
  kFileExists = 80,
};

/// The reason as a sentence for the user, such as "The disk is full."
std::string_view ErrorText(Error error);

/// The outcome of a call that yields no value; true when it succeeded.
class [[nodiscard]] Status {
 public:
  constexpr Status(Error error = Error::kNone) : error_(error) {}

  constexpr explicit operator bool() const { return error_ == Error::kNone; }
  constexpr Error error() const { return error_; }

 private:
  Error error_;
};

/// A value, or the reason why there is none.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Error error) : error_(error) { assert(error != Error::kNone); }

  explicit operator bool() const { return value_.has_value(); }
  Error error() const { return error_; }

  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

 private:
  std::optional<T> value_;
  Error error_ = Error::kNone;
};

}  // namespace quorvel::host
