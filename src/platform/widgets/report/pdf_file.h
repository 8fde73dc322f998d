#pragma once

#include <string>

#include "platform/host/result.h"

class QWidget;

// What stands in for the printer on a machine that has none.

namespace quorvel {

/// Empty after Cancel. The name always ends in ".pdf", so a slip never makes it a file of a database. The user has
/// agreed to replace a file of that name.
std::string AskForPdfFile(QWidget* owner);

/// Tells the user that the file could not be written, and why. Returns false, for the caller's outcome.
bool ReportUnwrittenFile(const std::string& path, host::Error error);

}  // namespace quorvel
