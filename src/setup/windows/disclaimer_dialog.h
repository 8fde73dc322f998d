#pragma once

#include <string_view>

#include "platform/widgets/dialog.h"

namespace quorvel {

/// The terms under which a product is installed. Yes accepts the dialog.
class TDisclaimerForm : public Dialog {
  Q_OBJECT

 public:
  TDisclaimerForm(QWidget* owner, std::string_view display_name);
};

}  // namespace quorvel
