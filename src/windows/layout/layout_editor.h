#pragma once

#include <memory>
#include <string>

#include "windows/mdi_child.h"

namespace quorvel {

class FieldForm;

/// The window in which a new database's fields are designed. No file exists until Done makes the database.
class TLayoutForm : public MdiChild {
 public:
  TLayoutForm(MainCommands& main_window, std::string file_name, std::string description);
  ~TLayoutForm() override;

  std::string DatabaseName() const override { return file_name_; }

 private:
  class Designer;

  bool MayClose() override;

  QWidget* MakeTopBar();
  QWidget* MakeSideBar(QMenu& menu);
  void DoneButtonClick();

  std::string file_name_;
  std::string description_;
  FieldForm* form_;
  std::unique_ptr<Designer> designer_;
  bool done_ = false;
};

}  // namespace quorvel
