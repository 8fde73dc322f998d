// Reading and rewriting both kinds of settings file, and using the date and time pictures that they hold.

#include <tuple>

#include "database/support/sample_database.h"
#include "database/upkeep/history.h"
#include "fuzz/support/target.h"
#include "platform/text/picture_typing.h"
#include "platform/text/pictures.h"

namespace quorvel::fuzz {
namespace {

// Gathers the values to compare before and after a write. Of the history only the length counts,
// so a changed entry of the same list would not show here.
auto ValuesOf(const TQuorvelIniRecord& settings) {
  return std::tuple(settings.confirm_on_delete, settings.confirm_on_exit, settings.duplicate_record_checking,
                    settings.field_name_style, settings.history_list.size(), settings.maximum_browser_columns,
                    settings.network_type, settings.refresh_delay, settings.show_tips_at_startup,
                    settings.use_save_mode);
}

auto ValuesOf(const TDatIniRecord& settings) {
  return std::tuple(settings.browser_window_left, settings.browser_window_top, settings.browser_window_width,
                    settings.browser_window_height, settings.browser_window_state, settings.current_sort_key,
                    settings.database_description);
}

/// Whatever else stands in the file, what is written to it is what is read next.
void ExpectToKeep(const auto& settings, const auto& read) {
  // The write must come first, since read loads the settings from the file again.
  EXPECT_TRUE(settings.Write());
  EXPECT_EQ(ValuesOf(read()), ValuesOf(settings));
}

void UsePictures(FuzzedDataProvider& choose) {
  const std::string& date = ProgramSettings.date_format;
  const std::string& time = ProgramSettings.time_format;
  // Integers come from the end of the bytes, the last byte highest, and are added to the smallest
  // int32. The seeds end in 39 30 00 80, which makes 0x80003039 and so the value 12345.
  const auto value = choose.ConsumeIntegral<std::int32_t>();
  // A picture may keep only part of a value, as yy does with the year, so what comes back is not
  // compared.
  text::ParseDate(text::FormatDate(value, date), date);
  text::ParseTime(text::FormatTime(value, time), time);

  const std::string typed = choose.ConsumeRemainingBytesAsString();
  // The typed text is what the integer left over, from the front: "15 jan 96" in the first seed.
  // It gets its separators from the picture before it is parsed.
  const text::DayNumber day = text::ParseDate(text::Punctuate(typed, date, text::PictureKind::kDate), date);
  // Whatever was typed, parsing gives either kNoDate or a day that ToDate can turn into a date.
  EXPECT_TRUE(day == text::kNoDate || text::ToDate(day));
  const text::TimeOfDay moment = text::ParseTime(text::Punctuate(typed, time, text::PictureKind::kTime), time);
  EXPECT_TRUE(moment == text::kNoTime || text::ToTime(moment));
  // Formatting has to cope with kNoDate and kNoTime as well, as both can arrive here.
  text::FormatDate(day, date);
  text::FormatTime(moment, time);
}

}  // namespace

std::vector<Input> Seeds() {
  const struct {
    const char* date_format;
    const char* time_format;
    const char* typed;
  } cases[] = {{"dd-nnn-yy", "hh:mm tt", "15 jan 96"},
               {"mm/dd/yyyy", "hh:mm:ss", "12312049"},
               {"yy.NNN.dd", "hh:mm TT", "9:30p"}};
  const test::Station station;
  // Written once before the loop, so every seed holds the settings of a database beside those of
  // the program.
  TDatIniRecord::Create(DataFolder + "cards.dat").Write();
  std::vector<Input> seeds;
  for (const auto& [date_format, time_format, typed] : cases) {
    ProgramSettings.date_format = date_format;
    ProgramSettings.time_format = time_format;
    ProgramSettings.import_path = "C:\\Größe";
    // Two of the paths differ only in case, which gives TidyHistory something to decide.
    ProgramSettings.history_list = {"C:\\DATA\\CARDS.DAT", "/data/cards.dat", "/data/Cards.dat"};
    ProgramSettings.Write();
    // The value to format is taken from the end.
    seeds.push_back(Input::Of(station.folder(), std::string(typed) + "\x39\x30" + '\0' + '\x80'));
  }
  return seeds;
}

void Run(const Input& input) {
  FuzzedDataProvider choose = input.Chooser();
  const test::Station station;
  input.WriteTo(station.folder());

  // Loads the settings only now that the input's files are in the folder; what the global held
  // before would hide them.
  ProgramSettings = TQuorvelIniRecord::Create();
  TidyHistory();
  UsePictures(choose);
  ExpectToKeep(ProgramSettings, TQuorvelIniRecord::Create);

  const auto read = [] { return TDatIniRecord::Create(DataFolder + "cards.dat"); };
  TDatIniRecord settings = read();
  // An equals sign, brackets and letters outside ASCII all have meaning or need care in a settings
  // file, and must come back unchanged.
  settings.database_description = "Größe = [1]";
  ExpectToKeep(settings, read);
}

}  // namespace quorvel::fuzz
