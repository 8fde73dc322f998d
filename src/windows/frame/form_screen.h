#pragma once

#include "database/screen.h"
#include "shared/installed.h"

namespace quorvel {

/// The real screen and the font of the forms, for the database layer, for the life of the object.
class FormScreen : public Screen {
 public:
  ScreenSize Size() const override;
  int TextWidth(std::string_view stored) const override;
  int TextHeight() const override;

 private:
  Installed<Screen> installed_{*this};
};

}  // namespace quorvel
