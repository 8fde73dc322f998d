#pragma once

class QWidget;

// The commands of the Help menu that need nothing from the main window.

namespace quorvel {

/// Shows the tips, and stores a change of mind about seeing them at start-up.
void ShowQuickTips(QWidget* owner);

/// They hand the maker's address to the desktop.
void SendMailToMaker();
void OpenMakersWebSite();

}  // namespace quorvel
