#include <gmock/gmock.h>

#include <QFont>
#include <QSettings>

#include <iostream>

#include "shared/widgets/application.h"
#include "support/temp_folder.h"
#include "support/widgets/desktop.h"

// Memory that the font and platform libraries keep until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus\nleak:libcups\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

static void PrintUnlessNoise(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
  if (message.startsWith("This plugin does not support") || message.contains("XDG_RUNTIME_DIR")) return;
  std::cerr << message.toStdString() << '\n';
}

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  // A test may ask for offscreen screens of its own, with "offscreen:configfile=...", or run its tests again on a
  // display of its own, which the keys and the middle button of X need (see Desktop).
  const bool offscreen = qEnvironmentVariable("QT_QPA_PLATFORM").startsWith("offscreen");
  if (!offscreen && !quorvel::test::RunsOnADesktop()) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(PrintUnlessNoise);
  const quorvel::Application application(argc, argv, "Quorvel Tests");
  // Qt's own dialogs keep what they were left with, such as the widths of a file list's columns: not for the next test.
  const quorvel::test::TempFolder qt_settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(qt_settings.path()));
  // The same text widths on every machine.
  QApplication::setFont(QFont("Liberation Sans", 9));
  return RUN_ALL_TESTS();
}
