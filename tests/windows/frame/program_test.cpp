// The real program, on a display of its own.

#include <gmock/gmock.h>

#include <QFile>

#include "database/database_file.h"
#include "database/support/sample_database.h"
#include "platform/widgets/qt_text.h"
#include "shared/files.h"
#include "support/scripted_user.h"
#include "support/widgets/desktop.h"
#include "support/widgets/driving.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Program : public ::testing::Test {
 protected:
  Program() {
    QFile::copy(BuiltFile("bin/quorvelw"), ToQt(DataFolder + "quorvelw"));
    ProgramSettings.show_tips_at_startup = false;
    ProgramSettings.Write();
  }

  void Start(const QStringList& arguments = {}) { program = &desktop.Start(ToQt(DataFolder + "quorvelw"), arguments); }

  void WaitForChild(const QString& title) { desktop.WaitForActiveWindow("Quorvel For Windows - [" + title + "]"); }

  void ExpectCleanEnd() {
    ASSERT_TRUE(WaitUntil([&] { return program->state() == QProcess::NotRunning; }));
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
  }

  /// Starts the program on a database of three records, saves a fourth and begins a fifth.
  void StartAndLeaveWorkUnfinished() {
    MakeDatabase("people", SampleRows());
    const std::size_t size = ReadBytes(DataFolder + "people.dat").size();
    Start({"people"});
    WaitForChild("people.dat");
    desktop.Press({"ctrl+a"});
    desktop.Type("Saved");
    desktop.Press({"ctrl+s", "ctrl+a"});
    desktop.Type("Unsaved");
    ASSERT_TRUE(WaitUntil([&] { return ReadBytes(DataFolder + "people.dat").size() > size; }));
  }

  /// An index that needed rebuilding would bring a question, and so fail the test.
  static std::vector<std::string> StoredNames(const std::string& file) {
    const auto database = TDatabaseFile::Open(DataFolder + file);
    return database ? Column(*database, 1) : std::vector<std::string>();
  }

  Station station;
  ScriptedBoxes boxes;
  Desktop desktop;
  QProcess* program = nullptr;
};

TEST_F(Program, ANewUserMakesADatabaseAndSavesARecordWithTheKeyboardAlone) {
  Start();
  WaitForChild("Quorvel Databases");
  desktop.Press({"alt+f", "n"});
  desktop.WaitForActiveWindow("New Database");
  desktop.Type("friends\tMy Friends\t");
  desktop.Press({"Down", "Return"});
  WaitForChild("My Friends");

  desktop.Press({"ctrl+a"});
  desktop.Type("Ada Byron\t12 St James Square\t\tLondon\tuk");
  desktop.Press({"ctrl+s", "alt+f", "x"});
  desktop.WaitForActiveWindow("Confirm");
  desktop.Press({"Return"});
  ExpectCleanEnd();

  const auto database = TDatabaseFile::Open(DataFolder + "friends.dat");
  ASSERT_TRUE(database);
  EXPECT_THAT(AllRows(*database),
              ElementsAre(Row{"Ada Byron", "12 St James Square", "", "London", "UK", "", "", "", ""}));
  EXPECT_THAT(TQuorvelIniRecord::Create().history_list, ElementsAre(DataFolder + "friends.dat"));
}

TEST_F(Program, EmergencyExitAsksNoWindowAndKeepsWhatWasSaved) {
  StartAndLeaveWorkUnfinished();
  desktop.Press({"alt+h", "e"});
  desktop.WaitForActiveWindow("Warning");
  desktop.Press({"Return"});
  ExpectCleanEnd();
  EXPECT_THAT(StoredNames("people.dat"), ElementsAre("Adams", "Müller", "Saved", "Zhang"));
  EXPECT_THAT(TQuorvelIniRecord::Create().history_list, IsEmpty());
}

TEST_F(Program, TheTerminateSignalIsAnEmergencyExitEvenUnderADialog) {
  StartAndLeaveWorkUnfinished();
  desktop.Press({"alt+f", "x"});
  desktop.WaitForActiveWindow("Confirm");
  program->terminate();
  ExpectCleanEnd();
  EXPECT_THAT(StoredNames("people.dat"), ElementsAre("Adams", "Müller", "Saved", "Zhang"));
}

TEST_F(Program, TheKeyboardStaysWithTheRecordWindowAfterAShortStatusWindow) {
  MakeDatabase("people", SampleRows());
  Start({"people"});
  WaitForChild("people.dat");
  const auto add_by_keyboard = [&](const QString& name) {
    desktop.Press({"ctrl+a"});
    desktop.Type(name);
    desktop.Press({"ctrl+s"});
    ASSERT_TRUE(WaitUntil([&] { return ToQt(ReadBytes(DataFolder + "people.dat")).contains(name); }));
  };
  const std::pair<QStringList, QString> commands[] = {
      {{"alt+g", "Down", "Down", "Return"}, "Warning"},  // Tag All
      {{"alt+g", "d"}, "Confirm"},                       // Delete Tagged
  };
  for (const auto& [keys, question] : commands) {
    desktop.Press(keys);
    desktop.WaitForActiveWindow(question);
    desktop.Press({"Return"});
    WaitForChild("people.dat");
    add_by_keyboard(question == "Warning" ? "Zed" : "Yan");
  }
}

TEST_F(Program, AFieldChangeCutShortByAKillIsUndoneAtTheNextOpen) {
  std::vector<Row> rows;
  for (int number = 0; number < 20'000; ++number) rows.push_back({"N" + std::to_string(number)});
  MakeDatabase("people", rows);
  Start({"people"});
  WaitForChild("people.dat");
  desktop.Press({"alt+y"});
  ASSERT_TRUE(WaitUntil([] { return IsFile(DataFolder + "people.lay"); }));
  desktop.Press({"alt+u", "a"});
  desktop.WaitForActiveWindow("Field Properties");
  desktop.Press({"ctrl+a"});
  desktop.Type("Age");
  desktop.Press({"Return"});
  ASSERT_TRUE(WaitUntil([] { return IsFile(DataFolder + "people.sav"); }));
  program->kill();
  ASSERT_TRUE(WaitUntil([&] { return program->state() == QProcess::NotRunning; }));

  boxes.ExpectQuestion(BoxType::kConfirmation, ::testing::HasSubstr("Do you want to put the database back"),
                       Answer::kYes);
  const auto database = TDatabaseFile::Open(DataFolder + "people.dat");
  ASSERT_TRUE(database);
  EXPECT_EQ(database->layout().fields().size(), SampleFields().size());
  EXPECT_EQ(database->RecordCount(), 20'000);
  EXPECT_THAT(
      station.folder().Names(),
      ::testing::Each(::testing::Not(::testing::AnyOf("people.sav", "people.lay", ::testing::HasSubstr("TEMP")))));
}

TEST_F(Program, ADatabaseLeftInLayoutModeByAKilledProgramOpensAgain) {
  MakeDatabase("people", SampleRows());
  Start({"people"});
  WaitForChild("people.dat");
  desktop.Press({"alt+y"});
  ASSERT_TRUE(WaitUntil([] { return IsFile(DataFolder + "people.lay"); }));
  program->kill();
  ASSERT_TRUE(WaitUntil([&] { return program->state() == QProcess::NotRunning; }));

  // Here any box would fail the test.
  EXPECT_THAT(StoredNames("people.dat"), ElementsAre("Adams", "Müller", "Zhang"));
  EXPECT_TRUE(IsMissing(DataFolder + "people.lay"));
}

}  // namespace
}  // namespace quorvel::test
