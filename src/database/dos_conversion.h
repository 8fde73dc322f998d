#pragma once

#include <string_view>

// A database of the DOS edition describes its fields in a header file and a text file instead of a layout database.
// Its data file is used as it is. `name` is the path of that data file.

namespace quorvel {

bool IsDosDatabase(std::string_view name);

/// Writes the layout database, in the place of any other. Tells the user why it cannot.
[[nodiscard]] bool ConvertDosLayout(std::string_view name);

/// The last step of a conversion, once the database has opened.
void EraseDosFiles(std::string_view name);

}  // namespace quorvel
