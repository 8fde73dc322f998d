/*
 * Checks the two kinds of settings: the program's own, read by TQuorvelIniRecord::Create and saved
 * by Write, and the .ini beside a database, which is written when the database closes. Several
 * tests call a method on the temporary that Open returns; it is destroyed at the end of that
 * statement, so the file is written before the next line looks at it.
 */
#include "database/database_test.h"
#include "database/storage.h"
#include "shared/files.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

using SettingsTest = PeopleTest;

TEST_F(SettingsTest, TheProgramsSettingsComeBackAndOtherKeysStay) {
  const std::string path = DataFolder + "quorvelw.ini";
  WriteBytes(path,
             "[Defaults]\r\nOther=kept\r\nFieldNameBold=TRUE\r\nFieldNameUnderline=yes\r\nConfirmOnExit=FALSE\r\n"
             "DateFormat=mm/dd/yyyy\r\nMaximumBrowserColumns=many\r\n"
             "[Files]\r\nLastOpenFile1=/Data/A.DAT\r\nLastOpenFile2=\r\nLastOpenFile3=/b.dat\r\n"
             "[Network]\r\nNetworkType=msnet\r\nRefreshDelay=-4\r\n");
  TQuorvelIniRecord settings = TQuorvelIniRecord::Create();
  // Bold and underline each add a bit, which makes 5, so "yes" counts as true just like TRUE. The
  // values "many" and -4 below are unusable and give way to 20 and 5.
  EXPECT_EQ(settings.field_name_style, 5);
  EXPECT_FALSE(settings.confirm_on_exit);
  EXPECT_EQ(settings.date_format, "mm/dd/yyyy");
  EXPECT_EQ(settings.maximum_browser_columns, 20);
  EXPECT_EQ(settings.refresh_delay, 5);
  EXPECT_EQ(settings.network_type, NetworkType::kMicrosoft);
  // The blank second entry is dropped, so /b.dat moves up and is written back as LastOpenFile2.
  EXPECT_THAT(settings.history_list, ElementsAre("/Data/A.DAT", "/b.dat"));

  settings.field_name_style = kFieldNameItalic;
  settings.fast_search = settings.use_save_mode = true;
  ASSERT_TRUE(settings.Write());
  for (const char* lines : {"Other=kept\r\nFieldNameBold=FALSE\r\n", "FieldNameItalic=TRUE", "NetworkType=MSNET",
                            "LastOpenFile2=/b.dat\r\nLastOpenFile3=\r\n", "LastOpenFile5=\r\n", "UseSaveMode=TRUE"}) {
    EXPECT_THAT(ReadBytes(path), HasSubstr(lines));
  }
  // fast_search was true when the settings were written, yet a fresh read gives false.
  EXPECT_FALSE(TQuorvelIniRecord::Create().fast_search);
}

TEST_F(SettingsTest, AnyMutatedFileGivesSettingsThatWork) {
  ASSERT_TRUE(ProgramSettings.Write());
  const std::string sound = ReadBytes(ProgramSettings.file_name);
  const auto database = Open();
  // A fixed seed repeats the same 300 mutations in each run, and each starts from the sound bytes,
  // so damage does not pile up.
  std::mt19937 random(6);
  for (int round = 0; round < 300; ++round) {
    std::string bytes = sound;
    Mutate(bytes, random);
    WriteBytes(ProgramSettings.file_name, bytes);
    ProgramSettings = TQuorvelIniRecord::Create();
    EXPECT_EQ(CurrentRow(*database).front(), "Adams");
    EXPECT_TRUE(ProgramSettings.Write());
  }
}

TEST_F(SettingsTest, ClosingADatabaseWritesItsSevenKeys) {
  // Without the old file, what is read below is exactly what closing wrote.
  ASSERT_TRUE(EraseFile(File(".ini")));
  Open()->SetSortKey(3);
  EXPECT_EQ(ReadBytes(File(".ini")),
            "[Defaults]\r\nBrowserWindowHeight=668\r\nBrowserWindowLeft=50\r\nBrowserWindowState=0\r\n"
            "BrowserWindowTop=50\r\nBrowserWindowWidth=924\r\nCurrentSortKey=3\r\nDatabaseDescription=\r\n");
}

TEST_F(SettingsTest, ASortKeyThatNoFieldHasBecomesTheFirst) {
  // The layout has six fields, so 0 and 7 lie just outside the range. 258 would turn into a valid
  // 2 if it were cut to one byte.
  for (const std::string key : {"0", "7", "258", "-1"}) {
    WriteBytes(File(".ini"), "[Defaults]\nCurrentSortKey=" + key);
    EXPECT_EQ(Open()->sort_key(), 1) << key;
  }
}

TEST_F(SettingsTest, AFileThatCannotBeWrittenIsReported) {
  SetReadOnly(File(".ini"));
  // The failure shows up when the temporary database closes, so the box has to be expected
  // beforehand.
  boxes_.ExpectError(StartsWith("The settings could not be saved in " + File(".ini")));
  Open()->SetSortKey(2);
}

TEST_F(SettingsTest, NetworkSettingsWaitForTheNextStart) {
  ProgramSettings.network_type = NetworkType::kMicrosoft;
  ProgramSettings.use_save_mode = true;
  // A database opened now still behaves as the station was started, without network locking and
  // without a .dia file.
  EXPECT_FALSE(Open()->IsNetFileblock());
  EXPECT_TRUE(IsMissing(File(".dia")));
}

// 8100 has a text of its own, 8105 shows nothing after the comma, and 10010 takes the engine's
// text.
TEST_F(SettingsTest, TheErrorBoxHasATextOfItsOwnOrTheEngines) {
  const std::pair<int, std::string> cases[] = {
      {8100, "Error # 8100, Too Many Retries"},
      {8105, "Error # 8105, "},
      {10010, "Error # 10010, " + EngineErrorText(ErrorNumber::kNeedsReindexing)},
  };
  for (const auto& [number, text] : cases) {
    FailWith(static_cast<ErrorNumber>(number));
    boxes_.ExpectError(text);
    ShowEngineError();
  }
}

}  // namespace
}  // namespace quorvel::test
