#pragma once

#include "shared/help_context.h"

class QWidget;

namespace quorvel {

/// Shows the topics of the help file; see Installed. With none installed, asking for help does nothing.
class HelpSystem {
 public:
  virtual ~HelpSystem() = default;

  virtual void Show(HelpContext context) = 0;
};

void ShowHelp(HelpContext context);

/// Names the topic that F1 opens in this widget and in everything inside it.
void SetHelpContext(QWidget& widget, HelpContext context);

/// The context of the nearest widget around this one that has one; kNone when none has.
HelpContext HelpContextOf(const QWidget* widget);

}  // namespace quorvel
