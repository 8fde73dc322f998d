/*
 * Forks a second process from a test and joins the two by a socket pair that carries whole ints.
 * The constructor returns only after the child has dropped the inherited descriptors and sent a
 * first message. The child runs the body and exits by itself, never returning into the test; the
 * parent collects its status once and keeps it.
 */
#include "support/child_process.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace quorvel::test {
namespace {

constexpr int kChildSocket = 3;

[[noreturn]] void RunChild(int socket, const std::function<void(Channel&)>& body) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // An inherited descriptor would keep the parent's locks alive.
  ::dup2(socket, kChildSocket);
  ::closefrom(kChildSocket + 1);
  Channel parent(kChildSocket);
  parent.Send();
  try {
    body(parent);
  } catch (const std::exception& error) {
    ADD_FAILURE() << "the child threw: " << error.what();
  }
  std::fflush(nullptr);
  ::_exit(::testing::Test::HasFailure() ? 1 : 0);
}

}  // namespace

void Channel::Send(int value) const { ::send(socket_, &value, sizeof value, MSG_NOSIGNAL); }

int Channel::Receive() const {
  int value = 0;
  return ::recv(socket_, &value, sizeof value, MSG_WAITALL) == sizeof value ? value : -1;
}

bool Channel::HasMessage() const {
  // A closed other end also makes poll return 1, since POLLHUP is reported unasked.
  pollfd waiting{.fd = socket_, .events = POLLIN};
  return ::poll(&waiting, 1, 0) == 1;
}

ChildProcess::ChildProcess(const std::function<void(Channel&)>& body) {
  std::array<int, 2> sockets{};
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets.data()) != 0) throw std::runtime_error("socketpair");
  // Output still buffered at the fork would be copied into the child and printed twice.
  std::fflush(nullptr);
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork");
  if (pid_ == 0) RunChild(sockets[1], body);
  socket_ = sockets[0];
  ::close(sockets[1]);
  Receive();  // From here on the child holds none of our files.
}

ChildProcess::~ChildProcess() {
  Kill();
  ::close(socket_);
}

int ChildProcess::Wait() {
  if (pid_ > 0) {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    // Marks the child as collected: a later Wait returns the stored status, and Kill cannot signal
    // a reused process number.
    pid_ = -1;
  }
  return status_;
}

void ChildProcess::Kill() {
  if (pid_ > 0) ::kill(pid_, SIGKILL);
  Wait();
}

}  // namespace quorvel::test
