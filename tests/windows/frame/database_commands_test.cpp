/*
 * Drives the commands that open, create, rename, delete and reorganize databases, through the
 * frame's buttons, menus and dialogs, against real files in the data folder. A test lays out
 * files, queues the dialogs and message boxes that it expects, in their order, and then triggers
 * the command. Results are read back from the button captions, the history in the File menu, the
 * active window and the disk. Several tests leave a database in the state of interrupted work,
 * with its records in a save file or a backup, and expect it to be listed under its own name.
 */
#include <gmock/gmock.h>

#include <QAbstractProxyModel>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>

#include <filesystem>

#include "database/file_set.h"
#include "database/templates/templates.h"
#include "fields/form_font.h"
#include "platform/widgets/qt_text.h"
#include "shared/files.h"
#include "windows/frame/databases_window.h"
#include "windows/frame/new_database_dialog.h"
#include "windows/frame/rename_dialog.h"
#include "windows/support/main_window_fixture.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class DatabaseCommands : public MainWindowTest {
 protected:
  // The buttons are named Button1, Button2 and so on. The length of the list gives the next
  // number, and the first number without a button ends the search.
  QStringList ButtonCaptions() {
    QStringList captions;
    while (const auto* button = frame.findChild<QPushButton*>(QString("Button%1").arg(captions.size() + 1))) {
      captions.append(button->text());
    }
    return captions;
  }

  /// What stands between Utilities and Exit: "-" for a separator, and the number and file name of an item.
  QStringList HistoryItems() {
    QStringList items;
    // Six items stand before the history and one after it. Of ten items, mid(6, 3) takes those at
    // 6, 7 and 8.
    for (const QAction* const item : FileItems().mid(6, FileItems().size() - 7)) {
      // An item's text is its number and the full path: of "&1 /data/one.dat" the first three
      // characters and the part after the last slash give "&1 one.dat".
      items.append(item->isSeparator() ? "-" : item->text().left(3) + item->text().section('/', -1));
    }
    return items;
  }

  // Asked for anew at each use, because opening and closing databases changes the menu.
  QList<QAction*> FileItems() { return Child<QMenu>(frame, "FileMenu").actions(); }

  void ExpectFileDialog(const QString& title, const QString& typed) {
    dialogs.Expect<QFileDialog>([=](QFileDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), title);
      Child<QLineEdit>(dialog, "fileNameEdit").setText(typed);
      // QFileDialog makes accept protected. Through QDialog it can be called, and being virtual it
      // still runs the file dialog's own version.
      static_cast<QDialog&>(dialog).accept();
    });
  }

  void ChooseFromPopup(const QString& button, const QString& item) {
    // The signal stands in for a right click on the button. The popup must then be up, but its
    // item is triggered directly, so nothing depends on where the menu draws it.
    emit Child<QWidget>(frame, button).customContextMenuRequested({});
    auto& popup = Child<QMenu>(Active(), "PopupMenu1");
    ASSERT_TRUE(popup.isVisible());
    popup.close();
    Child<QAction>(Active(), item).trigger();
    Settle();
  }

  /// Leaves the database only in TEMP0001, whose job names it and is marked thus, as a backup whose work was cut short.
  static void KeepOnlyInBackup(const std::string& name, std::string_view mark = "") {
    // The copies have the fixed stem "people", which the databases of both callers share.
    const std::string backup = DataFolder + "TEMP0001/";
    std::filesystem::create_directory(backup);
    for (const char* const extension : {".dat", ".ix", ".dia", ".ini", ".lix", ".ldi", ".ldb"}) {
      const std::string file = FileOfDatabase(name, extension);
      // A database need not have all of these files; those it lacks are passed over.
      if (IsFile(file)) WriteBytes(backup + "people" + extension, ReadBytes(file));
    }
    // The first line of the job is the path of the database, the second the mark, which may be
    // empty.
    WriteBytes(backup + "people.job", name + "\n" + std::string(mark));
    // Just the data file goes. The others stay beside it, so the folder still holds traces of the
    // database.
    std::filesystem::remove(name);
  }

  static void FillIn(TNewDatabaseForm& dialog, const QString& name, const QString& layout) {
    Child<QLineEdit>(dialog, "DatabaseNameField").setText(name);
    Child<QComboBox>(dialog, "TemplateComboBox").setCurrentText(layout);
    Click(dialog, "OKButton");
  }
};

