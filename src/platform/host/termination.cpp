/*
 * Turns the first SIGTERM, SIGHUP or SIGINT into a count on an eventfd, which the signal handler
 * reaches through a global.
 */
#include "platform/host/termination.h"

#include <sys/eventfd.h>

#include <csignal>

#include "platform/host/posix.h"

namespace quorvel::host {
namespace {

volatile std::sig_atomic_t request_counter = -1;

void NoteRequest(int /*signal*/) {
  // The interrupted code may be about to read errno.
  const int interrupted_errno = errno;
  ::eventfd_write(request_counter, 1);
  errno = interrupted_errno;
}

}  // namespace

Result<int> WatchForTermination() {
  const int counter = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (counter < 0) return internal::LastError();
  // Set before a handler is installed, which could otherwise write to descriptor -1.
  request_counter = counter;

  struct sigaction note = {};
  note.sa_handler = NoteRequest;
  // The reset is per signal: after a SIGINT, a first SIGTERM still only adds to the counter.
  note.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    // A signal that whoever started us chose to ignore, as nohup does, stays ignored.
    struct sigaction inherited = {};
    ::sigaction(signal, nullptr, &inherited);
    if (inherited.sa_handler != SIG_IGN) ::sigaction(signal, &note, nullptr);
  }
  return counter;
}

}  // namespace quorvel::host
