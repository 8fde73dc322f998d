/*
 * Puts two one-character boxes into a caller's form and reads them back as a Delimiters value.
 * They start out with the default delimiters, and delimiters() converts their current text at each
 * call, so no second copy has to be kept in step.
 */
#include "exchange/transfer/delimiter_fields.h"

#include <QFormLayout>
#include <QLineEdit>

#include "platform/widgets/dialog.h"
#include "platform/widgets/qt_text.h"

namespace quorvel {
namespace {

QLineEdit* AddBox(QFormLayout& form, const char* name, const QString& caption, const std::string& delimiter) {
  auto* box = Named(name, new QLineEdit(ToQt(delimiter)));
  box->setMaxLength(1);
  // An emptied box still shows the delimiter it started with.
  box->setPlaceholderText(box->text());
  box->setAlignment(Qt::AlignCenter);
  box->setFixedWidth(2 * box->sizeHint().height());
  form.addRow(caption, box);
  return box;
}

}  // namespace

DelimiterFields::DelimiterFields(QFormLayout& form, const QString& text_caption, const QString& field_caption)
    : text_(AddBox(form, "TextDelimiterField", text_caption, Delimiters().text)),
      field_(AddBox(form, "FieldDelimiterField", field_caption, Delimiters().field)) {}

Delimiters DelimiterFields::delimiters() const {
  return Delimiters::OrDefaults(FromQt(text_->text()), FromQt(field_->text()));
}

}  // namespace quorvel
