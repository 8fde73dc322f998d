/*
 * Splits a help file into named Markdown pages, kept in a sorted map, and finds them by context
 * number or by name.
 */
#include "platform/widgets/help_viewer/help_file.h"

#include <sstream>

#include "platform/host/whole_file.h"
#include "platform/text/numbers.h"

namespace quorvel {

std::optional<HelpFile> HelpFile::Load(std::string_view path) {
  constexpr std::uint64_t kMaxSize = 16 << 20;
  const host::Result<std::string> contents = host::ReadWholeFile(path, kMaxSize);
  if (!contents || !contents->starts_with('\f')) return std::nullopt;

  HelpFile file;
  std::istringstream topics(contents->substr(1));
  // The leading form feed is already dropped, so each further one ends a page's text. A repeated
  // name keeps the later text.
  for (std::string page; std::getline(topics, page);) std::getline(topics, file.pages_[page], '\f');
  if (file.pages_.empty()) return std::nullopt;
  return file;
}

const std::string& HelpFile::PageFor(int context) const {
  for (const auto& [page, markdown] : pages_) {
    if (text::ParseInteger(page.substr(0, page.find('-'))) == context) return page;
  }
  // The first name in string order. Load returns no file without pages, so there is one.
  return pages_.begin()->first;
}

const std::string* HelpFile::Markdown(const std::string& page) const {
  const auto found = pages_.find(page);
  return found != pages_.end() ? &found->second : nullptr;
}

}  // namespace quorvel
