#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <map>
#include <string>
#include <string_view>

#include "support/temp_folder.h"

namespace quorvel::fuzz {

/// What one run is given: some files, and bytes that decide what is done with them.
struct Input {
  /// The files of the folder as they are now.
  static Input Of(const test::TempFolder& folder, std::string choices = {});

  /// A corpus file is the choices, then the name and the contents of each file, all of them behind their 32-bit length.
  /// Any bytes give some input.
  static Input Unpack(std::string_view bytes);
  std::string Pack() const;

  void WriteTo(const test::TempFolder& folder) const;

  /// Once the choices are used up, each is false or the lowest of its range.
  FuzzedDataProvider Chooser() const;

  std::string choices;
  std::map<std::string, std::string> files;  ///< By their bare names.
};

/// Choices for a seed: always the same for one number, and without a pattern.
std::string ArbitraryChoices(unsigned number);

}  // namespace quorvel::fuzz
