#pragma once

#include <string>
#include <string_view>

#include "platform/text/pictures.h"

namespace quorvel::text {

/// The beginning of a date or a time as it is being typed, with the picture's separators put in: under "mm/dd/yy",
/// "12" gives "12/", "123" gives "12/3" and "1-5" gives "1/5". No letter or digit is ever dropped or changed.
std::string Punctuate(std::string_view typed, std::string_view picture, PictureKind kind);

}  // namespace quorvel::text
