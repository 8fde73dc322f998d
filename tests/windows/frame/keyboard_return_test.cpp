// Commands that show a short window, such as a status window or a message box, on the real program. Such a window may
// be gone before the window manager has handed the keyboard back, and then no key reached any window until the user
// clicked one. After each command a key must act on the window that had the keyboard before, and on the control that
// had it, also when the user had opened a menu and closed it with Escape before the command.

#include <QTest>

#include <chrono>

#include "database/field_defaults.h"
#include "windows/frame/program_fixture.h"

namespace quorvel::test {
namespace {

using namespace std::chrono_literals;

/// Once a window of this title has the keyboard (any window, when it is empty): press keys, type a text, press keys.
struct Step {
  QString window;
  QStringList keys;
  QString text;
  QStringList then;
};

/// What shows that the keyboard is back where it was.
enum class Proof {
  kFieldCopies,   ///< The record window's field that had the keyboard copies its text.
  kBrowseCloses,  ///< The browse window, which had it, closes.
  kLayoutEnds,    ///< The record window, which had it in layout mode, leaves that mode.
};

struct Case {
  const char* command;
  std::vector<Step> steps;
  Proof proof = Proof::kFieldCopies;
  /// A file that the command writes, and a text that it comes to hold.
  std::string file;
  std::string holds;
};

constexpr int kAttempts = 3;
constexpr auto kPatience = 3s;

/// Every record lives in the same town, country and world, so that each of those fields shows the same text whichever
/// record a command leaves current.
struct Place {
  int tabs;  ///< From the first field.
  const char* text;
  const char* next;  ///< The text of the field that Tab goes on to.
};
constexpr std::array<Place, 2> kPlaces = {{{1, "Leeds", "England"}, {2, "England", "Earth"}}};

std::vector<TFieldRecord> PlaceFields() {
  std::vector<TFieldRecord> fields;
  for (const auto& [name, top] : {std::pair{"Name", 10}, {"Town", 34}, {"Country", 58}, {"World", 82}}) {
    fields.push_back(AppendedTo(fields, NewFieldRecord(FieldType::kString, name, 20, top)));
  }
  return fields;
}

/// Menus that the user may open and close with Escape before a command: File and Options of the main window, and
/// Records of the record window. The menu bar keeps the keyboard until the user leaves it.
const std::array<QStringList, 3> kMenusClosedWithEscape = {
    {{"alt+f", "Escape"}, {"alt+c", "Escape"}, {"alt+o", "Escape"}}};

class KeyboardReturn : public Program {
 protected:
  KeyboardReturn() {
    MakeDatabase("people", {{"Adams", "Leeds", "England", "Earth"}, {"Baker", "Leeds", "England", "Earth"}},
                 PlaceFields());
    MakeDatabase("other", SampleRows());
    WriteBytes(DataFolder + "new.txt", "\"Young\",\"Leeds\",\"England\",\"Earth\"\r\n");
    Start({"people"});
    WaitForChild("people.dat");
  }

  /// `menu`: keys that the user presses before the command.
  void Run(const Case& command, const QStringList& menu = {}) {
    try {
      Perform(command, menu);
    } catch (const std::exception& error) {
      FAIL() << command.command << ": " << error.what();
    }
  }

 private:
  void Perform(const Case& command, const QStringList& menu) {
    SCOPED_TRACE(command.command);
    const Place& place = kPlaces.at(fields_copied_ % kPlaces.size());
    // Editing and giving up leaves the keyboard on the first field.
    desktop.Press({"ctrl+e", "Escape"});
    for (int tab = 0; tab < place.tabs; ++tab) desktop.Press({"Tab"});
    // Tab selects the field's text, which a copy would find even if the keys that select it went elsewhere.
    desktop.Press({"End"});
    if (!menu.isEmpty()) desktop.Press(menu);

    QString window;
    for (const Step& step : command.steps) {
      if (!step.window.isEmpty()) window = desktop.WaitForActiveWindow(step.window, window);
      if (!step.keys.isEmpty()) desktop.Press(step.keys);
      if (!step.text.isEmpty()) desktop.Type(step.text);
      if (!step.then.isEmpty()) desktop.Press(step.then);
    }
    if (!command.file.empty()) {
      ASSERT_TRUE(WaitUntil([&] { return ReadBytes(command.file).find(command.holds) != std::string::npos; }))
          << command.file << " never came to hold " << command.holds;
    }
    Prove(command.proof, place);
  }

