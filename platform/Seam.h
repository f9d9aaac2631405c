#pragma once
// The one door through which the program reaches the user and the desktop: message boxes,
// the beep, file dialogs, modal dialogs, the page-setup and print dialogs and launching a
// document. The program calls the free functions below. A test installs a handler (most
// simply a `ScriptedSeam`, which installs itself) and then nothing is shown, sounded or
// launched: the handler answers and `ScriptedSeam::log` records what was asked.
//
// Without a handler the functions show the real thing, except where no human can answer
// (no widget application, or the offscreen or minimal platform): there a message box answers OK (yes/no answers No), dialogs are
// rejected, file and print dialogs are cancelled and nothing is launched, so that a test that
// forgot its seam fails instead of hanging.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QDialog;
class QFileDialog;
class QMessageBox;
class QPageSetupDialog;
class QPrinter;

namespace platform {

class PageSetup;
class PrinterGraphics;

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// An open or save dialog. `fileType` is the declared file type ("CRVN"): it filters the
// files shown, under the type's French name ("Projet Corvane"), and is the extension a saved
// name gets when it has none.
struct FileRequest {
  std::string title;
  std::string fileType = "CRVN";
  std::string suggestedName;  // save dialog: the name proposed, e.g. "sans titre.CRVN"
  std::string folder;  // where the dialog opens; empty: the documents folder (home without one)
};

// ---- What the program calls -------------------------------------------------------------

void showMessage(const std::string& text);  // message box with one OK button
bool askYesNo(const std::string& text);      // true when the answer is Yes
MessageAnswer messageBox(const std::string& text, MessageButtons buttons);
void beep();
// A question answered by one of the buttons given, in the program's own words: the index of
// the button pressed, or nothing when the box is closed without one. Return presses
// `defaultButton`, which should be the answer that loses nothing.
std::optional<int> askChoice(const std::string& text, const std::vector<std::string>& buttons,
                             std::size_t defaultButton = 0);

// The chosen path, or nothing when the user cancels.
std::optional<std::string> chooseOpenFile(const FileRequest& request);
std::optional<std::string> chooseSaveFile(const FileRequest& request);

// Runs the dialog modally and returns its result (QDialog::Accepted or QDialog::Rejected).
// Every modal window of the program is run through this, never through QDialog::exec.
int execModal(QDialog& dialog);

// The page-setup dialog for `setup`; true when the user confirmed (setup is then changed).
bool showPageSetupDialog(PageSetup& setup);

// The print dialog for `setup`; a printing context for the chosen printer and pages, or null
// when the user cancels. Defined with PrinterGraphics in platform/Printing.h.
std::unique_ptr<PrinterGraphics> openPrintDialog(PageSetup& setup);

// Opens the document with the application the desktop binds to its type. False on failure,
// and without launching anything when no program of the desktop opens that type
// (platform/Openers.h).
bool launchDocument(const std::string& path);

// A pop-up menu (a bevel button's menu) shown at (x, y) on the screen: the row chosen,
// counted from 0, or nothing when the menu is dismissed. Pop-up menus wait for a click like a
// modal dialog, so they go through here, never through QMenu::exec.
std::optional<int> choosePopupMenu(const std::vector<std::string>& rows, int x, int y);

// True when no human can answer a window: no widget application, or the offscreen or
// minimal platform. Without a handler, every function above then answers at once (see top).
bool nobodyToAnswer();

// ---- The real dialogs, as the functions above show them --------------------------------
// Made here so that a test can look at them without a human to answer. A message box with one
// OK button carries the warning icon: the program shows one only to refuse something or to
// report a failure. The file dialogs are Qt's own rather than the desktop's, so that they speak
// the program's French like every other window.
// A name or path between "« " and " »" stays on one line. A box, a file dialog and the page
// setup open centred over the window they are about: the active window while it is shown, or,
// where that is only the menu bar's strip (or none, or hidden), the place of the last window
// run through execModal or of the last of these dialogs, where they fit centred over it; in the
// middle of the screen otherwise, as where no window has stood yet. Their parent is the window
// they are about, or none: never the strip, nor a hidden window.
std::unique_ptr<QMessageBox> makeMessageBox(const std::string& text, MessageButtons buttons);
std::unique_ptr<QMessageBox> makeChoiceBox(const std::string& text, const std::vector<std::string>& buttons,
                                           std::size_t defaultButton);
std::unique_ptr<QFileDialog> makeFileDialog(const FileRequest& request, bool save);
std::unique_ptr<QPageSetupDialog> makePageSetupDialog(QPrinter& printer);

// ---- What a test installs ---------------------------------------------------------------

class SeamHandler {
 public:
  virtual ~SeamHandler() = default;
  virtual MessageAnswer messageBox(const std::string& text, MessageButtons buttons) = 0;
  virtual void beep() = 0;
  virtual std::optional<int> choice(const std::string& text, const std::vector<std::string>& buttons,
                                    std::size_t defaultButton) = 0;
  virtual std::optional<std::string> openFile(const FileRequest& request) = 0;
  virtual std::optional<std::string> saveFile(const FileRequest& request) = 0;
  // Answers the dialog; execModal then returns dialog.result().
  virtual void modalDialog(QDialog& dialog) = 0;
  virtual bool pageSetupDialog(PageSetup& setup) = 0;
  // The printer is set from the page setup; return true to print with it as left, false to
  // cancel.
  virtual bool printDialog(QPrinter& printer) = 0;
  virtual bool launchDocument(const std::string& path) = 0;
  virtual std::optional<int> popupMenu(const std::vector<std::string>& rows) = 0;
};

SeamHandler* seamHandler();
void setSeamHandler(SeamHandler* handler);  // null restores the real dialogs

// A handler for tests: it installs itself for its lifetime (restoring the previous handler
// when destroyed), answers from the queues and callbacks below and logs every request, one
// readable line each:
//   "message: <text>"    "yesno: <text>"    "beep"
//   "choice: <text> [<button> | *<default button> | ...]"
//   "open: <type>"       "save: <type> <suggested name>"
//   "dialog: <window title>"  "page setup"  "print"  "launch: <path>"
//   "menu: <row> | <row> | ..."
class ScriptedSeam : public SeamHandler {
 public:
  ScriptedSeam();
  ~ScriptedSeam() override;
  ScriptedSeam(const ScriptedSeam&) = delete;
  ScriptedSeam& operator=(const ScriptedSeam&) = delete;

