#pragma once

#include <QWidget>

#include <span>
#include <string>
#include <vector>

#include "database/field_record.h"

class QListWidget;

// The import wizard's two pages about the file's columns.

namespace quorvel {

class ReorderableList;

struct ImportColumn {
  std::size_t number;  ///< From 1.
  QString text;
};

/// Ticks the columns to import.
class ColumnSelectionPage : public QWidget {
 public:
  ColumnSelectionPage();

  /// Lists the values of the file's first line, all ticked.
  void ShowValues(const std::vector<std::string>& values);

  std::vector<ImportColumn> CheckedColumns() const;

 private:
  void CheckAll(Qt::CheckState state);

  QListWidget* columns_;
};

/// Moves each column beside the field that is to receive it.
class FieldAssignmentPage : public QWidget {
 public:
  explicit FieldAssignmentPage(std::span<const TFieldRecord> fields);

  void ShowColumns(const std::vector<ImportColumn>& columns);

  /// For each row, from that of field 1 on, its column or 0.
  std::vector<std::size_t> Assignment() const;

 private:
  QListWidget* fields_;
  ReorderableList* targets_;
};

}  // namespace quorvel
