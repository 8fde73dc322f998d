#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::bench {

/// An address book: eight short texts and a memo.
inline constexpr std::array<std::size_t, 9> kFieldLengths{30, 30, 30, 30, 2, 10, 12, 12, 1024};

using Fields = std::array<std::string, kFieldLengths.size()>;

/// Random letters, from half of each field's length up to all of it. The same in every run.
std::vector<Fields> RandomRecords(std::size_t count);

/// The work of the rows, which each store does in its own way. A failure throws.
class Store {
 public:
  virtual ~Store() = default;

  /// In a commit of its own.
  virtual void Add(const Fields& fields) = 0;

  // These two read whole records by the first field's index, and return the total length of their texts.
  virtual std::size_t Find(std::string_view first_field) = 0;
  virtual std::size_t Walk() = 0;

  virtual void Reorganize() = 0;
};

using Duration = std::chrono::duration<double, std::micro>;

template <typename Work>
Duration TimeOf(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

/// Throws with this text unless the condition holds.
void Require(bool condition, std::string_view failure);

}  // namespace quorvel::bench
