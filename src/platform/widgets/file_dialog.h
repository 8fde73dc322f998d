#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace quorvel {

/// A file that stands for another one of its name while that one is missing, such as the file that holds a database's
/// records while they are being rewritten.
struct StandIn {
  QString extension;   ///< With its dot.
  QString stands_for;  ///< The extension that it is listed and chosen under.
};

/// Lets the user pick a file that exists. `filters` are Qt's name filters, with ";;" between them. With a stand-in, a
/// file of the stand-in's extension whose namesake is missing is listed under that namesake's name, and that name is
/// taken as if its file existed.
std::optional<std::string> ChooseExistingFile(QWidget* owner, const QString& title, std::string_view folder,
                                              const QString& filters, const QString& default_suffix = {},
                                              const std::optional<StandIn>& stand_in = {});

}  // namespace quorvel
