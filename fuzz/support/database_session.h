#pragma once

#include <string>

#include "database/database_file.h"
#include "fuzz/support/input.h"

namespace quorvel::fuzz {

/// Writes the files of the input and opens the database of this name. If that succeeds, it does what the choices say:
/// reading, browsing, searching, exporting, editing, changing fields and reorganizing.
void WorkWithDatabase(const Input& input, const std::string& name);

/// Closes a database, whose files must then be sound, with the keys of every record in its indexes.
void CloseAndExpectSound(std::unique_ptr<TDatabaseFile> database);

}  // namespace quorvel::fuzz
