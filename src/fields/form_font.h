#pragma once

#include <QFont>

namespace quorvel {

/// Fields are placed by stored pixel coordinates, so forms, designers and text measuring all use this one font.
QFont FormFont();

/// The form font in the user's style for field names.
QFont CaptionFont();

}  // namespace quorvel
