/*
 * Builds macro commands for Program Manager and sends them through one manager object. The group
 * is created first, since the items are meant for it.
 */
#include "setup/program_group.h"

#include "platform/host/path.h"
#include "platform/install/program_manager.h"
#include "shared/messages.h"

namespace quorvel {

bool CreateProgramGroup(const Installation& installation) {
  const Product& product = installation.product();
  const std::string name(product.display_name);
  const std::string program = install::MacroWord(host::Join(installation.dest_dir, product.program_file));
  const std::string help = install::MacroWord(host::Join(installation.dest_dir, product.help_file));

  install::ProgramManager manager;
  if (!manager.ExecuteMacro("[CreateGroup(" + name + ")]\r\n")) {
    ShowMessageBox("Error", "Unable to create group!");
    return false;
  }
  // The || stops at the first refusal, so the help item is not tried after a refused program item.
  // A group or item that was already made is left in place.
  if (!manager.ExecuteMacro("[AddItem(" + program + ", " + name + ")]\r\n") ||
      !manager.ExecuteMacro("[AddItem(WINHELP.EXE " + help + ", " + name + " Help)]\r\n")) {
    ShowMessageBox("Error", "Unable to create icon!");
    return false;
  }
  return true;
}

}  // namespace quorvel
