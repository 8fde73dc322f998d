/*
 * Supplies the browse window with its columns and the text of its rows, and stores the column
 * widths in the layout. The columns are copies of the layout's fields, so a width changed in them
 * reaches the layout only through SaveColumnWidths. Widths pass the same check on the way out and
 * on the way back.
 */
#include "database/browse/browse_columns.h"

#include <algorithm>

#include "database/field_values.h"
#include "database/layout_database.h"
#include "database/screen.h"
#include "database/settings.h"
#include "platform/text/code_page.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

// On a screen 80 wide, stored widths from 0 to 80 are kept, while -1 or 81 gives way to the
// field's own width.
std::int16_t UsableWidth(const TFieldRecord& field) {
  const bool fits = field.column_width >= 0 && field.column_width <= Screen::Current().Size().width;
  return fits ? field.column_width : field.field_width;
}

}  // namespace

std::vector<TFieldRecord> BrowseColumns(const TLayoutDatabase& layout) {
  const int count = std::min<int>(layout.FieldCount(), ProgramSettings.maximum_browser_columns);
  std::vector<TFieldRecord> columns;
  for (int column = 1; column <= count; ++column) {
    // Looked up by browse number, since the fields need not be stored in browse order. A gap ends
    // the list, but the columns before it are still returned.
    const auto field = std::ranges::find(layout.fields(), column, &TFieldRecord::browse_column);
    if (field == layout.fields().end()) {
      ShowMessageBox("Error",
                     "One or more columns could not be retrieved from the layout database.  Please select the Column "
                     "Order button within the browser to reset the column order and fix this problem.");
      break;
    }
    columns.push_back(*field);
    columns.back().column_width = UsableWidth(*field);
  }
  return columns;
}

std::vector<std::string> BrowseCells(std::span<const TFieldRecord> columns, ByteView record, bool tagged) {
  // The mark's cell is there even when empty, so the cell of browse column n is always cells[n].
  std::vector<std::string> cells{tagged ? "*" : ""};
  for (const TFieldRecord& field : columns) {
    cells.push_back(field.type == FieldType::kMemo ? "(Notes)" : FieldAsText(record, field));
  }
  return cells;
}

void SaveColumnWidths(TLayoutDatabase& layout, std::span<const TFieldRecord> columns) {
  for (const TFieldRecord& column : columns) {
    // The search makes the field's record the current one, which the next two lines change and
    // write. A failed search and a failed write end in the same message, and the loop goes on.
    const bool found = layout.FindByName(column.field_name);
    if (found) layout.current().column_width = UsableWidth(column);
    if (found && layout.ModifyCurrent()) continue;
    ShowMessageBox("Error", "Could not change the permanent column width for the field \"" +
                                text::ToUtf8(column.field_name) + "\".");
  }
  layout.LoadFields();
}

}  // namespace quorvel