TEST_F(DatabaseCommands, ButtonsRunDownTheColumnsAndOpenTheirDatabases) {
  // Thirty files, Z10 to Z39, which with r&d make 31 buttons, enough to start a second column.
  for (int i = 10; i < 40; ++i) WriteBytes(DataFolder + "Z" + std::to_string(i) + ".DAT", "");
  const std::string name = MakeClosedDatabase("r&d");
  Click(frame, "RefreshButton");
  // A single ampersand in a caption would mark a shortcut key, so the one in the name must come
  // doubled.
  EXPECT_THAT(ButtonCaptions().mid(0, 2), ElementsAre("R&&d", "Z10"));

  const auto place = [&](int number) { return Child<QWidget>(frame, QString("Button%1").arg(number)).geometry(); };
  // The first button is 10 from the left and 6 from the top. Rows are 4 apart and columns 8,
  // beyond the size of a button.
  EXPECT_EQ(place(1).topLeft(), QPoint(10, 6));
  EXPECT_EQ(place(2).top(), 6 + place(1).height() + 4);
  EXPECT_EQ(place(31).left(), 10 + place(1).width() + 8);
  const QRect visible = Child<QScrollArea>(frame, "ScrollBox1").viewport()->rect();
  for (int number = 1; number <= 31; ++number) EXPECT_TRUE(visible.contains(place(number))) << number;

  // Return goes to the button that has the keyboard, which must be the first one, r&d, after a
  // refresh.
  Press(Qt::Key_Return);
  EXPECT_EQ(Active().DatabaseName(), name);
}

TEST_F(DatabaseCommands, OpeningAnOpenDatabaseBringsItsWindowToTheFront) {
  const std::string name = MakeClosedDatabase("people");
  ExpectFileDialog("Open Database", "people.dat");
  Choose("FileOpen");
  const MdiChild& window = Active();
  EXPECT_EQ(window.DatabaseName(), name);

  Show(MakeDatabase("other"));
  Choose("WindowMinimize");
  // The same file spelled differently, with "./" and in capitals, must be recognized as the one
  // already open.
  frame.OpenDatabaseFile(DataFolder + "./PEOPLE.DAT");
  // Compared by address: it must be the very window from before, not a new one on the same file.
  EXPECT_EQ(&Active(), &window);
  EXPECT_FALSE(window.isMinimized());
  // A second window for people would make four.
  EXPECT_EQ(frame.workspace().windows().size(), 3);
}

TEST_F(DatabaseCommands, ClosedDatabasesEnterTheHistoryAndLeaveItWhenOpened) {
  EXPECT_THAT(HistoryItems(), ElementsAre("-"));
  Show(MakeDatabase("one"));
  Show(MakeDatabase("r&d"));
  Choose("FileClose");
  Choose("FileClose");
  // The database closed last comes first. r&d was in front and closed before one, so it is number
  // 2.
  EXPECT_THAT(HistoryItems(), ElementsAre("-", "&1 one.dat", "&2 r&&d.dat", "-"));
  EXPECT_THAT(ButtonCaptions(), ElementsAre("One", "R&&d"));

  // Position 6 holds the separator, 7 the first entry and 8 the second, which is r&d.
  FileItems()[8]->trigger();
  EXPECT_EQ(Active().DatabaseName(), DataFolder + "r&d.dat");
  EXPECT_THAT(HistoryItems(), ElementsAre("-", "&1 one.dat", "-"));

  EraseFile(DataFolder + "one.dat");
  boxes.ExpectError("The file " + DataFolder + "one.dat does not exist!");
  FileItems()[7]->trigger();
  // An entry whose file cannot be opened stays in the history.
  EXPECT_THAT(HistoryItems(), ElementsAre("-", "&1 one.dat", "-"));

  // Saves the settings while the entry is still in the list, so that the empty list at the end
  // shows that clearing reached the saved settings too.
  ProgramSettings.Write();
  boxes.ExpectQuestion(BoxType::kConfirmation, "Are you sure you want to clear the history list?", Answer::kYes);
  Choose("ClearHistoryList1");
  EXPECT_THAT(HistoryItems(), ElementsAre("-"));
  EXPECT_THAT(TQuorvelIniRecord::Create().history_list, IsEmpty());
}

