#pragma once

#include <string>

class QByteArray;
class QWidget;

// What stands in for the printer on a machine that has none.

namespace quorvel {

/// Empty after Cancel. The name always ends in ".pdf", so a slip never makes it a file of a database. The user has
/// agreed to replace a file of that name.
std::string AskForPdfFile(QWidget* owner);

/// False, after an error box, when the file could not be written; an older one is untouched then.
[[nodiscard]] bool WritePdfFile(const std::string& path, const QByteArray& pdf);

}  // namespace quorvel
