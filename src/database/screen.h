#pragma once

#include <string_view>

namespace quorvel {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

/// What this layer needs to know about the display, in pixels; see Installed.
class Screen {
 public:
  /// The installed one or, without any, one of 1024 x 768 whose characters are 8 x 14.
  static const Screen& Current();

  virtual ~Screen() = default;

  virtual ScreenSize Size() const = 0;

  /// In the font of the forms.
  virtual int TextWidth(std::string_view stored) const = 0;
  virtual int TextHeight() const = 0;
};

}  // namespace quorvel
