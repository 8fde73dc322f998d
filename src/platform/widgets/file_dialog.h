#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace quorvel {

/// Lets the user pick a file that exists. `filters` are Qt's name filters, with ";;" between them.
std::optional<std::string> ChooseExistingFile(QWidget* owner, const QString& title, std::string_view folder,
                                              const QString& filters, const QString& default_suffix = {});

}  // namespace quorvel
