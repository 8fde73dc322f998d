#pragma once

#include "platform/widgets/dialog.h"

namespace quorvel {

inline constexpr const char* kMakerWebAddress = "https://www.veld.example/";
inline constexpr const char* kMakerMailAddress = "support@veld.example";

/// A program's name, version and picture, and how to reach its maker.
class TvdAboutBox : public Dialog {
  Q_OBJECT

 public:
  TvdAboutBox(QWidget* owner, const QString& program_name, const QString& version_text, HelpContext help_context);
};

}  // namespace quorvel
