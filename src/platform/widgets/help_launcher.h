#pragma once

#include <memory>
#include <string>

#include "platform/widgets/help.h"
#include "shared/installed.h"

class QProcess;

namespace quorvel {

/// The help system for the life of the object: it shows a help file in the viewer program that lies beside that file.
/// The viewer is a process of its own, so that it can be used beside a modal dialog; it ends with this object.
class HelpLauncher : public HelpSystem {
 public:
  explicit HelpLauncher(std::string help_file);
  ~HelpLauncher() override;

  void Show(HelpContext context) override;

 private:
  bool StartViewer();

  std::string help_file_;
  std::unique_ptr<QProcess> viewer_;
  Installed<HelpSystem> installed_{*this};
};

}  // namespace quorvel
