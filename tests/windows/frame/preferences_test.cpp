/*
 * Drives the preferences dialog from the main window's menu and checks what arrives in
 * ProgramSettings and in the settings file. A test hands its steps to Use(), which runs them while
 * the dialog is open and then presses a button. The helpers that look up controls go through the
 * pointer that Use() sets, so they belong inside those steps. Expectations after Use() look at the
 * settings in memory or at a record made afresh by TQuorvelIniRecord::Create().
 */
#include <gmock/gmock.h>

#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QSpinBox>

#include "platform/widgets/qt_text.h"
#include "shared/widgets/folder_dialog.h"
#include "windows/frame/preferences_dialog.h"
#include "windows/support/main_window_fixture.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Preferences : public MainWindowTest {
 protected:
  /// Opens the dialog, takes these steps in it, and presses a button.
  void Use(const std::function<void()>& steps, const QString& button = "OKBtn") {
    // Must be registered before Choose() opens the dialog. The lambda holds the parameters of
    // Use() by reference, so it has to run before Use() returns.
    dialogs.Expect<TPreferencesForm>([&](TPreferencesForm& dialog) {
      dialog_ = &dialog;
      steps();
      Click(dialog, button);
    });
    Choose("Preferences1");
  }

  template <typename T>
  T& Control(const QString& name) {
    return Child<T>(*dialog_, name);
  }

  // Focusing the list first takes the focus from the editor used before, as a user's click would.
  // The option must match exactly, since at(0) needs a hit.
  void Select(const QString& option) {
    auto& list = Control<QListWidget>("ListBox1");
    list.setFocus();
    list.setCurrentItem(list.findItems(option, Qt::MatchExactly).at(0));
  }

  /// Selects an option and goes to its editor, as Alt+S does.
  template <typename T>
  T& EditorOf(const QString& option) {
    Select(option);
    // The label's buddy is the editor of the selected option, so it is read after Select(). The
    // cast to a reference throws if the option brings another kind of editor than the test names.
    auto& editor = dynamic_cast<T&>(*Control<QLabel>("SettingLabel").buddy());
    EXPECT_TRUE(editor.isVisible());
    editor.setFocus();
    return editor;
  }

  void Pick(const QString& option, const QString& entry) { EditorOf<QComboBox>(option).setCurrentText(entry); }

 private:
  TPreferencesForm* dialog_ = nullptr;
};

TEST_F(Preferences, EveryOptionReachesItsSettingAndTheFile) {
  // Scripted ahead because the boxes come up while Use() runs.
  boxes.ExpectMessage(BoxType::kWarning, HasSubstr("Since the Database Optimization setting was changed"));
  boxes.ExpectMessage(BoxType::kWarning, HasSubstr("Since the Network Type was changed"));
  Use([&] {
    EditorOf<QSpinBox>("Browser Refresh Delay").setValue(65535);
    Pick("Confirm Before Deleting Record", "Off");
    Pick("Database Optimization", "Optimize For Data Integrity");
    Pick("Date Format", "mm.dd.yy (01.31.97)");
    Pick("Fast Search", "On");
    Pick("Field Name Font Style", "Bold, Underline");
    EditorOf<QLineEdit>("Import Path").setText("/Some/Folder");
    EditorOf<QSpinBox>("Maximum Browser Columns").setValue(7);
    Pick("Network Type", "MS-Net");
    EditorOf<QLineEdit>("Startup Database").setText("/Some/PEOPLE.DAT");
    Pick("Startup Tips", "Off");
    Pick("Time Format", "hh:mm:ss (09:30:05)");
  });

  const TQuorvelIniRecord stored = TQuorvelIniRecord::Create();
  EXPECT_EQ(stored.refresh_delay, 65535);
  EXPECT_FALSE(stored.confirm_on_delete);
  EXPECT_TRUE(stored.confirm_on_exit);
  EXPECT_TRUE(stored.use_save_mode);
  // What is stored is the part of the entry before the example in brackets: "mm.dd.yy (01.31.97)"
  // gives "mm.dd.yy".
  EXPECT_EQ(stored.date_format, "mm.dd.yy");
  EXPECT_TRUE(stored.duplicate_record_checking);
  // The entry "Bold, Underline" is stored as 5, and the second opening below must turn 5 back into
  // the same entry.
  EXPECT_EQ(stored.field_name_style, 5);
  EXPECT_EQ(stored.import_path, "/Some/Folder");
  EXPECT_EQ(stored.maximum_browser_columns, 7);
  EXPECT_EQ(stored.network_type, NetworkType::kMicrosoft);
  // The file name is put in small letters while the folder keeps its capital.
  EXPECT_EQ(stored.startup_database, "/Some/people.dat");
  EXPECT_FALSE(stored.show_tips_at_startup);
  EXPECT_EQ(stored.time_format, "hh:mm:ss");

  // The same values again bring no warning, and Fast Search lasts although it is not stored.
  Use([&] {
    EXPECT_EQ(EditorOf<QComboBox>("Network Type").currentText(), "MS-Net");
    EXPECT_EQ(EditorOf<QComboBox>("Field Name Font Style").currentText(), "Bold, Underline");
    Pick("Confirm Before Exiting Quorvel", "Off");
  });
  EXPECT_TRUE(ProgramSettings.fast_search);
  EXPECT_FALSE(ProgramSettings.confirm_on_exit);
  EXPECT_TRUE(ProgramSettings.duplicate_record_checking);
}