TEST_F(DatabaseCommands, DeleteAndReorganizeActOnTheChosenDatabase) {
  for (const char* const name : {"a", "b", "c"}) MakeClosedDatabase(name);
  Click(frame, "RefreshButton");
  const auto expect_question = [&](const std::string& verb, const std::string& file, Answer answer) {
    boxes.ExpectQuestion(BoxType::kConfirmation,
                         "Are you sure you want to " + verb + " the database " + DataFolder + file + "?", answer);
  };

  expect_question("delete", "b.dat", Answer::kYes);
  // The buttons are A, B and C, so the second is b.dat. Once it is deleted, the same number stands
  // for c.dat, as the next question expects.
  ChooseFromPopup("Button2", "Delete1");
  EXPECT_THAT(ButtonCaptions(), ElementsAre("A", "C"));

  expect_question("reorganize", "c.dat", Answer::kNo);
  ChooseFromPopup("Button2", "Reorganize1");

  // An open database is refused before anything is asked.
  Show(TDatabaseFile::Open(DataFolder + "c.dat"));
  ExpectFileDialog("Reorganize Database", "c.dat");
  // No question is queued here, only the error.
  boxes.ExpectError("The database " + DataFolder +
                    "c.dat cannot be reorganized.  It is open here or at another "
                    "workstation.  Please close it and try again.");
  Choose("ReorganizeDatabase1");
  // Closes c.dat again, so that the deletion below starts without an open database.
  Active().close();
  Settle();

  ExpectFileDialog("Delete Database", "a.dat");
  expect_question("delete", "a.dat", Answer::kYes);
  Choose("DeleteDatabase1");
  EXPECT_THAT(ButtonCaptions(), ElementsAre("C"));
}

/// The names that a file dialog lists, once it has read its folder.
QStringList ListedNames(const QFileDialog& dialog) {
  const auto& view = Child<QListView>(dialog, "listView");
  const auto count = [&] { return view.model()->rowCount(view.rootIndex()); };
  // Waits for a first row, so the folder must list something; an empty one would use up the whole
  // wait and fail.
  EXPECT_TRUE(WaitUntil([&] { return count() > 0; }));
  QStringList names;
  for (int row = 0; row < count(); ++row) names.append(view.model()->index(row, 0, view.rootIndex()).data().toString());
  // Sorted here, so that callers need not know the view's order. Capitals come before small
  // letters, which puts TEMP0001 ahead of other.dat.
  names.sort();
  return names;
}

