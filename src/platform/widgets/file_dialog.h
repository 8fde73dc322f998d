#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/clock.h"

class QWidget;

namespace quorvel {

/// What a file that stands in for another is listed as.
struct StandIn {
  QString stood_for;         ///< The path of the missing file.
  qint64 size = 0;           ///< Shown as the size of that file.
  host::Timestamp modified;  ///< And its date.
};

/// Files that are listed and chosen under the name of another one, which is missing: such as the files of a database
/// whose data file is gone while an open can still bring its records back.
struct StandIns {
  QStringList extensions;  ///< With their dots: those of the files that may stand in.
  /// Of the files in a folder, those that stand in for others just now, by their paths, from one look at the folder.
  std::function<QHash<QString, StandIn>(const QString& folder)> list;
};

/// Lets the user pick a file that exists. `filters` are Qt's name filters, with ";;" between them. With stand-ins, a
/// file that stands for a missing one is listed under that one's name, and that name is taken as if its file existed.
std::optional<std::string> ChooseExistingFile(QWidget* owner, const QString& title, std::string_view folder,
                                              const QString& filters, const QString& default_suffix = {},
                                              const std::optional<StandIns>& stand_ins = {});

}  // namespace quorvel