  std::vector<std::string> log;

  // Answers to yes/no boxes, taken in order; when empty, `yesNoDefault`.
  std::deque<MessageAnswer> yesNoAnswers;
  MessageAnswer yesNoDefault = MessageAnswer::No;
  // Buttons pressed in askChoice boxes, by index, in order; when empty, the box is closed.
  std::deque<int> choiceAnswers;
  // Paths answered by the open and save dialogs, in order; when empty, cancelled.
  std::deque<std::string> openAnswers, saveAnswers;
  // Called with each modal dialog, shown (offscreen) and not yet closed: fill its fields and
  // accept or reject it, e.g. by clicking its buttons. When empty the dialog is rejected.
  // A dialog still open after the callback is hidden and keeps the result it has.
  std::function<void(QDialog&)> onDialog;
  std::function<bool(PageSetup&)> onPageSetup;  // empty: cancelled
  std::function<bool(QPrinter&)> onPrint;       // empty: cancelled
  // Before onPrint is called the printer is set to print to this PDF file (in the temporary
  // folder, unless changed), so that a test that accepts never reaches a real printer. Like a
  // user, the seam sets it in its first print dialog and in one after printFile changed; the
  // others show the choice the program kept from the last one accepted.
  std::string printFile;
  bool launchSucceeds = true;
  // Rows chosen in pop-up menus, in order; when empty, the menu is dismissed.
  std::deque<int> menuAnswers;

  // How many log lines start with `prefix` ("beep", "message: ", ...).
  int count(const std::string& prefix) const;

  MessageAnswer messageBox(const std::string& text, MessageButtons buttons) override;
  void beep() override;
  std::optional<int> choice(const std::string& text, const std::vector<std::string>& buttons,
                            std::size_t defaultButton) override;
  std::optional<std::string> openFile(const FileRequest& request) override;
  std::optional<std::string> saveFile(const FileRequest& request) override;
  void modalDialog(QDialog& dialog) override;
  bool pageSetupDialog(PageSetup& setup) override;
  bool printDialog(QPrinter& printer) override;
  bool launchDocument(const std::string& path) override;
  std::optional<int> popupMenu(const std::vector<std::string>& rows) override;

 private:
  SeamHandler* previous_;
  std::string printFileChosen_;
};

}  // namespace platform
