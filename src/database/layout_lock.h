#pragma once

#include <memory>

namespace quorvel {

class TDatabaseFile;

/// The right to change the layout of an open database. While it exists no other station can open that database.
class LayoutLock {
 public:
  /// Nothing, and a message, when another station has the database open or has locked its layout.
  /// The database object must outlive the lock; its files may be closed by then.
  static std::unique_ptr<LayoutLock> Take(TDatabaseFile& database);

  LayoutLock(const LayoutLock&) = delete;
  LayoutLock& operator=(const LayoutLock&) = delete;
  ~LayoutLock();

 private:
  explicit LayoutLock(TDatabaseFile& database) : database_(database) {}

  TDatabaseFile& database_;
};

}  // namespace quorvel
