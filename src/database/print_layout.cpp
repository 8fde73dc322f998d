#include "database/print_layout.h"

#include <utility>

namespace quorvel {

TFieldRecord AddedToPrintLayout(TFieldRecord field) {
  field.on_print_layout = true;
  field.print_left = field.field_left;
  field.print_top = field.field_top;
  field.print_width = field.field_width;
  field.print_height = field.field_height;
  field.print_decimal_places = field.decimal_places;
  field.print_show_caption = field.show_caption;
  field.print_caption_left = field.caption_left;
  field.print_caption_top = field.caption_top;
  return field;
}

TFieldRecord WithPlacesSwapped(TFieldRecord field) {
  std::swap(field.print_left, field.field_left);
  std::swap(field.print_top, field.field_top);
  std::swap(field.print_width, field.field_width);
  std::swap(field.print_height, field.field_height);
  std::swap(field.print_show_caption, field.show_caption);
  std::swap(field.print_caption_left, field.caption_left);
  std::swap(field.print_caption_top, field.caption_top);
  return field;
}

}  // namespace quorvel