  // Keys can reach a control of a window that does not know that it has the keyboard, but that window's shortcuts
  // and its Tab key are dead. So a shortcut shows that the window has the keyboard, and then the control shows itself.
  void Prove(Proof proof, const Place& place) {
    switch (proof) {
      case Proof::kFieldCopies:
        ExpectKeysToAct(
            {"ctrl+p"}, [&] { return ActiveTitle() == "Print Records"; }, "the print dialog");
        if (HasFatalFailure()) return;
        desktop.Press({"Escape"});
        WaitForChild("people.dat");
        ++fields_copied_;
        ExpectFieldToCopy(place.text);
        if (HasFatalFailure()) return;
        // Keys that reach a control of another window, such as the menu bar, may make Tab leave the record window.
        desktop.Press({"Tab"});
        return ExpectFieldToCopy(place.next);
      case Proof::kBrowseCloses:
        return ExpectKeysToAct(
            {"alt+c"},
            [&] {
              return desktop.Xdotool({"search", "--name", "^Browse$"}).isEmpty();
            },
            "the end of the browse window");
      case Proof::kLayoutEnds:
        return ExpectKeysToAct(
            {"alt+n"}, [] { return IsMissing(DataFolder + "people.lay"); }, "the end of layout mode");
    }
  }

  QString ActiveTitle() { return desktop.Xdotool({"getactivewindow", "getwindowname"}); }

  void ExpectFieldToCopy(const QString& text) {
    ExpectKeysToAct(
        {"Home", "shift+End", "ctrl+Insert"}, [&] { return desktop.Clipboard() == text; },
        QString("a copy of the field that shows \"%1\"").arg(text));
  }

  /// Keys that come while the command is still at work meet a window that bars all others, and are dropped; so they
  /// are pressed again. Keys that never act went nowhere.
  void ExpectKeysToAct(const QStringList& keys, const std::function<bool()>& acted, const QString& effect) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      desktop.Press(keys);
      if (QTest::qWaitFor(acted, std::chrono::milliseconds(kPatience).count())) return;
    }
    FAIL() << "The keys " << keys.join(' ').toStdString() << " went nowhere: they were pressed " << kAttempts
           << " times, and " << effect.toStdString() << " never came. The clipboard holds \""
           << desktop.Clipboard().toStdString() << "\", and " << desktop.DescribeFocus().toStdString();
  }

  int fields_copied_ = 0;
};

