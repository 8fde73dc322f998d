// Converting and then using a database of the DOS edition.

#include "database/support/sample_database.h"
#include "fuzz/support/database_session.h"
#include "fuzz/support/target.h"

namespace quorvel::fuzz {
namespace {

// Any type but string and memo becomes 2; Seeds leaves only text and number fields.
char DosTypeOf(FieldType type) { return type == FieldType::kString ? 1 : type == FieldType::kMemo ? 6 : 2; }

// The header has 6 bytes, then one 21-byte entry that stays zero, then 21 bytes for each field
// with the type at offset 16. Three fields give 27 + 63 = 90 bytes, and byte 2 holds 4.
std::string HeaderFileOf(const std::vector<TFieldRecord>& fields) {
  std::string header(6 + 21, '\0');
  header[2] = static_cast<char>(fields.size() + 1);
  for (const TFieldRecord& field : fields) header.append(16, '\0').append(1, DosTypeOf(field.type)).append(4, '\0');
  return header;
}

/// An empty prompt leaves each field its own name.
std::string InfoFileOf(const std::vector<TFieldRecord>& fields, const std::string& prompt) {
  std::string info;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    info += "CurrentField=" + std::to_string(i) + "\r\nFPrompt=" + (prompt.empty() ? fields[i].field_name : prompt) +
            "\r\nFLength=" + std::to_string(fields[i].field_length) +
            "\r\nDecimalPlaces=2\r\nDisplayLen=0Ah\r\nFCol=12\r\nFRow=2\r\nPCol=1\r\nPRow=0x2\r\nTabOrder=1\r\n";
  }
  // The byte 0x1A marks the end of a text file under DOS.
  return info + '\x1A';
}

}  // namespace

std::vector<Input> Seeds() {
  std::vector<TFieldRecord> fields = test::SampleFields();
  // The same reduced list makes the data file, the header and the info file, so the three agree in
  // a seed.
  std::erase_if(fields,
                [](const TFieldRecord& field) { return !field.HoldsText() && field.type != FieldType::kNumber; });
  const test::Station station;
  test::MakeDatabase("cards.dat", {{"Quay", "a memo", "1.5"}, {"Row", "", "-20"}}, fields);

  std::vector<Input> seeds;
  for (const char* prompt : {"", " ", "Item9", "A name of thirty characters 99"}) {
    // The number of seeds so far picks the choices, so the four prompts get the numbers 0 to 3.
    seeds.push_back({ArbitraryChoices(static_cast<unsigned>(seeds.size())),
                     {{"CARDS.DAT", test::ReadBytes(DataFolder + "cards.dat")},
                      {"CARDS.DBH", HeaderFileOf(fields)},
                      {"CARDS.INF", InfoFileOf(fields, prompt)}}});
  }
  return seeds;
}

void Run(const Input& input) { WorkWithDatabase(input, "CARDS.DAT"); }

}  // namespace quorvel::fuzz
