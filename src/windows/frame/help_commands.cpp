/*
 * Runs the Help commands that need no more than an owner window: the tips dialog and the links
 * handed to the desktop. ShowQuickTips passes the tips and the stored start-up choice to the
 * dialog, and writes the settings only if that choice has changed. Both links go through
 * OpenAddress, which reports a failure in a message box.
 */
#include "windows/frame/help_commands.h"

#include <QDesktopServices>
#include <QUrl>

#include "database/settings.h"
#include "shared/messages.h"
#include "shared/widgets/about_box.h"
#include "shared/widgets/tips_dialog.h"

namespace quorvel {
namespace {

// Each tip is one string, joined from adjacent literals, so a piece that breaks off between words
// must keep its trailing spaces.
QStringList Tips() {
  QStringList tips;
  tips.append(
      "The \"Novell\" network type on the Network Options screen should only be used for Novell 2.x, 3.x, or 4.x "
      "networks.  Users of LANtastic, NetWare Lite, or other SHARE based operating systems should use the \"MS-Net\" "
      "option instead.  The default is NONE.");
  tips.append(
      "Windows users should select a network type of \"MS-Net\" on the Network Options screen.  This allows Quorvel to "
      "manage multiple accesses to a database under Windows.  (Remember to load SHARE.EXE in your AUTOEXEC.BAT file "
      "before changing this option!)");
  tips.append(
      "Windows NT users who are also using the Novell NetWare Client should select a network type of \"MS-Net\" on the "
      "Network Options screen.  This is due to a problem with the Novell client not properly supporting the \"Novell\" "
      "setting.");
  tips.append(
      "Changing the Optimization setting on the Network Options screen to \"Optimize For Data Integrity\" provides an "
      "extra level of protection against data loss, in case your computer should hang while using Quorvel.  The "
      "default is \"Optimize For Speed\".");
  tips.append(
      "Changing the Optimization setting on the Network Options screen to \"Optimize For Speed\" can significantly "
      "enhance the performance of Quorvel, especially when adding messages.  This is the default setting.");
  tips.append(
      "A list of all open databases can be seen on the bottom of the Window menu.  When a new database is opened, its "
      "name is added to the list.  To view one of the open databases, simply select it from the Window menu.");
  tips.append(
      "You can tag messages and instruct Quorvel to delete, or print the tagged messages.  To tag a message, click on "
      "the \"Tag Record\" check box on the database editing screen.");
  return tips;
}

// The result tells only whether the desktop took the address, so a program that starts and fails
// later goes unreported. `program` is wording for the message, not a file to run: "mail client"
// gives "Unable to start mail client."
void OpenAddress(const QString& address, const std::string& program) {
  if (QDesktopServices::openUrl(QUrl(address))) return;
  ShowMessageBox("Error", "Unable to start " + program + ". Make sure you have it properly setup on your system.");
}

}  // namespace

void ShowQuickTips(QWidget* owner) {
  TvdTipForm tips(owner, "Quorvel", Tips(), ProgramSettings.show_tips_at_startup, HelpContext::kContents);
  // The result is not looked at, so the choice about start-up counts however the dialog was
  // closed.
  tips.exec();
  // The setting still has its old value here, which makes the comparison possible; an unchanged
  // choice costs no write.
  if (tips.show_at_startup() == ProgramSettings.show_tips_at_startup) return;
  ProgramSettings.show_tips_at_startup = tips.show_at_startup();
  ProgramSettings.Write();
}

void SendMailToMaker() { OpenAddress(QString("mailto:") + kMakerMailAddress, "mail client"); }

void OpenMakersWebSite() { OpenAddress(kMakerWebAddress, "web browser"); }

}  // namespace quorvel
