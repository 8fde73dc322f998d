#pragma once

#include <string>
#include <string_view>

// Paths as text. They are UTF-8, take both "/" and "\" as separators and may start with a drive letter.
// Nothing here touches the disk.

namespace quorvel::host {

constexpr bool IsSeparator(char c) { return c == '/' || c == '\\'; }

/// Whether the path starts with a letter and a colon.
bool HasDrive(std::string_view path);

/// Whether the path starts with a separator or a drive, so that no folder belongs in front of it.
bool IsRooted(std::string_view path);

/// Everything before the file's own name, with the separator (or the drive's colon) that ends it.
std::string FolderPart(std::string_view path);

/// The file's own name, with its extension.
std::string NamePart(std::string_view path);

/// The name part from its last dot on, the dot included; empty when it has none.
std::string Extension(std::string_view path);

/// The name part without its extension.
std::string BaseName(std::string_view path);

/// The folder ended by a separator of the kind that it already uses. An empty folder stays empty.
std::string WithSeparator(std::string_view folder);

std::string Join(std::string_view folder, std::string_view name);

/// These change the ASCII letters of the file's own name alone: a folder in another case is another folder.
std::string LowerCasePath(std::string_view path);
std::string UpperCasePath(std::string_view path);

}  // namespace quorvel::host
