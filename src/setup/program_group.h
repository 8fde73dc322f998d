#pragma once

#include "setup/installation.h"

namespace quorvel {

/// Makes a Program Manager group named after the product, with an item for its program and one for its help.
/// Stops at the first step that is refused, and tells the user which.
[[nodiscard]] bool CreateProgramGroup(const Installation& installation);

}  // namespace quorvel
