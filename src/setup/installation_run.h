#pragma once

#include <functional>

#include "setup/installation.h"
#include "setup/overwrite_policy.h"
#include "setup/product_extraction.h"

namespace quorvel {

enum class RunOutcome {
  kStopped,  ///< The user has been told why, and may try again.
  kInstalled,
  kInstalledWithGroup,
};

/// Unpacks the archive, copies the read-me files, moves the shared files and offers the Program Manager group.
/// After a step with errors the user chooses whether to go on.
RunOutcome RunInstallation(const Installation& installation, ExtractionDisplay& display, OverwritePolicy& overwrite,
                           std::function<void()> serve_events);

}  // namespace quorvel
