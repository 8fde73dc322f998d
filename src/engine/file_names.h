#pragma once

#include <string>
#include <string_view>

namespace quorvel {

/// Where a fileblock's files are. Each member is a path whose extension, if it has one, is replaced, so a base name
/// that holds a dot is given with an extension: "x.y.dat".
struct FileblockName {
  FileblockName() = default;

  /// All files lie side by side. The path is taken as it is, with any ";" and blanks.
  FileblockName(std::string_view path) : data(path), index(path), save(path) {}
  FileblockName(const std::string& path) : FileblockName(std::string_view(path)) {}
  FileblockName(const char* path) : FileblockName(std::string_view(path)) {}

  std::string data;  ///< Of the dialog file and the log too.
  std::string index;
  std::string save;
};

/// Reads "data", "data;index" or "data;index;save". Blanks around a part are dropped.
FileblockName SplitFileblockName(std::string_view text);

/// The extensions, without a dot, that every operation which takes a FileblockName gives to the files.
struct FileExtensions {
  std::string data = "DAT";
  std::string index = "IX";
  std::string dialog = "DIA";
  std::string save = "SAV";
  std::string log = "MSG";
};

/// An operation reads the setting once, when it starts; an open fileblock does not depend on it.
void SetFileExtensions(FileExtensions extensions);
FileExtensions CurrentFileExtensions();

/// The path with this extension in place of its own.
std::string MakeFileName(std::string_view base, std::string_view extension);

struct FileblockPaths {
  std::string data;
  std::string index;
  std::string dialog;
  std::string save;
  std::string log;
};

/// The five files under the current extensions, which are written in lower case.
FileblockPaths PathsOf(const FileblockName& name);

/// The same for work that writes the files anew: each file that exists keeps its name as it is spelled on disk, and
/// one that does not is spelled as the name gives it, so that it takes the spelling of the set that it joins.
FileblockPaths PathsOnDisk(const FileblockName& name);

}  // namespace quorvel
