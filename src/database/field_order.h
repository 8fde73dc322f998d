#pragma once

#include <span>
#include <vector>

// The two orders of a database's fields that the user can change. An order is a list of field numbers.

namespace quorvel {

class TLayoutDatabase;

enum class FieldOrder { kTabOrder, kColumnOrder };

/// Every field exactly once. When a position has no field, the user is offered the order of the field numbers instead;
/// declining keeps what is left of the stored order. Nothing is written.
std::vector<int> ReadFieldOrder(const TLayoutDatabase& layout, FieldOrder order);

/// Tells the user of each field that cannot be written and goes on with the others; then reloads the field array.
void WriteFieldOrder(TLayoutDatabase& layout, FieldOrder order, std::span<const int> field_numbers);

}  // namespace quorvel
