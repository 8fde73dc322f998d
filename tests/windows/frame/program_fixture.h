#pragma once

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

class Program : public ::testing::Test {
 protected:
  Program() {
    QFile::copy(BuiltFile("bin/quorvelw"), ToQt(DataFolder + "quorvelw"));
    ProgramSettings.show_tips_at_startup = false;
    ProgramSettings.Write();
  }

  void Start(const QStringList& arguments = {}) { program = &desktop.Start(ToQt(DataFolder + "quorvelw"), arguments); }

  QString WaitForChild(const QString& title) {
    return desktop.WaitForActiveWindow("Quorvel For Windows - [" + title + "]");
  }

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

}  // namespace quorvel::test
