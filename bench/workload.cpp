/*
 * Makes the benchmarks' records from a default-seeded generator, and turns a failed condition into
 * an exception.
 */
#include "workload.h"

#include <random>
#include <stdexcept>

namespace quorvel::bench {

std::vector<Fields> RandomRecords(std::size_t count) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::mt19937 random;
  std::vector<Fields> records(count);
  for (Fields& fields : records) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      // A length of 30 loses 0 to 15 letters and keeps 15 to 30; no text is empty.
      fields[i].resize(kFieldLengths[i] - random() % (kFieldLengths[i] / 2 + 1));
      for (char& letter : fields[i]) letter = kLetters[random() % kLetters.size()];
    }
  }
  return records;
}

void Require(bool condition, std::string_view failure) {
  if (!condition) throw std::runtime_error(std::string(failure));
}

}  // namespace quorvel::bench
