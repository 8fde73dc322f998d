#include "fields/form_font.h"

#include "database/settings.h"

namespace quorvel {

QFont FormFont() {
  QFont font("Liberation Sans");
  font.setPixelSize(12);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

QFont CaptionFont() {
  QFont font = FormFont();
  font.setBold((ProgramSettings.field_name_style & kFieldNameBold) != 0);
  font.setItalic((ProgramSettings.field_name_style & kFieldNameItalic) != 0);
  font.setUnderline((ProgramSettings.field_name_style & kFieldNameUnderline) != 0);
  return font;
}

}  // namespace quorvel
