#pragma once

#include <QWidget>

#include <vector>

#include "database/field_properties.h"

class QCheckBox;
class QGridLayout;

namespace quorvel {

class NumberField;

/// The entry fields of a dialog that stand for whole numbers among a field's properties.
class NumberEntries {
 public:
  NumberField* Add(const char* name, int FieldProperties::*property);

  void Show(const FieldProperties& properties);
  void ReadInto(FieldProperties& properties) const;

  /// False, after a message and with the focus on it, when an entry holds no number that it takes.
  bool Check() const;

 private:
  std::vector<std::pair<NumberField*, int FieldProperties::*>> entries_;
};

/// The groups "Field (In Pixels)" and "Caption (In Pixels)" of the two properties dialogs.
class PlaceEntries : public QWidget {
 public:
  /// The dialogs differ in the "&" letter of that one caption.
  explicit PlaceEntries(const QString& height_caption);

  void Show(const FieldProperties& properties);
  void ReadInto(FieldProperties& properties) const;
  bool Check() const { return numbers_.Check(); }

 private:
  NumberEntries numbers_;
  QCheckBox* show_caption_;
};

/// Puts a control behind its label, at a row and a pair of columns.
void PlaceLabelled(QGridLayout& grid, int row, int pair, const QString& caption, QWidget* control, int span = 1);

}  // namespace quorvel
