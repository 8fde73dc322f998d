/*
 * Shows messages as modal boxes and turns the button pressed into a plain answer. Each call builds
 * a Box on the stack, adds its buttons and blocks in exec until one is chosen. The box signs up
 * with ReturnFocusAfter, so the keyboard is given back when the call ends and the box is
 * destroyed.
 */
#include "shared/widgets/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/widgets/dialog.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/qt_text.h"
#include "shared/widgets/focus_return.h"

namespace quorvel {
namespace {

QString PictureOf(BoxType type) {
  switch (type) {
    case BoxType::kInformation:
      return "about";
    case BoxType::kWarning:
      return "warning";
    case BoxType::kConfirmation:
      return "help";
    case BoxType::kError:
      break;
  }
  return "error";
}

class Box : public QMessageBox {
 public:
  Box(BoxType type, std::string_view text) {
    setIconPixmap(MessageBoxPicture(PictureOf(type), *this));
    setWindowTitle(ToQt(CaptionOf(type)));
    // Otherwise Qt would guess the format, and a text with angle brackets could be read as markup.
    setTextFormat(Qt::PlainText);
    setText(ToQt(text));
    KeepInFrontOfActiveWindow(*this);
    ReturnFocusAfter(*this);
  }

  QPushButton* Add(StandardButton which, const QString& caption, const QString& picture) {
    QPushButton* const added = addButton(which);
    added->setText(caption);
    // Qualified, because inside this class a bare Icon means the enum of QMessageBox.
    added->setIcon(quorvel::Icon(picture));
    return added;
  }
};

}  // namespace

void QtMessageBoxes::Show(BoxType type, std::string_view text) {
  Box box(type, text);
  box.setDefaultButton(box.Add(QMessageBox::Ok, "&OK", "ok"));
  box.exec();
}

bool QtMessageBoxes::Ask(BoxType type, std::string_view text) {
  Box box(type, text);
  box.setDefaultButton(box.Add(QMessageBox::Yes, "&Yes", "ok"));
  // Esc and closing the box count as No.
  box.setEscapeButton(box.Add(QMessageBox::No, "&No", "cancel"));
  return box.exec() == QMessageBox::Yes;
}

Reply QtMessageBoxes::AskWithCancel(BoxType type, std::string_view text) {
  Box box(type, text);
  box.setDefaultButton(box.Add(QMessageBox::Yes, "&Yes", "ok"));
  box.Add(QMessageBox::No, "&No", "cancel");
  box.setEscapeButton(box.Add(QMessageBox::Cancel, "&Cancel", "undo"));
  const int pressed = box.exec();
  if (pressed == QMessageBox::Yes) return Reply::kYes;
  return pressed == QMessageBox::No ? Reply::kNo : Reply::kCancel;
}

}  // namespace quorvel
