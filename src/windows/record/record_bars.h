#pragma once

#include <QStackedWidget>

#include <cstdint>
#include <string_view>

#include "shared/widgets/shaded_panel.h"
#include "windows/record/record_commands.h"

class QCheckBox;
class QLabel;
class QToolButton;

// The bars around the record window's form.

namespace quorvel {

/// The record commands.
class RecordTopBar : public TFenShaded {
 public:
  explicit RecordTopBar(const RecordCommands& commands);

  /// Gives the last button its command: Layout, or Done.
  void SetLayoutCommand(QAction* command);

 private:
  QToolButton* layout_button_;
};

/// The file commands or, in layout mode, the layout commands.
class RecordSideBar : public QStackedWidget {
 public:
  /// `spinner` goes under the layout commands.
  RecordSideBar(const RecordCommands& commands, QWidget* spinner);

  void ShowLayoutPage(bool shown) { setCurrentIndex(shown ? 1 : 0); }
};

/// The sort field, the number of records, "Tag Record" and the clipboard buttons.
class RecordStatusBar : public QWidget {
 public:
  explicit RecordStatusBar(const RecordCommands& commands);

  QCheckBox& tagged() const { return *tagged_; }

  void Show(std::string_view stored_sort_field, std::int32_t record_count);

 private:
  QLabel* sort_field_;
  QLabel* record_count_;
  QCheckBox* tagged_;
};

}  // namespace quorvel
