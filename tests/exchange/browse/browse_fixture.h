#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/support/sample_database.h"
#include "exchange/browse/browse_window.h"
#include "exchange/browse/header_browser.h"
#include "support/scripted_user.h"
#include "support/widgets/driving.h"

namespace quorvel::test {

using Names = std::vector<std::string>;

/// The browse window on a database of SampleFields.
class BrowseTest : public ::testing::Test {
 protected:
  explicit BrowseTest(NetworkType network_type = NetworkType::kNone) : station(network_type) {}

  /// "N000", "N001" and so on, with the references 1, 2 and so on.
  static std::vector<Row> NumberedRows(int count);
  static std::string NameOf(int number);

  /// Makes the database and opens the window.
  void Open(const std::vector<Row>& rows);
  void OpenAgain(BrowseView view = BrowseView::kAll);

  THeaderBrowser& browser() const { return Child<THeaderBrowser>(*window, "FullBrowser"); }
  void Press(Qt::Key key);
  void Type(const QString& text);
  void ChooseView(BrowseView view);
  static void Settle();

  /// Of the page, as UTF-8. Cell 0 is the tag mark.
  Names Cells(int index = 1) const;
  std::string CurrentCell(int index = 1) const { return Cells(index).at(browser().cur_row()); }
  int Lines() const { return static_cast<int>(browser().rows().size()); }

  Station station;
  ScriptedBoxes boxes;
  std::unique_ptr<TDatabaseFile> database;
  std::unique_ptr<TBrowseForm> window;
  ScriptedDialogs dialogs;
};

}  // namespace quorvel::test
