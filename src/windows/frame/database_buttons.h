#pragma once

#include <QScrollArea>

#include <string>
#include <vector>

class QPushButton;

namespace quorvel {

/// One button for each database of the data folder, in columns as high as the box.
class DatabaseButtons : public QScrollArea {
  Q_OBJECT

 public:
  explicit DatabaseButtons(QWidget* parent = nullptr);

  /// Reads the folder again.
  void Rebuild();

 signals:
  /// `name` is the full path of the button's data file; `place` is on the screen.
  void Clicked(const std::string& name);
  void MenuRequested(const std::string& name, QPoint place);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  void AddButton(const std::string& base_name, const QString& name_shown);
  void PlaceButtons();
  bool HoldsFocus() const;

  std::vector<QPushButton*> buttons_;
};

}  // namespace quorvel
