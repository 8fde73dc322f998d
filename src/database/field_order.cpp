#include "database/field_order.h"

#include <algorithm>
#include <numeric>

#include "database/layout_database.h"
#include "platform/text/code_page.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

struct OrderTraits {
  std::int16_t TFieldRecord::*position;
  int first_position;
  std::string_view reset_question;
};

OrderTraits TraitsOf(FieldOrder order) {
  if (order == FieldOrder::kTabOrder) {
    return {&TFieldRecord::tab_order, 0,
            "There appears to be a problem with the tab order for this database.  Do you want to reset the tab order "
            "to the defaults to fix this problem?"};
  }
  return {&TFieldRecord::browse_column, 1,
          "There appears to be a problem with the browser column order for this database.  Do you want to reset the "
          "column order to the defaults to fix this problem?"};
}

void ReportField(const std::string& verb, const TFieldRecord& field) {
  ShowMessageBox("Error", "Could not " + verb + " the field \"" + text::ToUtf8(field.field_name) + "\".");
}

}  // namespace

std::vector<int> ReadFieldOrder(const TLayoutDatabase& layout, FieldOrder order) {
  const OrderTraits traits = TraitsOf(order);
  // Unsigned, so that a field without a position comes last.
  const auto row_of = [&](int number) {
    return static_cast<std::size_t>(layout.field(number).*traits.position - traits.first_position);
  };

  std::vector<int> by_number(layout.fields().size());
  std::iota(by_number.begin(), by_number.end(), 1);
  std::vector<int> stored = by_number;
  std::ranges::stable_sort(stored, {}, row_of);

  for (std::size_t row = 0; row < stored.size(); ++row) {
    if (row_of(stored[row]) != row) return AnsweredNo("Warning", traits.reset_question) ? stored : by_number;
  }
  return stored;
}

void WriteFieldOrder(TLayoutDatabase& layout, FieldOrder order, std::span<const int> field_numbers) {
  const OrderTraits traits = TraitsOf(order);
  int position = traits.first_position;
  for (const int number : field_numbers) {
    const TFieldRecord& field = layout.field(number);
    if (layout.FindByName(field.field_name)) {
      layout.current().*traits.position = static_cast<std::int16_t>(position);
      if (!layout.ModifyCurrent()) ReportField("modify", field);
    } else {
      ReportField("change", field);
    }
    ++position;
  }
  layout.LoadFields();
}

}  // namespace quorvel
