/*
 * Splits a fileblock name into its parts and builds the paths of its five files from them. The
 * extensions are one setting for the whole program, read afresh each time paths are built, so a
 * change affects later calls but not paths already handed out.
 */
#include "engine/file_names.h"

#include <optional>
#include <utility>

#include "platform/host/file_system.h"
#include "platform/host/path.h"

namespace quorvel {
namespace {

FileExtensions& Extensions() {
  static FileExtensions extensions;
  return extensions;
}

/// Removes the part before the first ";" from `text` and returns it without the blanks around it.
std::string_view TakePart(std::string_view& text) {
  const std::size_t end = text.find(';');
  // Without a ";" the end is npos, and substr then takes all that is left.
  std::string_view part = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  while (part.starts_with(' ')) part.remove_prefix(1);
  while (part.ends_with(' ')) part.remove_suffix(1);
  return part;
}

std::string WithLowerCaseExtension(std::string_view base, std::string_view extension) {
  return MakeFileName(base, host::LowerCasePath(extension));
}

}  // namespace

FileblockName SplitFileblockName(std::string_view text) {
  // The first part fills all three members, and later parts replace theirs only if not empty:
  // "a;;c" gives data "a", index "a" and save "c". Anything after a third ";" is ignored.
  FileblockName name = TakePart(text);
  if (const std::string_view index = TakePart(text); !index.empty()) name.index = index;
  if (const std::string_view save = TakePart(text); !save.empty()) name.save = save;
  return name;
}

void SetFileExtensions(FileExtensions extensions) { Extensions() = std::move(extensions); }

FileExtensions CurrentFileExtensions() { return Extensions(); }

std::string MakeFileName(std::string_view base, std::string_view extension) {
  // The dot is added here, so an extension must come without one.
  return (host::FolderPart(base) + host::BaseName(base) + '.').append(extension);
}

FileblockPaths PathsOf(const FileblockName& name) {
  const FileExtensions& extensions = Extensions();
  return {.data = WithLowerCaseExtension(name.data, extensions.data),
          .index = WithLowerCaseExtension(name.index, extensions.index),
          .dialog = WithLowerCaseExtension(name.data, extensions.dialog),
          .save = WithLowerCaseExtension(name.save, extensions.save),
          .log = WithLowerCaseExtension(name.data, extensions.log)};
}

FileblockPaths PathsOnDisk(const FileblockName& name) {
  FileblockPaths paths = PathsOf(name);
  for (std::string* path : {&paths.data, &paths.save, &paths.index, &paths.dialog, &paths.log}) {
    // Only the file's own name is replaced; the folder stays as the caller spelled it.
    if (const std::optional<std::string> own = host::NameOnDisk(*path)) *path = host::FolderPart(*path) + *own;
  }
  return paths;
}

}  // namespace quorvel
