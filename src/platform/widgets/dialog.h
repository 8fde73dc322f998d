#pragma once

#include <QDialog>

#include "shared/help_context.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace quorvel {

/// A dialog with its contents and a row, or a column, of buttons. Override accept() to check the input on OK.
class Dialog : public QDialog {
 public:
  enum class Buttons { kBelow, kBeside };

  /// With no owner the dialog stays in front of the window that is active when it is made.
  Dialog(QWidget* owner, const QString& caption, HelpContext help_context, Buttons place = Buttons::kBelow);

  void done(int result) override;

 protected:
  QVBoxLayout* content() const { return content_; }
  QBoxLayout* buttons() const { return buttons_; }

  /// Buttons stand in the order in which they are added. `icon` is a name for Icon.
  QPushButton* AddButton(const char* name, const QString& caption, const QString& icon);

  /// The default button; it calls accept().
  QPushButton* AddOkButton(const char* name = "OKBtn", const QString& caption = "O&K");

  /// It calls reject(), as Esc and the close button do.
  QPushButton* AddCancelButton(const char* name = "CancelBtn", const QString& caption = "&Cancel");

  QPushButton* AddHelpButton(const char* name = "HelpBtn");

  /// Gives the dialog exactly the size that its contents ask for, or as much of it as its screen holds.
  void FixSize();

 private:
  QVBoxLayout* content_;
  QBoxLayout* buttons_;
};

/// A push button that Enter presses only while it has the focus.
QPushButton* MakeButton(const char* name, const QString& caption, const QString& icon);

/// A label whose "&" letter gives the focus to `control`.
QLabel* MakeLabelFor(const QString& caption, QWidget* control);

/// Keeps a window without a parent in front of the active one. Unlike a parent, that one may be destroyed first.
void KeepInFrontOfActiveWindow(QWidget& window);

/// Gives an object the name under which tests and accessibility tools find it.
template <typename Object>
Object* Named(const QString& name, Object* object) {
  object->setObjectName(name);
  return object;
}

}  // namespace quorvel
