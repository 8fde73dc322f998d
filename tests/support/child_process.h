#pragma once

#include <sys/types.h>

#include <functional>

namespace quorvel::test {

/// One end of the line between a test and its child, over which each tells the other to go on.
class Channel {
 public:
  explicit Channel(int socket = -1) : socket_(socket) {}

  void Send(int value = 0) const;

  /// Waits for the other side's Send; -1 when that side has ended.
  int Receive() const;

  /// Whether a Receive would return at once.
  bool HasMessage() const;

 protected:
  int socket_;
};

/// A real second process, forked from the test: another station.
///
/// The child starts with a copy of the test's memory but none of its open files, so objects that the test has open
/// must not be used in it. Test assertions work in the child and make it end with status 1.
class ChildProcess : public Channel {
 public:
  static constexpr int kKilled = -9;

  explicit ChildProcess(const std::function<void(Channel& parent)>& body);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// Kills a child that is still running.
  ~ChildProcess();

  /// The exit status, or the negated number of the signal that ended the child.
  int Wait();

  /// Kills the child at once and waits until it is gone.
  void Kill();

 private:
  pid_t pid_ = -1;
  int status_ = 0;
};

}  // namespace quorvel::test
