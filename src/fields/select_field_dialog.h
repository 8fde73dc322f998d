#pragma once

#include <QStringList>

#include <optional>
#include <span>

#include "database/field_record.h"
#include "platform/widgets/dialog.h"

class QListWidget;

namespace quorvel {

/// A prompt over a list of field names, of which the user picks one. A double click acts as OK.
class TSelectFieldForm : public Dialog {
 public:
  TSelectFieldForm(QWidget* owner, const QStringList& names, const QString& caption, const QString& prompt,
                   HelpContext help_context);

  /// Shows the dialog modally. The position of the chosen name, counted from 0; nothing after Cancel.
  std::optional<int> Choose();

 protected:
  QListWidget& list() const { return *list_; }

 private:
  QListWidget* list_;
};

QStringList FieldNames(std::span<const TFieldRecord> fields);

}  // namespace quorvel
