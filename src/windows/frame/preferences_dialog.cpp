#include "windows/frame/preferences_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <limits>

#include "platform/host/path.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/qt_text.h"
#include "shared/files.h"
#include "shared/messages.h"
#include "shared/widgets/folder_dialog.h"

namespace quorvel {
namespace {

constexpr const char* kStartupFileFilters = "Talvoren (All) (*.dat *.zip);;Talvoren (*.dat);;Compressed (*.zip)";

std::optional<std::string> ChooseFolder(QWidget* owner, const std::string& current) {
  TvdBrowseDirForm picker(owner, HelpContext::kContents);
  picker.SetFolder(IsDirectory(current) ? current : DataFolder);
  if (picker.exec() != QDialog::Accepted) return std::nullopt;
  return picker.folder();
}

void WarnOfRestart(const std::string& what) {
  ShowMessageBox("Warning",
                 "Since the " + what +
                     " was changed, you will need to restart Quorvel in order for the new setting to take effect.");
}

}  // namespace

TPreferencesForm::TPreferencesForm(QWidget* owner)
    : Dialog(owner, "Preferences", HelpContext::kPreferences),
      list_(Named("ListBox1", new QListWidget)),
      setting_label_(Named("SettingLabel", new QLabel("&Setting"))),
      choice_(Named("SettingComboBox", new QComboBox)),
      number_(Named("NumberField", new QSpinBox)),
      text_(Named("TextField", new QLineEdit)),
      browse_(MakeButton("BrowseButton", "&Browse", "open")),
      description_(Named("DescriptionLabel", MakePlainLabel())) {
  for (const PreferenceOption& option : options_) list_->addItem(option.caption);
  const int frame = 2 * list_->frameWidth();
  list_->setFixedSize(list_->sizeHintForColumn(0) + frame + 24, list_->sizeHintForRow(0) * list_->count() + frame + 4);

  auto* row = new QHBoxLayout;
  content()->addLayout(row);
  row->addWidget(list_);
  row->addSpacing(6);
  row->addLayout(MakeEditorColumn(), 1);
  content()->addWidget(MakeDescriptionBox());
  AddOkButton();
  AddCancelButton();
  AddHelpButton();
  FixSize();

  connect(list_, &QListWidget::currentRowChanged, this, &TPreferencesForm::ShowOption);
  connect(choice_, &QComboBox::activated, this, &TPreferencesForm::StoreEditor);
  connect(browse_, &QPushButton::clicked, this, &TPreferencesForm::BrowseButtonClick);
  list_->setCurrentRow(0);
}

QLayout* TPreferencesForm::MakeEditorColumn() {
  number_->setMaximum(std::numeric_limits<std::uint16_t>::max());
  auto* column = new QVBoxLayout;
  column->addStrut(fontMetrics().averageCharWidth() * 44);
  column->addWidget(setting_label_);
  for (QWidget* const editor : std::initializer_list<QWidget*>{choice_, number_, text_}) {
    editor->installEventFilter(this);
    column->addWidget(editor);
  }
  column->addWidget(browse_, 0, Qt::AlignRight);
  column->addStretch();
  return column;
}

QWidget* TPreferencesForm::MakeDescriptionBox() {
  description_->setWordWrap(true);
  description_->setAlignment(Qt::AlignTop);
  // Room for the longest, so that the dialog keeps its size from one option to the next.
  description_->setFixedHeight(5 * fontMetrics().lineSpacing());
  description_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  auto* box = new QGroupBox("Description");
  (new QVBoxLayout(box))->addWidget(description_);
  return box;
}

void TPreferencesForm::ShowOption(int index) {
  // An editor that has the focus loses it here, and stores into the option that it was showing.
  for (QWidget* const editor : std::initializer_list<QWidget*>{browse_, choice_, number_, text_}) editor->hide();
  shown_ = &options_.at(index);
  description_->setText(shown_->description);
  QWidget* const editor = std::visit([this](const auto& setting) { return Load(setting); }, shown_->setting);
  editor->show();
  setting_label_->setBuddy(editor);
  browse_->setVisible(editor == text_);
}

QWidget* TPreferencesForm::Load(const PreferenceOption::Number& setting) {
  number_->setValue(*setting.value);
  return number_;
}

QWidget* TPreferencesForm::Load(const PreferenceOption::Path& setting) {
  text_->setText(ToQt(*setting.value));
  return text_;
}

QWidget* TPreferencesForm::Load(const PreferenceOption::Choice& setting) {
  choice_->clear();
  for (const char* const entry : setting.entries) choice_->addItem(entry);
  choice_->setCurrentIndex(setting.selected());
  return choice_;
}

void TPreferencesForm::StoreEditor() {
  if (const auto* number = std::get_if<PreferenceOption::Number>(&shown_->setting)) {
    *number->value = static_cast<std::uint16_t>(number_->value());
  } else if (const auto* path = std::get_if<PreferenceOption::Path>(&shown_->setting)) {
    if (!path->is_folder) text_->setText(ToQt(host::LowerCasePath(FromQt(text_->text()))));
    *path->value = FromQt(text_->text());
  } else {
    std::get<PreferenceOption::Choice>(shown_->setting).select(choice_->currentIndex());
  }
}

bool TPreferencesForm::eventFilter(QObject* editor, QEvent* event) {
  if (event->type() == QEvent::FocusOut) StoreEditor();
  return Dialog::eventFilter(editor, event);
}

void TPreferencesForm::BrowseButtonClick() {
  const std::optional<std::string> chosen =
      std::get<PreferenceOption::Path>(shown_->setting).is_folder
          ? ChooseFolder(this, FromQt(text_->text()))
          : ChooseExistingFile(this, "Browse For Startup File", DataFolder, kStartupFileFilters, "dat");
  if (!chosen) return;
  text_->setText(ToQt(*chosen));
  StoreEditor();
}

void TPreferencesForm::accept() {
  StoreEditor();
  const TQuorvelIniRecord before = std::exchange(ProgramSettings, working_settings_);
  ProgramSettings.Write();
  if (before.use_save_mode != ProgramSettings.use_save_mode) WarnOfRestart("Database Optimization setting");
  if (before.network_type != ProgramSettings.network_type) WarnOfRestart("Network Type");
  Dialog::accept();
}

}  // namespace quorvel
