/*
 * Builds a database from each built-in template under one file name, opens it again, and compares
 * field count, record length and description with a fixed table. A second test looks at the screen
 * positions, tab order and browse column that TemplateFields gives, without making a database.
 */
#include "database/templates/templates.h"

#include <gmock/gmock.h>

#include "database/database_file.h"
#include "database/support/sample_database.h"
#include "support/scripted_user.h"

namespace quorvel::test {
namespace {

TEST(Templates, EachMakesADatabaseThatOpensAgain) {
  const Station station;
  const ScriptedBoxes boxes;
  const struct {
    std::string_view name;
    int fields;
    int record_length;
  } expected[] = {
      {"Business Lite", 9, 1193},
      {"Business Standard", 11, 1219},
      {"Business Comprehensive", 17, 2361},
      {"Equipment", 9, 1200},
      {"Library", 9, 1311},
      {"Passwords", 4, 98},
      {"Software", 9, 1214},
  };
  ASSERT_EQ(TemplateNames().size(), std::size(expected));

  const std::string name = DataFolder + "new.dat";
  // The order of the table matters, since i selects both the row and the template. Each round
  // builds over the file of the round before, whose database object has been destroyed by then.
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(TemplateNames()[i], expected[i].name);
    ASSERT_TRUE(BuildTemplateDatabase(i, name, "Mine & Yours"));
    const auto database = TDatabaseFile::Open(name);
    ASSERT_TRUE(database);
    EXPECT_EQ(database->layout().FieldCount(), expected[i].fields);
    EXPECT_EQ(database->record_length(), expected[i].record_length);
    EXPECT_EQ(database->settings().database_description, "Mine & Yours");
  }
}

TEST(Templates, FieldsStandInRowsAndTheReferencesBesideThePhones) {
  const auto place = [](const TFieldRecord& field) {
    return std::vector<int>{field.caption_left, field.caption_top, field.field_left, field.field_top,
                            field.field_height};
  };
  EXPECT_THAT(place(TemplateFields(0).back()), ::testing::ElementsAre(10, 208, 110, 206, 60));

  const std::vector<TFieldRecord> fields = TemplateFields(2);
  EXPECT_EQ(fields[4].character_case, CharacterCase::kUpper);
  EXPECT_THAT(place(fields[6]), ::testing::ElementsAre(10, 160, 110, 158, 20));
  EXPECT_THAT(place(fields[7]), ::testing::ElementsAre(300, 160, 400, 158, 20));
  // The two numbers differ by one: the field at index 7 has tab order 7 but browse column 8.
  EXPECT_EQ(fields[7].tab_order, 7);
  EXPECT_EQ(fields[7].browse_column, 8);
  EXPECT_EQ(fields.back().field_top, 278);
}

}  // namespace
}  // namespace quorvel::test
