// setup: installs the product that the settings file beside it names.

#include <cstdlib>

#include "platform/host/places.h"
#include "setup/windows/setup_window.h"
#include "shared/widgets/application.h"

namespace quorvel {
namespace {

int InstallerMain() {
  const std::string installer_file = host::ProgramFile();
  const std::optional<InstallerSettings> settings =
      ReadInstallerSettings(installer_file, install::ProbeDriveClass(installer_file));
  if (!settings) return EXIT_FAILURE;
  TSetupDialog window(*settings);
  window.showMaximized();
  return Application::exec();
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
  const quorvel::Application application(argc, argv, "Setup");
  return quorvel::InstallerMain();
}
