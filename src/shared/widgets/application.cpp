/*
 * Sets up the application and looks at events before Qt delivers them: F1 opens help, and a
 * standard exception that leaves a handler becomes an error box.
 */
#include "shared/widgets/application.h"

#include <QKeyEvent>
#include <QWidget>

#include <exception>

#include "platform/widgets/caption_style.h"
#include "platform/widgets/help.h"
#include "platform/widgets/icons.h"

namespace quorvel {
namespace {

bool IsHelpKey(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  // Combinations such as Shift+F1 pass through, and a key held down asks for help only once.
  return key.key() == Qt::Key_F1 && key.modifiers() == Qt::NoModifier && !key.isAutoRepeat();
}

}  // namespace

Application::Application(int& argc, char** argv, const QString& title) : QApplication(argc, argv) {
  setApplicationName(title);
  setWindowIcon(Icon("quorvel"));
  UseCaptionStyle();
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    // Qt also sends key events to window objects that are no widgets; the type test keeps the cast
    // below valid.
    if (receiver->isWidgetType() && IsHelpKey(*event)) {
      ShowHelp(HelpContextOf(static_cast<QWidget*>(receiver)));
      return true;
    }
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowMessageBox("Error", std::string("The command could not be completed.  (") + error.what() + ")");
    return true;
  }
}

}  // namespace quorvel
