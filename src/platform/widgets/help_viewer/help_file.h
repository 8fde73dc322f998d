#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

/// The topics of a help file. The file is UTF-8: each topic is a form feed, its page's name on a line of its own,
/// and its Markdown. A page's name begins with its help context, as in "16-browse.md", and links use that name.
class HelpFile {
 public:
  /// Nothing when the file cannot be read or holds no topic.
  static std::optional<HelpFile> Load(std::string_view path);

  /// The page for a context; the contents for one that has no page.
  const std::string& PageFor(int context) const;

  /// Null when there is no such page.
  const std::string* Markdown(const std::string& page) const;

 private:
  std::map<std::string, std::string> pages_;
};

}  // namespace quorvel
