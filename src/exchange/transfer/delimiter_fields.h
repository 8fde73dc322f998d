#pragma once

#include "database/transfer/delimited_line.h"

class QFormLayout;
class QLineEdit;
class QString;

namespace quorvel {

/// The two one-character boxes of the import wizard and the export dialog.
class DelimiterFields {
 public:
  /// Adds a row for each to a form, which owns the boxes.
  DelimiterFields(QFormLayout& form, const QString& text_caption, const QString& field_caption);

  Delimiters delimiters() const;

 private:
  QLineEdit* text_;
  QLineEdit* field_;
};

}  // namespace quorvel
