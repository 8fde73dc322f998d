#pragma once

#include <string>
#include <string_view>

#include "platform/host/result.h"

// Where things are on this host. Folders come without a trailing separator.

namespace quorvel::host {

/// The user's home folder, which is also the drive C:.
std::string HomeFolder();

/// Where programs keep the user's data: $XDG_DATA_HOME, or ~/.local/share.
std::string UserDataFolder();

/// Where they keep the user's settings: $XDG_CONFIG_HOME, or ~/.config.
std::string UserConfigFolder();

/// Where scratch files go: $TMPDIR when it names a folder, else /tmp.
std::string ScratchFolder();

std::string CurrentFolder();

/// The file of the running program.
std::string ProgramFile();

/// The path as the host spells it: separators are "/", C: is the home folder, and each name that exists has its case
/// on disk: looked up exactly first, then without regard to case, a file's own name as NamesakeOnDisk tells. Names
/// that are not found stay as given.
/// Fails with kPathNotFound for any other drive. Every file call does this itself.
Result<std::string> HostPath(std::string_view path);

/// A rooted path unchanged; any other taken from the current folder.
std::string AbsolutePath(std::string_view path);

}  // namespace quorvel::host
