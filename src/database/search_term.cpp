#include "database/search_term.h"

#include <algorithm>

#include "platform/text/letter_case.h"
#include "shared/string_helpers.h"

namespace quorvel {

SearchTerm::SearchTerm(std::string_view stored, bool match_case)
    : text_(match_case ? std::string(stored) : text::UpperCase(stored)), match_case_(match_case) {
  AddForm(text_);
  const int last_inner = static_cast<int>(text_.size()) - 1;
  for (int nth = CountCharInRange(text_, ' ', 2, last_inner); nth > 0; --nth) {
    AddForm(std::string(text_).replace(PosOfNthChar(text_, ' ', nth, 2, last_inner) - 1, 1, "\r\n"));
  }
}

void SearchTerm::AddForm(std::string form) {
  const text::SkipTable table = text::BuildSkipTable(form);
  forms_.push_back({std::move(form), table});
}

bool SearchTerm::OccursIn(std::string_view bytes) const {
  return std::ranges::any_of(forms_, [&](const Form& form) {
    return text::SearchBoyerMoore(bytes, form.text, form.table, match_case_) != text::kNotFound;
  });
}

}  // namespace quorvel
