#pragma once

#include <string>
#include <string_view>

// The folders that the user types, and what the installer asks of them.

namespace quorvel {

/// The folder without a trailing separator, unless it is a root.
std::string RemoveBackslash(std::string_view folder);

/// The rooted host path of a typed folder, without a trailing separator. A drive that does not exist stays as typed.
std::string HostFolder(std::string_view typed);

/// Makes the Windows folders where they are missing. One that cannot be made is found out by CheckFolderExists.
void MakeWindowsFolders();

/// Whether the folder may be installed into and exists, after offering to create it. A root and the two Windows
/// folders are refused under any of their names. The user is told every reason for a false.
[[nodiscard]] bool PrepareDestination(std::string_view typed);

/// Tells the user when it does not.
[[nodiscard]] bool CheckFolderExists(std::string_view typed);

}  // namespace quorvel
