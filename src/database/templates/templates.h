#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/field_record.h"

// The ready-made layouts that a new database can start from.

namespace quorvel {

class TDatabaseFile;

std::vector<std::string_view> TemplateNames();

/// The fields of the template at this index of TemplateNames, sized for the Screen.
std::vector<TFieldRecord> TemplateFields(std::size_t index);

/// Makes an empty database in the place of any other. Null, after a message, when that fails.
std::unique_ptr<TDatabaseFile> BuildTemplateDatabase(std::size_t index, std::string_view name, std::string description);

}  // namespace quorvel
