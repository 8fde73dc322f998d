#pragma once

#include <string>

namespace quorvel::test {

enum class LibraryFormat { k16Bit, k32Bit, k64Bit };

/// A Windows library that holds nothing but resources. Its version resource gives `version` in its first language, and
/// another text in a second language whose table comes first.
std::string LibraryWithVersion(LibraryFormat format, const std::string& version);

}  // namespace quorvel::test
