// Opening and using a database whose layout, records, indexes or settings are damaged.

#include "database/field_defaults.h"
#include "database/support/sample_database.h"
#include "fuzz/support/database_session.h"
#include "fuzz/support/target.h"

namespace quorvel::fuzz {
namespace {

constexpr const char* kName = "cards.dat";

// Makes a database in a station of its own and returns its files as a seed, with choices that
// follow from the number.
Input DatabaseOf(const std::vector<TFieldRecord>& fields, NetworkType network_type, unsigned number) {
  const test::Station station(network_type);
  {
    // The inner block destroys the database first, so the folder is copied after the object has
    // let go of its files.
    const std::unique_ptr<TDatabaseFile> database = test::MakeDatabase(kName, test::SampleRows(), fields);
    // A row that is added and deleted leaves a free slot among the records.
    database->DeleteByRef(test::AddRow(*database, {"Gone"}));
  }
  return Input::Of(station.folder(), ArbitraryChoices(number));
}

}  // namespace

std::vector<Input> Seeds() {
  const std::vector<TFieldRecord> one_field = {AppendedTo({}, NewFieldRecord(FieldType::kString, "Name", 16))};
  std::vector<Input> seeds;
  for (unsigned number = 0; number < 8; ++number) {
    // Seeds 0 and 1 have one field, 2 to 7 the sample fields; even numbers go without a network.
    const NetworkType network_type = number % 2 == 0 ? NetworkType::kNone : NetworkType::kMicrosoft;
    seeds.push_back(DatabaseOf(number < 2 ? one_field : test::SampleFields(), network_type, number));
  }
  return seeds;
}

void Run(const Input& input) { WorkWithDatabase(input, kName); }

}  // namespace quorvel::fuzz
