#pragma once

#include <QMdiArea>

#include <string_view>

#include "shared/installed.h"
#include "shared/widgets/focus_return.h"

namespace quorvel {

class MdiChild;

/// The inside of the main window. A child that has closed no longer counts, although it may not be destroyed yet.
/// The active child's first control is the keyboard's home.
class Workspace : public QMdiArea, public KeyboardHome {
  Q_OBJECT

 public:
  explicit Workspace(QWidget* parent = nullptr);

  /// Takes the child over and shows it, maximized and active.
  void Add(MdiChild* child);

  /// In the order in which they were added.
  const QList<MdiChild*>& windows() const { return windows_; }
  /// A copy, so the children may close while it is gone through.
  QList<MdiChild*> NewestFirst() const { return {windows_.rbegin(), windows_.rend()}; }
  /// It stays the active one while a dialog or another program has the keyboard. May be null.
  MdiChild* ActiveWindow() const;
  /// The child that shows the database of this data file, however the path is spelled; null when none does.
  MdiChild* WindowOf(std::string_view database_name) const;

  void BringToFront(const MdiChild& child);
  void Cascade();
  void Tile();
  /// Lines the minimized children up along the bottom.
  void ArrangeIcons();
  void MinimizeAll();

  QWidget* Control() const override;

 signals:
  /// A child has come, gone or become the active one, or has changed its mind about the Close command.
  void Changed();

 private:
  void SetFocusPolicies();

  QList<MdiChild*> windows_;
  Installed<KeyboardHome> home_{*this};
};

}  // namespace quorvel
