// What libFuzzer calls.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <span>

#include "fuzz/support/target.h"
#include "platform/host/bytes.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace quorvel::fuzz {
namespace {

using Random = std::minstd_rand;

void WriteSeeds(const std::string& folder) {
  int number = 0;
  for (const Input& seed : Seeds()) test::WriteBytes(folder + "/seed-" + std::to_string(++number), seed.Pack());
}

std::uint8_t* BytesOf(std::string& text) { return reinterpret_cast<std::uint8_t*>(text.data()); }

void MutateFreely(std::string& bytes) {
  constexpr std::size_t kMaxGrowth = 256;
  const std::size_t size = bytes.size();
  bytes.resize(size + kMaxGrowth);
  bytes.resize(LLVMFuzzerMutate(BytesOf(bytes), size, bytes.size()));
}

/// Inserting a byte would shift every slot and page behind it. And most of an index is zeros that nobody reads.
void MutateInPlace(std::string& bytes, Random& random) {
  std::size_t start = random() % bytes.size();
  for (int tries = 0; tries < 16 && bytes[start] == '\0'; ++tries) start = random() % bytes.size();
  start -= std::min<std::size_t>(start, random() % 8);
  const std::size_t size = std::min<std::size_t>(1 + random() % 16, bytes.size() - start);
  LLVMFuzzerMutate(BytesOf(bytes) + start, size, size);
}

/// Changes the choices or one file, or now and then loses a file.
void Mutate(Input& input, Random& random) {
  const auto file = std::next(input.files.begin(), static_cast<std::ptrdiff_t>(random() % (input.files.size() + 1)));
  if (file == input.files.end()) {
    MutateFreely(input.choices);
  } else if (random() % 100 == 0) {
    input.files.erase(file);
  } else if (file->second.empty() || random() % 3 == 0) {
    MutateFreely(file->second);
  } else {
    MutateInPlace(file->second, random);
  }
}

}  // namespace

/// With --seeds=FOLDER the seeds are written there first. libFuzzer passes over options with two dashes.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  constexpr std::string_view kSeedsOption = "--seeds=";
  GTEST_FLAG_SET(throw_on_failure, true);
  for (const std::string_view argument : std::span(*arguments, static_cast<std::size_t>(*count))) {
    if (argument.starts_with(kSeedsOption)) WriteSeeds(std::string(argument.substr(kSeedsOption.size())));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Run(Input::Unpack(AsText({data, size})));
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
  Random random(seed);
  Input input = Input::Unpack(AsText({data, size}));
  Mutate(input, random);
  const std::string packed = input.Pack();
  if (packed.size() > max_size) return size;
  std::ranges::copy(packed, data);
  return packed.size();
}

}  // namespace quorvel::fuzz
