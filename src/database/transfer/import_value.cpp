#include "database/transfer/import_value.h"

#include "database/field_values.h"
#include "platform/host/ascii.h"
#include "platform/text/code_page.h"
#include "platform/text/numbers.h"
#include "platform/text/trim.h"
#include "shared/date_text.h"

namespace quorvel {
namespace {

bool PutImportedText(ByteSpan record, const TFieldRecord& field, std::string_view value) {
  const text::StoredText stored = text::FromUtf8(value);
  PutText(record, field, stored.text);
  // No text holds a NUL: it is the mark of a file that is not text at all.
  return stored.lost == 0 && value.find('\0') == std::string_view::npos;
}

bool PutImportedNumber(ByteSpan record, const TFieldRecord& field, std::string_view value) {
  if (value.empty()) return PutNumber(record, field, 0);
  // Whatever stands before the number, such as a currency sign, is passed over; a typographic minus must not be.
  std::string plain = text::FromUtf8(value).text;
  plain.erase(0, plain.find_first_of("0123456789.-"));
  const std::optional<double> number = text::ParseReal(plain);
  if (number && PutNumber(record, field, *number)) return true;
  PutNumber(record, field, 0);
  return false;
}

/// For dates and times alike.
bool PutImportedMoment(ByteSpan record, const TFieldRecord& field, std::string_view value,
                       std::int32_t (*parse)(std::string_view), std::int32_t (*present)()) {
  constexpr std::int32_t kNone = text::kNoDate;
  static_assert(kNone == text::kNoTime);
  // The export writes the separators of its picture even where there is no value.
  const bool empty = value.find_first_not_of(" -/.:") == std::string_view::npos;
  const std::int32_t moment = empty ? kNone : parse(value);
  const bool understood = empty || moment != kNone;
  PutInteger(record, field, understood ? moment : present());
  return understood;
}

bool MeansChecked(std::string_view value) {
  return EqualsIgnoringCase(value, "TRUE") || EqualsIgnoringCase(value, "YES") || EqualsIgnoringCase(value, "ON");
}

}  // namespace

bool PutImportedValue(ByteSpan record, const TFieldRecord& field, std::string_view value) {
  switch (field.type) {
    case FieldType::kString:
    case FieldType::kMemo:
      return PutImportedText(record, field, value);
    case FieldType::kNumber:
      return PutImportedNumber(record, field, text::Trim(value));
    case FieldType::kDate:
      return PutImportedMoment(record, field, text::Trim(value), ParseDateText, text::Today);
    case FieldType::kTime:
      return PutImportedMoment(record, field, text::Trim(value), ParseTimeText, text::CurrentTime);
    case FieldType::kCheckBox:
      PutChecked(record, field, MeansChecked(text::Trim(value)));
      return true;
    default:
      return true;
  }
}

}  // namespace quorvel
