#pragma once

#include <memory>

#include "shared/lock_file.h"

namespace quorvel {

class TDatabaseFile;

/// The right to change the layout of an open database. While it exists no other station can open that database; should
/// this station be stopped, the next station to open the database removes its marker.
class LayoutLock {
 public:
  /// Nothing, and a message, when another station has the database open or has locked its layout.
  static std::unique_ptr<LayoutLock> Take(TDatabaseFile& database);

  LayoutLock(const LayoutLock&) = delete;
  LayoutLock& operator=(const LayoutLock&) = delete;
  ~LayoutLock();

 private:
  explicit LayoutLock(LockFile marker) : marker_(std::move(marker)) {}

  LockFile marker_;
};

}  // namespace quorvel
