/*
 * Searches a database of five people through the search dialog and checks the records listed, the
 * record shown afterwards, and what happens on cancelling or a read error. ExpectCriteria and
 * ExpectBrowse only register what to do when their dialog opens, so they must come before the menu
 * command. The criteria dialog comes first, followed by either the list of results or an error
 * box. Two tests also step into the file reads, one to look at the status window during the search
 * and one to make it fail.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <map>

#include "exchange/browse/browse_window.h"
#include "platform/host/clock.h"
#include "platform/text/code_page.h"
#include "support/faults.h"
#include "windows/record/record_window.h"
#include "windows/search/search_dialog.h"
#include "windows/search/search_status_window.h"
#include "windows/support/main_window_fixture.h"

namespace quorvel::test {
namespace {

using Names = std::vector<std::string>;

constexpr const char* kNothingFound = "No records were found with the specified string.";
constexpr const char* kCancelQuestion = "Are you sure you want to cancel the search process?";

class SearchTest : public MainWindowTest {
 protected:
  /// Controls by name, with the text for an edit.
  void ExpectCriteria(const std::map<QString, QString>& controls) {
    // The map is copied into the handler, which runs only after this method has returned. An empty
    // text marks a control to be clicked instead of filled in.
    dialogs.Expect<TSearchForm>([controls](TSearchForm& dialog) {
      EXPECT_EQ(dialog.focusWidget()->objectName(), "SearchField1");
      for (const auto& [name, text] : controls) {
        text.isEmpty() ? Click(dialog, name) : Child<QLineEdit>(dialog, name).setText(text);
      }
      Click(dialog, "OKBtn");
    });
  }

  // The rows are compared once the list reports that it is ready. The last key has to close the
  // window: Escape leaves without choosing, Return takes the selected row.
  void ExpectBrowse(const Names& expected, std::vector<Qt::Key> keys = {Qt::Key_Escape}) {
    dialogs.Expect<TBrowseForm>([=](TBrowseForm& browse) {
      auto& list = Child<TRecordBrowser>(browse, "FullBrowser");
      ASSERT_TRUE(WaitUntil([&] { return list.IsReady(); }));
      Names names;
      for (const TBrowserRow& row : list.rows()) names.push_back(text::ToUtf8(row.cells.at(1)));
      EXPECT_EQ(names, expected);
      for (const Qt::Key key : keys) QTest::keyClick(&list, key);
    });
  }

  QString ShownName() const { return Child<QLineEdit>(window, "FirstField").text(); }

  // Initialized after the base fixture, whose main frame is then already on screen. The rows
  // differ in letter case, word order and a line break, which is what the criteria in the tests
  // tell apart.
  TDatabaseForm& window = Show<TDatabaseForm>(MakeDatabase("people.dat", {
                                                                             {"Adams", "", "Ohio, closed"},
                                                                             {"Baker", "", "smith of OHIO"},
                                                                             {"Clark", "", "likes green\r\ntea"},
                                                                             {"Müller", "", "Smith, Ohio, Closed"},
                                                                             {"Smith", "", "Utah"},
                                                                         }));
};

TEST_F(SearchTest, EveryEditAndBoxOfTheDialogCounts) {
  const struct {
    std::map<QString, QString> controls;
    Names found;
  } cases[] = {
      {{{"SearchField1", "Smith"}, {"SearchField3", "ohio"}}, {"Baker", "Müller"}},
      {{{"SearchField1", "Smith"}, {"SearchField2", "ohio"}, {"IgnoreField3", "closed"}}, {"Baker"}},
      {{{"SearchField1", "Ohio"}, {"IgnoreField1", "closed"}, {"CaseSensitiveCheckBox4", ""}}, {"Baker", "Müller"}},
      {{{"SearchField1", "smith"}, {"CaseSensitiveCheckBox1", ""}, {"SearchField4", "MÜLL"}}, {"Baker", "Müller"}},
      {{{"SearchField4", "OHIO"}, {"CaseSensitiveCheckBox2", ""}, {"SearchField7", "Green Tea"}}, {"Baker", "Clark"}},
      {{{"SearchField7", "Smith"}, {"SearchField9", "Ohio"}, {"CaseSensitiveCheckBox3", ""}}, {"Müller"}},
      {{{"SearchField2", "Smith"}}, {}},
  };
  for (const auto& [controls, found] : cases) {
    ExpectCriteria(controls);
    found.empty() ? boxes.ExpectError(kNothingFound) : ExpectBrowse(found);
    Choose("Search1");
    EXPECT_EQ(ShownName(), "Adams");
  }
}

TEST_F(SearchTest, TheRecordChosenAmongTheResultsIsTheOneThatDeleteHits) {
  ExpectCriteria({{"SearchField1", "smith"}});
  // Down moves from Baker to Müller, and Return makes that the current record.
  ExpectBrowse({"Baker", "Müller", "Smith"}, {Qt::Key_Down, Qt::Key_Return});
  Choose("Search1");
  EXPECT_EQ(ShownName(), "Müller");

  ProgramSettings.confirm_on_delete = false;
  Choose("Delete1");
  // Müller is the one missing, so the deletion hit the chosen record and not the one shown before
  // the search.
  ExpectBrowse({"Adams", "Baker", "Clark", "Smith"}, {Qt::Key_Home, Qt::Key_Return});
  Choose("Browse1");
  EXPECT_EQ(ShownName(), "Adams");

  dialogs.Expect<TSearchForm>([](TSearchForm& dialog) { Click(dialog, "CancelBtn"); });
  Choose("Search1");
  // The cancelled dialog keeps the earlier results: three were found, and the deleted record has
  // left the list.
  EXPECT_EQ(window.database().search_results().size(), 2);
}

TEST_F(SearchTest, TheStatusWindowShowsTheWalkGuardsTheRecordWindowAndCancels) {
  Choose("Last1");
  int records_read = 0;
  const auto at_second_record = [&] {
    auto& status = dynamic_cast<TSearchStatusForm&>(*QApplication::activeModalWidget());
    // Criteria that disregard case are shown in capitals, while the case-sensitive ignored text
    // stays as typed.
    EXPECT_EQ(Child<QLineEdit>(status, "SearchCriteria1").text(), "OHIO & O");
    EXPECT_EQ(Child<QLineEdit>(status, "IgnoreCriteria1").text(), "zz");
    EXPECT_TRUE(Child<QGroupBox>(status, "DatabaseGroupBox").title().endsWith("people.dat"));
    EXPECT_EQ(Child<QLabel>(status, "CurrentMessageLabel").text(), "2");
    EXPECT_EQ(Child<QLabel>(status, "TotalMessagesLabel").text(), "5");
    EXPECT_EQ(Child<QLabel>(status, "MatchesFoundLabel").text(), "2");
    EXPECT_FALSE(window.Close());
    EXPECT_FALSE(MenuItem("Next1").isEnabled());

    boxes.ExpectQuestion(BoxType::kConfirmation, kCancelQuestion, Answer::kNo);
    // Answering No keeps the status window open, so close() reports false and the search can still
    // be cancelled by the button.
    EXPECT_FALSE(status.close());
    boxes.ExpectQuestion(BoxType::kConfirmation, kCancelQuestion, Answer::kYes);
    Click(status, "CancelButton");
  };
  const ScopedInterceptor slow_disk([&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
    // The counter rises only for reads of a .dat file, since the earlier conditions are tested
    // first, and it equals 2 just once.
    if (call.kind == host::CallKind::kRead && call.path.ends_with(".dat") && ++records_read == 2) {
      host::Sleep(std::chrono::milliseconds(50));  // Longer than the time between two repaints.
      // Queued, so the checks run when the search next handles events and not in the middle of
      // this read.
      QMetaObject::invokeMethod(&window, at_second_record, Qt::QueuedConnection);
    }
    return proceed(call);
  });
  ExpectCriteria(
      {{"SearchField1", "ohio"}, {"SearchField3", "o"}, {"IgnoreField1", "zz"}, {"CaseSensitiveCheckBox4", ""}});
  // The matches found before the cancellation are still listed. Müller would match as well but had
  // not been reached.
  ExpectBrowse({"Adams", "Baker"});
  Choose("Search1");
  // The search started from the last record, and Escape in the list returns there.
  EXPECT_EQ(ShownName(), "Smith");
  EXPECT_TRUE(MenuItem("Next1").isEnabled());
}

TEST_F(SearchTest, ASearchThatFailedDoesNotClaimThatThereIsNothingToFind) {
  // Set up after the fixture has opened the database, so opening it is not affected. Utah stands
  // only in the last record, and a search cut short must report the error and not an empty result.
  const Fault fault({.nth = 2,
                     .filter = [](const host::Call& call) { return call.path.ends_with(".dat"); },
                     .error = host::Error::kInvalidHandle});
  ExpectCriteria({{"SearchField1", "Utah"}});
  boxes.ExpectError(::testing::HasSubstr("9904"));
  Choose("Search1");
  EXPECT_EQ(ShownName(), "Adams");
}

}  // namespace
}  // namespace quorvel::test
