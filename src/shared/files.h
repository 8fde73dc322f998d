#pragma once

#include <string>
#include <string_view>

namespace quorvel {

/// Whether the name is an ordinary file.
bool IsFile(std::string_view name);

/// Whether nothing has this name. Unlike !IsFile, it is false for a file that merely cannot be looked at.
bool IsMissing(std::string_view name);

bool IsDirectory(std::string_view path);

/// Takes away every write permission of a file. Errors are ignored.
void SetReadOnly(std::string_view name);

/// Deletes a file, read-only or not, and tells the user when it cannot. True when no such file is left.
bool EraseFile(std::string_view name);

/// Makes the first free folder of TEMP0001 to TEMPFFFF in `parent`; `name` receives its name alone.
[[nodiscard]] bool MakeTempDirectory(std::string_view parent, std::string& name);

/// Whether MakeTempDirectory can have made a folder of this name.
bool IsTempDirectoryName(std::string_view name);

/// Removes an empty folder. True when no such folder is left.
[[nodiscard]] bool RemoveDirIfPresent(std::string_view path);

}  // namespace quorvel
