#pragma once

#include <string>
#include <string_view>

#include "platform/host/file.h"

// Files that the program makes under names of its own, and removes or renames before it is done with them. A killed
// program leaves such a file behind; the next one that works in the folder removes it.

namespace quorvel::host {

/// A new name of that kind in the folder.
std::string TemporaryName(std::string_view folder);

/// A new deny-all file in the folder, under a name that no other file has.
Result<File> CreateTemporary(std::string_view folder, unsigned permissions = File::kEveryone);

/// Deletes the temporary files of the folder that no handle holds any more, here or at another station: a writer at
/// work keeps its own. Fails quietly.
void RemoveLeftTemporaries(std::string_view folder);

}  // namespace quorvel::host
