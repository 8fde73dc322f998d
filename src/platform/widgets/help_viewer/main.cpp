// quorvel-help FILE [CONTEXT]
//
// Shows a help file. With "-" for the context it takes contexts from standard input, one a line, and ends with it.

#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>

#include <iostream>

#include "platform/text/numbers.h"
#include "platform/widgets/caption_style.h"
#include "platform/widgets/help_viewer/help_window.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/qt_text.h"

namespace quorvel {
namespace {

int ContextOf(std::string_view text) { return text::ParseInteger(text).value_or(0); }

void FollowStandardInput(HelpWindow& window) {
  auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &window);
  // Unbuffered, so that a second line that is already waiting still wakes the notifier.
  std::setvbuf(stdin, nullptr, _IONBF, 0);
  QObject::connect(input, &QSocketNotifier::activated, &window, [&window] {
    std::string line;
    std::getline(std::cin, line) ? window.ShowTopic(ContextOf(line)) : QApplication::exit();
  });
}

int Run(const QStringList& arguments) {
  std::optional<HelpFile> file = HelpFile::Load(FromQt(arguments.value(1)));
  if (!file) {
    QMessageBox box(QMessageBox::NoIcon, "Error", "The help file " + arguments.value(1) + " could not be opened.");
    box.setIconPixmap(MessageBoxPicture("error", box));
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return EXIT_FAILURE;
  }
  HelpWindow window(std::move(*file));
  if (arguments.value(2) == "-") {
    FollowStandardInput(window);
  } else {
    window.ShowTopic(ContextOf(FromQt(arguments.value(2))));
  }
  return QApplication::exec();
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QApplication::setWindowIcon(quorvel::Icon("quorvel"));
  quorvel::UseCaptionStyle();
  return quorvel::Run(QApplication::arguments());
}
