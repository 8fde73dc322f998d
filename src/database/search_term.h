#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/search.h"

namespace quorvel {

/// A word or a phrase, made ready to be looked for in many records.
class SearchTerm {
 public:
  SearchTerm(std::string_view stored, bool match_case);

  /// In upper case, unless the case has to match.
  const std::string& text() const { return text_; }

  /// A phrase also occurs where one of its blanks is a line break. An empty term occurs nowhere.
  bool OccursIn(std::string_view bytes) const;

 private:
  struct Form {
    std::string text;
    text::SkipTable table;
  };

  void AddForm(std::string form);

  std::string text_;
  bool match_case_;
  std::vector<Form> forms_;
};

}  // namespace quorvel