TEST_F(DatabaseCommands, ADatabaseWhoseRecordsAreInItsSaveFileAloneIsChosenUnderItsOwnName) {
  std::filesystem::create_directory(DataFolder + "Mine");
  const std::string name = MakeClosedDatabase("Mine/people.dat");
  MakeClosedDatabase("Mine/other.dat");
  // Where a Reorganize that was cut short leaves the records, and where one that was done leaves a save file.
  const auto strand = [&] { std::filesystem::rename(name, FileOfDatabase(name, ".sav")); };
  strand();
  // This database still has its data file, so the save file beside it must not add a second entry.
  WriteBytes(DataFolder + "Mine/other.sav", "");

  dialogs.Expect<QFileDialog>([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Open Database");
    dialog.setDirectory(ToQt(DataFolder + "Mine"));
    // people.dat is not on the disk at this point; the dialog must offer that name for people.sav.
    EXPECT_THAT(ListedNames(dialog), ElementsAre("other.dat", "people.dat"));
    auto& view = Child<QListView>(dialog, "listView");
    const QModelIndex people = view.model()->index(1, 0, view.rootIndex());
    // Chosen by selecting its row, as a click would, while the second half of the test types the
    // name.
    view.selectionModel()->select(people, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    static_cast<QDialog&>(dialog).accept();
  });
  boxes.ExpectQuestion(BoxType::kConfirmation, HasSubstr("The reorganization of the database " + name), Answer::kYes);
  boxes.ExpectMessage(BoxType::kInformation, "Database reorganized successfully!");
  Choose("FileOpen");
  EXPECT_EQ(Active().DatabaseName(), name);
  Choose("FileClose");

  // The reorganization has put the records back under their own name, so they are moved away once
  // more.
  strand();
  dialogs.Expect<QFileDialog>([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Reorganize Database");
    dialog.setDirectory(ToQt(DataFolder + "Mine"));
    // Typed without an extension; the question must still name the data file in full.
    Child<QLineEdit>(dialog, "fileNameEdit").setText("people");
    static_cast<QDialog&>(dialog).accept();
  });
  boxes.ExpectQuestion(BoxType::kConfirmation, "Are you sure you want to reorganize the database " + name + "?",
                       Answer::kNo);
  Choose("ReorganizeDatabase1");
}

TEST_F(DatabaseCommands, ADatabaseKeptOnlyInTheBackupOfARestoreThatStoppedIsListedAndPutBack) {
  std::filesystem::create_directory(DataFolder + "Mine");
  const std::string name = MakeClosedDatabase("Mine/people.dat");
  KeepOnlyInBackup(name, "R");

  dialogs.Expect<QFileDialog>([&](QFileDialog& dialog) {
    dialog.setDirectory(ToQt(DataFolder + "Mine"));
    // The backup is in the data folder and the dialog looks into Mine, where no people.dat is
    // left. The name can be listed there because the job holds the full path.
    EXPECT_THAT(ListedNames(dialog), ElementsAre("people.dat"));
    auto& view = Child<QListView>(dialog, "listView");
    const QModelIndex people = view.model()->index(0, 0, view.rootIndex());
    view.selectionModel()->select(people, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    static_cast<QDialog&>(dialog).accept();
  });
  boxes.ExpectQuestion(BoxType::kConfirmation, HasSubstr("Do you want to put the database back"), Answer::kYes);
  Choose("FileOpen");
  EXPECT_EQ(Active().DatabaseName(), name);
  // The backup folder must be gone once its database is back in place.
  EXPECT_TRUE(IsMissing(DataFolder + "TEMP0001"));
}

TEST_F(DatabaseCommands, ADatabaseKeptOnlyInItsBackupIsListedOnceWithTheSizeOfItsRecords) {
  const std::string name = MakeClosedDatabase("people.dat");
  MakeClosedDatabase("other.dat");
  // Taken now, because KeepOnlyInBackup removes the file.
  const auto records_size = static_cast<qint64>(std::filesystem::file_size(name));
  KeepOnlyInBackup(name);
  // Beside it: its layout once more in capitals, and what is left of databases whose records are gone.
  WriteBytes(DataFolder + "PEOPLE.LDB", ReadBytes(FileOfDatabase(name, ".ldb")));
  for (const char* const left : {"gone.ini", "gone.ix", "lost.msg", "LOST.LDB"}) WriteBytes(DataFolder + left, "");

  Click(frame, "RefreshButton");
  // People appears once in spite of its second layout file, and neither gone nor lost gets a
  // button.
  EXPECT_THAT(ButtonCaptions(), ElementsAre("Other", "People"));
  dialogs.Expect<QFileDialog>([&](QFileDialog& dialog) {
    EXPECT_THAT(ListedNames(dialog), ElementsAre("TEMP0001", "other.dat", "people.dat"));
    const auto& view = Child<QListView>(dialog, "listView");
    for (int row = 0; row < 3; ++row) {
      const QModelIndex index = view.model()->index(row, 0, view.rootIndex());
      // The row is looked up by name, since the view need not list in the order of ListedNames.
      if (index.data().toString() != "people.dat") continue;
      // Column 1 is the size. It must be that of the records in the backup, written as the
      // system's locale writes sizes.
      EXPECT_EQ(index.siblingAtColumn(1).data().toString(), QLocale::system().formattedDataSize(records_size));
    }
    dialog.reject();
  });
  Choose("FileOpen");
}

/// The names of a dialog's rows in the order that its model sorts them by a column.
QStringList NamesSortedBy(QFileDialog& dialog, int column) {
  static_cast<void>(ListedNames(dialog));  // Once the folder is read.
  QAbstractProxyModel& model = *dialog.proxyModel();
  model.sort(column);
  // DataFolder ends in a slash, which is dropped to get the folder's own path. The source model
  // finds its index, and the proxy, which holds the sorted order, translates it.
  const QModelIndex folder = model.mapFromSource(static_cast<const QFileSystemModel*>(model.sourceModel())
                                                     ->index(ToQt(DataFolder.substr(0, DataFolder.size() - 1))));
  QStringList names;
  // Read row by row and left unsorted, unlike in ListedNames, because here the order is the
  // result.
  for (int row = 0; row < model.rowCount(folder); ++row) names.append(model.index(row, 0, folder).data().toString());
  return names;
}

TEST_F(DatabaseCommands, FilesSortBySizeAndDateAndAStandInShowsTheDateOfTheRecordsItKeeps) {
  namespace fs = std::filesystem;
  const auto now = fs::file_time_type::clock::now();
  const struct {
    const char* name;
    std::size_t kib;
    // In KiB and days the two orders differ, so neither sort can pass for the other.
    int days_ago;
  } files[] = {{"big.dat", 656, 2000}, {"huge.dat", 6600, 300}, {"small.dat", 7, 1500}, {"sv.sav", 197, 2500}};
  for (const auto& file : files) {
    WriteBytes(DataFolder + file.name, std::string(file.kib * 1024, 'x'));
    fs::last_write_time(DataFolder + file.name, now - std::chrono::days(file.days_ago));
  }
  // Written just now, while the records in sv.sav are 2500 days old. Dated by this file, sv.dat
  // would come last in the order by date.
  WriteBytes(DataFolder + "sv.ix", "newer than its records");

  dialogs.Expect<QFileDialog>([&](QFileDialog& dialog) {
    // Sorted as numbers: 7, 197, 656 and 6600 KiB. Sorted as shown text, 6.45 MiB would come
    // before 656.00 KiB, and 7.00 KiB last.
    EXPECT_THAT(NamesSortedBy(dialog, 1), ElementsAre("small.dat", "sv.dat", "big.dat", "huge.dat"));
    // Column 3 is the date, oldest first: 2500, 2000, 1500 and 300 days ago.
    EXPECT_THAT(NamesSortedBy(dialog, 3), ElementsAre("sv.dat", "big.dat", "small.dat", "huge.dat"));
    dialog.reject();
  });
  Choose("FileOpen");
}

TEST_F(DatabaseCommands, ANewDatabaseIsNamedBehindTheDataFolderAndOpensAtOnce) {
  dialogs.Expect<TNewDatabaseForm>([&](TNewDatabaseForm& dialog) {
    boxes.ExpectError("You must enter a valid database filename.");
    Click(dialog, "OKButton");
    Click(dialog, "HelpButton");
    // The keys go to whatever has the keyboard. The name field must have it again after the error
    // and the help, with the cursor behind the data folder already in it.
    QTest::keyClicks(dialog.focusWidget(), "My Best Books");
    EXPECT_EQ(dialog.name(), DataFolder + "my best books");
    Child<QLineEdit>(dialog, "DatabaseDescriptionField").setText("Books");
    FillIn(dialog, ToQt(dialog.name()), "Library");
  });
  Click(frame, "NewDatabaseButton");
  // The name is cut to eight characters, "my best ", and its blanks become underscores.
  EXPECT_EQ(Active().DatabaseName(), DataFolder + "my_best_.dat");
  EXPECT_EQ(Active().windowTitle(), "Books");
  EXPECT_THAT(help.shown, ElementsAre(HelpContext::kNewDatabase));
}

TEST_F(DatabaseCommands, NewDatabaseAsksAboutTheDataFileWhateverExtensionIsTyped) {
  const std::string name = MakeClosedDatabase("people");
  // Kept to show at the end that the refused overwriting left the records untouched, byte for
  // byte.
  const std::string records = ReadBytes(name);
  dialogs.Expect<TNewDatabaseForm>([&](TNewDatabaseForm& dialog) {
    boxes.ExpectQuestion(BoxType::kWarning, "The database " + name + " already exists.  Overwrite it?", Answer::kNo);
    FillIn(dialog, "People.txt", "Software");
    EXPECT_TRUE(dialog.isVisible());
    // The typed extension gives way to .dat, so People.txt means the database that exists.
    EXPECT_EQ(dialog.name(), name);
    Click(dialog, "CancelButton");
  });
  Choose("FileNew");
  EXPECT_EQ(ReadBytes(name), records);
}

TEST_F(DatabaseCommands, ANameThatIsBeingDesignedCannotBeGivenToAnotherDatabase) {
  // The Custom template leads to the layout window instead of an open database, and the name is in
  // use from then on.
  dialogs.Expect<TNewDatabaseForm>([&](TNewDatabaseForm& dialog) { FillIn(dialog, "mine", "Custom"); });
  Choose("FileNew");
  EXPECT_EQ(Active().windowTitle(), "Database Layout - mine.dat");

  dialogs.Expect<TNewDatabaseForm>([&](TNewDatabaseForm& dialog) {
    boxes.ExpectError(HasSubstr("is currently open"));
    // The capitals must not make it another name.
    FillIn(dialog, "MINE", "Library");
    dialog.reject();
  });
  Choose("FileNew");
  // Neither attempt has written a file, so the name is guarded by the open layout window and not
  // by anything on the disk.
  EXPECT_THAT(station.folder().Names(), IsEmpty());
}

TEST_F(DatabaseCommands, EveryTemplatesCaptionsFitAndNothingOverlaps) {
  const QFontMetrics font(FormFont());
  for (std::size_t index = 0; index < TemplateNames().size(); ++index) {
    // The area covered so far, begun afresh for each template. A rectangle is tested before it is
    // added, so it never meets itself.
    QRegion taken;
    for (const TFieldRecord& field : TemplateFields(index)) {
      const QSize caption(font.horizontalAdvance(StoredToQt(field.field_name)), font.height());
      // Touching is allowed: a caption at 10 that is 50 wide covers 10 to 59, and a field may
      // start at 60.
      for (const QRect& place : {QRect({field.caption_left, field.caption_top}, caption),
                                 QRect(field.field_left, field.field_top, field.field_width, field.field_height)}) {
        EXPECT_FALSE(taken.intersects(place)) << TemplateNames()[index] << ": " << field.field_name;
        taken += place;
      }
    }
  }
}

TEST_F(DatabaseCommands, RenameRefusesAnOpenDatabaseAndThenShowsItsLog) {
  const std::string open = Show(MakeDatabase("open")).DatabaseName();
  MakeClosedDatabase("old");
  dialogs.Expect<TRenameForm>([&](TRenameForm& dialog) {
    Child<QLineEdit>(dialog, "FromField").setText(ToQt(open));
    boxes.ExpectError("The filename field cannot be blank.");
    // The first of three tries. The target is still blank, which is reported although the source
    // is open as well.
    Click(dialog, "OKButton");

    Child<QLineEdit>(dialog, "ToField").setText("Brand New");
    boxes.ExpectError(HasSubstr("want to rename is currently open"));
    Click(dialog, "OKButton");

    // Queued before the browse button is clicked; the chosen file replaces the open database in
    // FromField, so the third try succeeds.
    ExpectFileDialog("Browse For File", "old.dat");
    Click(dialog, "OvcAttachedButton1");
    Click(dialog, "OKButton");
    const QStringList log = Child<QPlainTextEdit>(dialog, "StatusList").toPlainText().split('\n');
    // "Brand New" becomes brand_ne: small letters, an underscore for the blank, and eight
    // characters at most.
    EXPECT_EQ(log.front(), ToQt(DataFolder + "old.dat -> " + DataFolder + "brand_ne.dat SUCCESSFUL"));
    // Once the log is shown, the dialog can no longer be confirmed and is left by CloseButton.
    EXPECT_FALSE(Child<QWidget>(dialog, "OKButton").isVisible());
    Click(dialog, "CloseButton");
  });
  Choose("RenameDatabase1");
  EXPECT_THAT(ButtonCaptions(), ElementsAre("Brand_ne", "Open"));
  // The refused database is still open under its old name.
  EXPECT_EQ(Active().DatabaseName(), open);
}

}  // namespace
}  // namespace quorvel::test
