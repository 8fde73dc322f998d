/*
 * Turns constant tables of ready-made layouts into field records, and those into an empty
 * database. The list of names and the lookup of fields go through the same table, so an index into
 * one serves the other. Positions are not stored in the tables but computed on the way: each entry
 * either opens a new row or shares the row of the entry before it, which makes the order of
 * entries part of the layout.
 */
#include "database/templates/templates.h"

#include <span>

#include "database/database_file.h"
#include "database/field_defaults.h"

namespace quorvel {
namespace {

using enum FieldType;

/// Fields stand one under another, in rows of equal height.
struct TemplateField {
  std::string_view name;
  FieldType type = kString;
  // Stays 0 for the dates and check boxes in the tables, which give no length of their own.
  int length = 0;
  CharacterCase character_case = CharacterCase::kAsTyped;
  std::int16_t decimals = 0;
  // Must not be set on the first entry of a template: no row has been opened by then, and the
  // field would land at -10.
  bool beside_previous = false;
};

struct Template {
  std::string_view name;
  // Only a view: the entries have to be arrays that live as long as the program, as the constants
  // here do.
  std::span<const TemplateField> fields;
};

constexpr TemplateField kState = {"State", kString, 2, CharacterCase::kUpper};
constexpr TemplateField kNotes = {"Notes", kMemo, 1024};

// Leaves the type at its default, a string. Since it shares a row, it has to come directly after
// the entry that it belongs to.
constexpr TemplateField Reference(std::string_view name) {
  return {.name = name, .length = 20, .beside_previous = true};
}
constexpr TemplateField Amount(std::string_view name) {
  return {.name = name, .type = kNumber, .length = 15, .decimals = 2};
}

// clang-format off
constexpr TemplateField kBusinessLite[] = {
    {"Name", kString, 30},
    {"Address 1", kString, 30},
    {"Address 2", kString, 30},
    {"City", kString, 30},
    kState,
    {"Zip Code", kString, 10},
    {"Phone", kString, 12},
    {"FAX", kString, 12},
    kNotes,
};

constexpr TemplateField kBusinessStandard[] = {
    {"Name", kString, 30},
    {"Address 1", kString, 30},
    {"Address 2", kString, 30},
    {"City", kString, 30},
    kState,
    {"Zip Code", kString, 10},
    {"Phone 1", kString, 12},
    {"Phone 2", kString, 12},
    {"Phone 3", kString, 12},
    {"FAX", kString, 12},
    kNotes,
};

constexpr TemplateField kBusinessComprehensive[] = {
    {"Name", kString, 30},
    {"Address 1", kString, 30},
    {"Address 2", kString, 30},
    {"City", kString, 30},
    kState,
    {"Zip Code", kString, 10},
    {"Phone 1", kString, 12}, Reference("Ref 1"),
    {"Phone 2", kString, 12}, Reference("Ref 2"),
    {"Phone 3", kString, 12}, Reference("Ref 3"),
    {"Phone 4", kString, 12}, Reference("Ref 4"),
    {"Phone 5", kString, 12}, Reference("Ref 5"),
    {"Notes", kMemo, 2048},
};

constexpr TemplateField kEquipment[] = {
    {"Description", kString, 30},
    {"Model Number", kString, 30},
    {"Serial Number", kString, 30},
    {"Purchased From", kString, 30},
    {"Purchase Date", kDate},
    Amount("Original Value"),
    Amount("Current Value"),
    {"Current Location", kString, 30},
    kNotes,
};

constexpr TemplateField kLibrary[] = {
    {"Title", kString, 40},
    {"Sub-Title", kString, 40},
    {"Author", kString, 40},
    {"Publisher", kString, 40},
    {"ISBN", kString, 30},
    {"Subject", kString, 40},
    {"Category", kString, 40},
    {"Year", kString, 4},
    kNotes,
};

constexpr TemplateField kPasswords[] = {
    {"Service Name", kString, 30},
    {"User Name", kString, 30},
    {"Password", kString, 30},
    {"Case Sensitive", kCheckBox},
};

constexpr TemplateField kSoftware[] = {
    {"Product Name", kString, 30},
    {"Author", kString, 30},
    {"Serial #", kString, 30},
    {"Registration #", kString, 30},
    {"Registered To", kString, 30},
    {"Date Purchased", kDate},
    {"Phone 1", kString, 12},
    {"Phone 2", kString, 12},
    kNotes,
};
// clang-format on

constexpr Template kTemplates[] = {
    {"Business Lite", kBusinessLite},
    {"Business Standard", kBusinessStandard},
    {"Business Comprehensive", kBusinessComprehensive},
    {"Equipment", kEquipment},
    {"Library", kLibrary},
    {"Passwords", kPasswords},
    {"Software", kSoftware},
};

// Rows are counted from 0, and row n stands at 14 + 24 * n, so the third one is at 62.
constexpr int kFirstTop = 14;
constexpr int kRowHeight = 24;
constexpr int kFirstColumn = 10;
constexpr int kSecondColumn = 300;
// Values start this far right of their captions: at 110 in the first column and at 400 in the
// second. A value in the first column thus has 190 units before the second caption begins at 300.
constexpr int kCaptionWidth = 100;

TFieldRecord MakeField(const TemplateField& entry, int top) {
  const int column = entry.beside_previous ? kSecondColumn : kFirstColumn;
  TFieldRecord field = NewFieldRecord(entry.type, entry.name, entry.length, top, column + kCaptionWidth);
  field.caption_left = static_cast<std::int16_t>(column);
  field.character_case = entry.character_case;
  field.decimal_places = entry.decimals;
  return field;
}

}  // namespace

// The views point at string literals, so they stay good after the vector is gone.
std::vector<std::string_view> TemplateNames() {
  std::vector<std::string_view> names;
  for (const Template& each : kTemplates) names.push_back(each.name);
  return names;
}

std::vector<TFieldRecord> TemplateFields(std::size_t index) {
  std::vector<TFieldRecord> fields;
  // Starts one row too high, because the first entry already moves down by one. In Business
  // Comprehensive, "Phone 1" is the seventh entry and gets 14 + 6 * 24 = 158; "Ref 1" keeps 158,
  // and "Phone 2" goes to 182.
  int top = kFirstTop - kRowHeight;
  // The index is not checked here; it has to be less than the number of names.
  for (const TemplateField& entry : kTemplates[index].fields) {
    if (!entry.beside_previous) top += kRowHeight;
    fields.push_back(AppendedTo(fields, MakeField(entry, top)));
  }
  return fields;
}

std::unique_ptr<TDatabaseFile> BuildTemplateDatabase(std::size_t index, std::string_view name,
                                                     std::string description) {
  // The layout is written before the database is created under the same name; when writing fails,
  // creation is not tried.
  if (!TLayoutDatabase::WriteNew(name, TemplateFields(index))) return nullptr;
  return TDatabaseFile::Create(name, std::move(description));
}

}  // namespace quorvel
