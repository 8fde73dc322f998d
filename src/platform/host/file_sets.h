#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Files whose names differ in the extension alone, spelled alike, are a set: a database is one. A name that is not on
// disk as asked is looked up without regard to case; for the files of a set that the program keeps apart, a file of
// another set is never taken.

namespace quorvel::host {

/// The files that make a spelling of a base name a set's own: a database's data file, and the save file that holds its
/// records while a rebuild has them.
inline constexpr std::array<std::string_view, 2> kRecordsExtensions = {".dat", ".sav"};

/// Whether the name is that of a set's records, in any case.
bool IsRecordsFileName(std::string_view name);

/// Of the names in a folder, the one that stands for `name`, which none of them is spelled exactly as: one of the same
/// base name whose extension differs in case; or else one whose base name differs in case too, where no records file
/// is spelled like it, so that it belongs to no set of its own. Of several, the first in byte order. `names` come in
/// any order.
std::optional<std::string> NamesakeOnDisk(std::string_view name, std::span<const std::string> names);

/// From now on, for as long as the program runs, the files of the set that `base` names (a path without the extension)
/// are looked up in its spelling, and in another case only as NamesakeOnDisk allows. Any other name that is not on disk
/// as asked takes the first name in byte order that differs from it in case alone.
void KeepSetApart(std::string_view base);

/// Whether the set of this spelling is kept apart. `folder` is spelled as on disk, and ends with its separator.
bool IsKeptApart(std::string_view folder, std::string_view base);

}  // namespace quorvel::host