/// Commands that show short windows, and the keys that run each from the record window with the keyboard in a field.
/// Some commands run from their menus.
std::vector<Case> Commands(const std::string& pdf_folder) {
  return {
      {.command = "print the current record to a file",
       .steps = {{.keys = {"ctrl+p"}},
                 {.window = "Print Records", .keys = {"alt+p"}},
                 {.window = "Print to PDF File", .text = "current.pdf", .then = {"Return"}}},
       .file = pdf_folder + "current.pdf",
       .holds = "%%EOF"},
      {.command = "print all records to a file",
       .steps = {{.keys = {"ctrl+p"}},
                 {.window = "Print Records", .keys = {"alt+a", "alt+p"}},
                 {.window = "Print to PDF File", .text = "all.pdf", .then = {"Return"}}},
       .file = pdf_folder + "all.pdf",
       .holds = "%%EOF"},
      {.command = "print preview",
       .steps = {{.keys = {"ctrl+p"}},
                 {.window = "Print Records", .keys = {"alt+v"}},
                 {.window = "Print Preview", .keys = {"Escape"}},
                 {.window = "Print Records", .keys = {"Escape"}}}},
      {.command = "export",
       .steps = {{.keys = {"alt+c", "e"}}, {.window = "Export Records", .keys = {"Return"}}},
       .file = DataFolder + "export1.txt",
       .holds = "\"Baker\""},
      {.command = "search without a hit",
       .steps = {{.keys = {"ctrl+r"}},
                 {.window = "Search Entire Record For Text", .text = "nowhere", .then = {"Return"}},
                 {.window = "Error", .keys = {"Return"}}}},
      {.command = "search with a hit, which opens the browse window",
       .steps = {{.keys = {"ctrl+r"}},
                 {.window = "Search Entire Record For Text", .text = "Adams", .then = {"Return"}},
                 {.window = "Browse"}},
       .proof = Proof::kBrowseCloses},
      {.command = "sort", .steps = {{.keys = {"ctrl+o"}}, {.window = "Sort", .keys = {"Down", "Return"}}}},
      {.command = "sort in the browse window",
       .steps = {{.keys = {"ctrl+b"}},
                 {.window = "Browse", .keys = {"alt+s"}},
                 {.window = "Sort", .keys = {"Up", "Return"}}},
       .proof = Proof::kBrowseCloses},
      {.command = "column order in the browse window",
       .steps = {{.keys = {"ctrl+b"}},
                 {.window = "Browse", .keys = {"alt+o"}},
                 {.window = "Column Order", .keys = {"Return"}}},
       .proof = Proof::kBrowseCloses},
      {.command = "tag all",
       .steps = {{.keys = {"alt+g", "Down", "Down", "Return"}}, {.window = "Warning", .keys = {"Return"}}}},
      // A button's letter clicks it only a moment later; Return clicks the default button at once.
      {.command = "import, after its error box",
       .steps = {{.keys = {"ctrl+i"}},
                 {.window = "Import Records",
                  .keys = {"Return", "alt+f", "ctrl+a"},
                  .text = "missing.txt",
                  .then = {"Tab", "Return"}},
                 {.window = "Error", .keys = {"Return"}},
                 {.window = "Import Records",
                  .keys = {"alt+f", "ctrl+a"},
                  .text = "new.txt",
                  .then = {"Tab", "Return", "Return", "Return", "Return"}}},
       .file = DataFolder + "people.dat",
       .holds = "Young"},
      // The tagged ones, not the record that was imported after Tag All.
      {.command = "delete tagged", .steps = {{.keys = {"alt+g", "d"}}, {.window = "Confirm", .keys = {"Return"}}}},
      {.command = "reorganize another database",
       .steps = {{.keys = {"alt+f", "u", "r"}},
                 {.window = "Reorganize Database", .text = "other.dat", .then = {"Return"}},
                 {.window = "Confirm", .keys = {"Return"}},
                 {.window = "Confirm", .keys = {"Return"}},
                 {.window = "Information", .keys = {"Return"}},
                 {.window = "Confirm", .keys = {"Return"}}}},
      {.command = "a field change",
       .steps = {{.keys = {"alt+u", "m", "alt+u", "a"}},
                 {.window = "Field Properties", .keys = {"ctrl+a"}, .text = "Age", .then = {"Return"}},
                 {.window = "Information", .keys = {"Return"}}},
       .proof = Proof::kLayoutEnds},
  };
}

TEST_F(KeyboardReturn, AfterEveryCommandThatShowsAShortWindowTheKeysActWhereTheyDidBefore) {
  for (const Case& command : Commands(desktop.home().path())) {
    Run(command);
    if (HasFailure()) return;
  }
}

TEST_F(KeyboardReturn, AMenuThatWasClosedWithEscapeBeforeTheCommandDoesNotKeepTheKeys) {
  std::size_t menu = 0;
  for (const Case& command : Commands(desktop.home().path())) {
    Run(command, kMenusClosedWithEscape.at(menu++ % kMenusClosedWithEscape.size()));
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace quorvel::test
