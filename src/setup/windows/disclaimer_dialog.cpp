/*
 * Builds a dialog that shows the warranty terms, headed by the product's name, and asks for
 * agreement. All the work is in the constructor; the answer is given through the OK and Cancel
 * buttons, labelled Yes and No.
 */
#include "setup/windows/disclaimer_dialog.h"

#include <QBoxLayout>
#include <QPlainTextEdit>

#include "platform/widgets/qt_text.h"

namespace quorvel {
namespace {

// Begins with a space because the display name is put directly in front, as in "Talvoren For
// Windows is provided AS IS."
constexpr const char* kTerms =
    " is provided AS IS.  VELD\n"
    "makes no warranty of any kind, expressed or implied,\n"
    "including any warranty of merchantability or of fitness\n"
    "for a particular purpose.  Neither VELD nor anyone else\n"
    "who was involved in the creation, production or delivery\n"
    "of this software shall be liable for any indirect,\n"
    "consequential or incidental damages that arise from the\n"
    "use of this software or from the inability to use it,\n"
    "even if VELD has been advised of the possibility of such\n"
    "damages.  The person who uses this software bears all\n"
    "risk as to its quality and as to its performance, and\n"
    "accepts that risk by installing it.\n"
    "\n"
    "Do you agree to these terms?";

constexpr int kColumns = 66;
// The terms have 14 lines, counting the blank one, so 16 leaves some room.
constexpr int kLines = 16;

}  // namespace

TDisclaimerForm::TDisclaimerForm(QWidget* owner, std::string_view display_name)
    : Dialog(owner, "Disclaimer", HelpContext::kNone) {
  auto* memo = Named("DisclaimerMemo", new QPlainTextEdit(ToQt(display_name) + kTerms));
  memo->setReadOnly(true);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Without focus the text cannot take the keyboard from the two buttons.
  memo->setFocusPolicy(Qt::NoFocus);
  memo->setFixedSize(kColumns * fontMetrics().averageCharWidth(), kLines * fontMetrics().lineSpacing());
  content()->addWidget(memo);
  AddOkButton("BitBtn1", "&Yes");
  AddCancelButton("BitBtn2", "&No");
  FixSize();
}

}  // namespace quorvel
