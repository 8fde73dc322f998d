#pragma once

#include <string>
#include <string_view>

// Building file names. The parts of a path, and its letter case, are in platform/host/path.h.

namespace quorvel {

/// The folder ended by a separator of the kind that it already uses. An empty folder stays empty.
std::string AddBackslash(std::string_view folder);

/// The path without one trailing separator. The root folder "/" stays, as nothing else would name it.
std::string StripBackslashZ(std::string_view path);

/// Turns a database name that the user typed into a file name: the name up to its first dot is cut to 8 characters
/// and its blanks become "_". A name that is not rooted gets the default folder, and one without an extension gets
/// the default extension, which carries its dot. An empty name stays empty.
std::string BuildFileName(std::string_view name, std::string_view default_folder, std::string_view default_extension);

/// The path without the last extension of its name, so that "a.old.dat" never stands for the files of "a.dat".
std::string PathWithoutExt(std::string_view path);

/// The path with its name cut to the 8.3 form.
std::string ShortenFileName(std::string_view path);

}  // namespace quorvel