TEST_F(Preferences, AFormatThatTheListLacksStaysUntilItsEditorIsUsed) {
  Use([&] {
    // The box shows an entry although the setting, "hh:mm tt", has none of its own. Selecting the
    // option without focusing its editor must not write that entry back.
    Select("Time Format");
    EXPECT_EQ(Control<QComboBox>("SettingComboBox").currentText(), "hh:mm TT (09:30 PM)");
    Select("Date Format");
  });
  EXPECT_EQ(TQuorvelIniRecord::Create().time_format, "hh:mm tt");

  Use([&] {
    // Here the editor gets the focus and loses it again in Select(), which is enough to store the
    // entry shown.
    EditorOf<QComboBox>("Time Format");
    Select("Date Format");
  });
  EXPECT_EQ(TQuorvelIniRecord::Create().time_format, "hh:mm TT");
}

TEST_F(Preferences, OpeningReadsTheFileButKeepsTheHistoryAndCancelChangesNothing) {
  WriteBytes(ProgramSettings.file_name, "[Network]\nRefreshDelay=9\n");
  // Puts people.dat in the history. The file written above names no history, so reading it when
  // the dialog opens must not empty the list.
  Show(MakeDatabase("people"));
  Choose("FileClose");
  Use(
      [&] {
        EXPECT_EQ(EditorOf<QSpinBox>("Browser Refresh Delay").value(), 9);
        Pick("Network Type", "Novell");
        // Leaves the Network Type editor, so that Cancel has a finished change to discard.
        Select("Fast Search");
      },
      "CancelBtn");
  EXPECT_EQ(ProgramSettings.network_type, NetworkType::kNone);
  EXPECT_THAT(ProgramSettings.history_list, ElementsAre(DataFolder + "people.dat"));
}

TEST_F(Preferences, BrowseStartsInTheDataFolderAndFillsInThePath) {
  const std::string name = MakeClosedDatabase("people");
  Use([&] {
    EXPECT_FALSE(Control<QWidget>("BrowseButton").isVisible());
    // The folder does not exist, so the picker has to start elsewhere; accepting it untouched
    // fills in the folder it started in.
    EditorOf<QLineEdit>("Import Path").setText("/no/such/folder");
    dialogs.Expect<TvdBrowseDirForm>([](TvdBrowseDirForm& picker) { picker.accept(); });
    Control<QPushButton>("BrowseButton").click();

    Select("Startup Database");
    dialogs.Expect<QFileDialog>([](QFileDialog& picker) {
      Child<QLineEdit>(picker, "fileNameEdit").setText("people.dat");
      // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
      // file dialog's own version still runs.
      static_cast<QDialog&>(picker).accept();
    });
    Control<QPushButton>("BrowseButton").click();
  });
  EXPECT_EQ(ProgramSettings.import_path + "/", DataFolder);
  EXPECT_EQ(ProgramSettings.startup_database, name);
}

}  // namespace
}  // namespace quorvel::test
