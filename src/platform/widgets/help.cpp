/*
 * Ties help topics to widgets through a dynamic Qt property, and passes requests for help to
 * whichever help system is installed at the time.
 */
#include "platform/widgets/help.h"

#include <QVariant>
#include <QWidget>

#include "shared/installed.h"

namespace quorvel {
namespace {

constexpr const char* kContextProperty = "helpContext";

}  // namespace

void ShowHelp(HelpContext context) {
  if (HelpSystem* const help = Installed<HelpSystem>::Current()) help->Show(context);
}

void SetHelpContext(QWidget& widget, HelpContext context) {
  widget.setProperty(kContextProperty, static_cast<int>(context));
}

HelpContext HelpContextOf(const QWidget* widget) {
  // The walk starts at the widget itself, so its own context wins over a parent's.
  for (; widget != nullptr; widget = widget->parentWidget()) {
    const QVariant context = widget->property(kContextProperty);
    if (context.isValid()) return static_cast<HelpContext>(context.toInt());
  }
  return HelpContext::kNone;
}

}  // namespace quorvel
