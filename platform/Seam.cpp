#include "platform/Seam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>
#include <cstdio>

#include "platform/Files.h"
#include "platform/Openers.h"
#include "platform/PageSetupQt.h"
#include "platform/Placement.h"
#include "platform/PrinterChoice.h"

namespace platform {

namespace {

SeamHandler* current = nullptr;


void unanswered(const char* what, const std::string& text) {
  std::fprintf(stderr, "platform: %s left unanswered (no seam handler): %s\n", what, text.c_str());
}

// The names under which the program declares its file types.
QString typeName(const QString& type) {
  if (type == QLatin1String("CRVN")) return QStringLiteral("Projet Corvane");
  return type;
}

QString filterFor(const std::string& type) {
  const QString t = QString::fromStdString(type);
  if (t.isEmpty()) return QString();
  return QStringLiteral("%1 (*.%2 *.%3);;* (*)").arg(typeName(t), t, t.toLower());
}

// The folder asked for, else the documents folder, else (when the user has none) the home
// folder: a missing documents folder is not made for a dialog.
QString startFolder(const FileRequest& r) {
  if (!r.folder.empty()) return QString::fromStdString(r.folder);
  const fs::path documents = documentsFolder();
  return isFolder(documents) ? QString::fromStdString(documents.string()) : QDir::homePath();
}

// The window a box is about: the active window, while it is on the screen and is not the menu
// bar shown as a strip in the screen's corner. A window hidden, as a page just closed whose
// leaving the system has not reported yet, is none: a box would stand over nothing, and go
// with that window when it is destroyed.
QWidget* windowAbout(const QWidget* box) {
  QWidget* w = QApplication::activeWindow();
  if (w && w != box && w->isVisible() && !qobject_cast<const QMenuBar*>(w)) return w;
  return nullptr;
}

QWidget* parentWindow() { return windowAbout(nullptr); }

// Where the last window run modally stood when it closed, e.g. the entry page whose end wrote
// the project: the place a box that follows it is about.
std::optional<QRect> lastModalPlace;

// What a box of `size` opens over: the window it is about; without one, where the last modal
// window stood, if the box fits centred there. A box larger than that window, which stood near
// the screen's edge (the entry page, in its top-left corner), would be held against that edge
// in the corner: it opens in the middle of the screen instead.
std::optional<QRect> windowUnder(const QWidget* box, const QSize& size, const QRect& ecran) {
  if (const QWidget* w = windowAbout(box)) return w->frameGeometry();
  if (lastModalPlace && Tient_Au_Centre(*lastModalPlace, size, ecran)) return lastModalPlace;
  return std::nullopt;
}

// A dialog of the program's. Qt centres a dialog over its parent window, and its parent is the
// active window, which between two windows of the program is the menu bar's strip: the dialog
// would open in the screen's corner. It opens over the window it is about instead, or in the
// middle of the screen, as a window of the program's, where there is none; once its size is
// known and before it is mapped. Message boxes, the file dialogs and the page setup alike.
template <class Dialogue>
class Centre : public Dialogue {
 public:
  using Dialogue::Dialogue;

 protected:
  void showEvent(QShowEvent* e) override {
    Dialogue::showEvent(e);
    if (e->spontaneous()) return;
    const QRect ecran = Aire_Ecran(this);
    const QSize size = this->frameGeometry().size();
    this->move(Place_Au_Centre(windowUnder(this, size, ecran).value_or(ecran), size, ecran));
  }
};
using Box = Centre<QMessageBox>;

// The text of a box, as rich text that reads like the plain text, except that whatever stands
// between "« " and " »" (a file's name, a folder's path) is kept on one line with its marks: a
// wrapping label would otherwise break a path after any "/" and a name after its opening mark.
QString boxText(const std::string& text) {
  const QString t = QString::fromStdString(text);
  const QString ouvre = QStringLiteral("« "), ferme = QStringLiteral(" »");
  QString html;
  qsizetype i = 0;
  while (i < t.size()) {
    const qsizetype a = t.indexOf(ouvre, i);
    const qsizetype b = a < 0 ? -1 : t.indexOf(ferme, a + ouvre.size());
    if (b < 0) {
      html += t.mid(i).toHtmlEscaped();
      break;
    }
    html += t.mid(i, a - i).toHtmlEscaped();
    // Its blanks made non-breaking by the span, and a word joiner between its characters,
    // which the layout breaks at no more than at a letter: a path breaks after each "/" else.
    QString entier;
    const QString nom = t.mid(a, b + ferme.size() - a);
    for (qsizetype k = 0; k < nom.size(); ++k) {
      if (k > 0 && !nom[k].isLowSurrogate()) entier += QChar(0x2060);
      entier += nom[k];
    }
    html += QStringLiteral("<span style=\"white-space:nowrap\">") + entier.toHtmlEscaped() +
            QStringLiteral("</span>");
    i = b + ferme.size();
  }
  // Its line ends and runs of blanks as in the plain text.
  return QStringLiteral("<div style=\"white-space:pre-wrap\">") + html + QStringLiteral("</div>");
}

// Qt's file list writes its dates and sizes in the desktop's language ("17 Dec"), not in the
// language of the translations: in French, whatever the desktop's language.
class ListeFrancaise : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole) {
      const auto* fichiers = qobject_cast<const QFileSystemModel*>(sourceModel());
      const QModelIndex source = mapToSource(index);
      const QLocale francais(QLocale::French, QLocale::France);
      if (fichiers && index.column() == 3)
        return francais.toString(fichiers->lastModified(source), QLocale::ShortFormat);
      if (fichiers && index.column() == 1 && !fichiers->isDir(source))
        return francais.formattedDataSize(fichiers->size(source));
    }
    return QIdentityProxyModel::data(index, role);
  }
};

}  // namespace

bool nobodyToAnswer() {
  // Without a widget application no window can even be made (Qt would abort the program).
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
  // On these platforms no human sees the window: it would wait for ever.
  const QString name = QGuiApplication::platformName();
  return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

SeamHandler* seamHandler() { return current; }
void setSeamHandler(SeamHandler* handler) { current = handler; }

MessageAnswer messageBox(const std::string& text, MessageButtons buttons) {
  if (current) return current->messageBox(text, buttons);
  if (nobodyToAnswer()) {
    unanswered("message box", text);
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
  }
  const auto box = makeMessageBox(text, buttons);
  const int answer = box->exec();
  if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

std::unique_ptr<QMessageBox> makeMessageBox(const std::string& text, MessageButtons buttons) {
  const bool ok = buttons == MessageButtons::Ok;
  auto box = std::make_unique<Box>(
      ok ? QMessageBox::Warning : QMessageBox::Question, QApplication::applicationName(),
      boxText(text), ok ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No, parentWindow());
  box->setTextFormat(Qt::RichText);
  box->setDefaultButton(ok ? QMessageBox::Ok : QMessageBox::Yes);
  return box;
}

std::unique_ptr<QMessageBox> makeChoiceBox(const std::string& text, const std::vector<std::string>& buttons,
                                           std::size_t defaultButton) {
  auto box = std::make_unique<Box>(QMessageBox::Question, QApplication::applicationName(),
                                           boxText(text), QMessageBox::NoButton, parentWindow());
  box->setTextFormat(Qt::RichText);
  for (const std::string& b : buttons) {
    QPushButton* bouton = box->addButton(QString::fromStdString(b), QMessageBox::AcceptRole);
    if (box->buttons().size() == static_cast<qsizetype>(defaultButton) + 1) box->setDefaultButton(bouton);
  }
  return box;
}

std::unique_ptr<QFileDialog> makeFileDialog(const FileRequest& request, bool save) {
  auto d = std::make_unique<Centre<QFileDialog>>(parentWindow(), QString::fromStdString(request.title),
                                                 startFolder(request), filterFor(request.fileType));
  d->setOption(QFileDialog::DontUseNativeDialog);
  d->setProxyModel(new ListeFrancaise(d.get()));
  d->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save) {
    // Added before the dialog asks about replacing a file, so that the question concerns the
    // file that will really be written.
    d->setDefaultSuffix(QString::fromStdString(request.fileType));
    if (!request.suggestedName.empty()) d->selectFile(QString::fromStdString(request.suggestedName));
  }
  return d;
}

std::unique_ptr<QPageSetupDialog> makePageSetupDialog(QPrinter& printer) {
  return std::make_unique<Centre<QPageSetupDialog>>(&printer, parentWindow());
}

void showMessage(const std::string& text) { messageBox(text, MessageButtons::Ok); }

bool askYesNo(const std::string& text) {
  return messageBox(text, MessageButtons::YesNo) == MessageAnswer::Yes;
}

std::optional<int> askChoice(const std::string& text, const std::vector<std::string>& buttons,
                             std::size_t defaultButton) {
  if (current) return current->choice(text, buttons, defaultButton);
  if (nobodyToAnswer()) {
    unanswered("question", text);
    return std::nullopt;
  }
  const auto box = makeChoiceBox(text, buttons, defaultButton);
  box->exec();
  const QList<QAbstractButton*> boutons = box->buttons();
  // In the order given: the box lists its buttons in the order they were added.
  for (qsizetype i = 0; i < boutons.size(); ++i)
    if (box->clickedButton() == boutons[i]) return static_cast<int>(i);
  return std::nullopt;
}

void beep() {
  if (current) return current->beep();
  // The beep needs the platform that the application loads; without one there is no sound.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QApplication::beep();
}

std::optional<std::string> chooseOpenFile(const FileRequest& request) {
  if (current) return current->openFile(request);
  if (nobodyToAnswer()) {
    unanswered("open dialog", request.fileType);
    return std::nullopt;
  }
  const auto d = makeFileDialog(request, false);
  if (execModal(*d) != QDialog::Accepted || d->selectedFiles().isEmpty()) return std::nullopt;
  return d->selectedFiles().front().toStdString();
}

std::optional<std::string> chooseSaveFile(const FileRequest& request) {
  if (current) return current->saveFile(request);
  if (nobodyToAnswer()) {
    unanswered("save dialog", request.suggestedName);
    return std::nullopt;
  }
  const auto d = makeFileDialog(request, true);
  if (execModal(*d) != QDialog::Accepted || d->selectedFiles().isEmpty()) return std::nullopt;
  return d->selectedFiles().front().toStdString();
}

int execModal(QDialog& dialog) {
  // A dialog never shown (a window never made) stood nowhere.
  const auto remember = [&dialog](int r) {
    if (dialog.windowHandle()) lastModalPlace = dialog.frameGeometry();
    return r;
  };
  if (current) {
    dialog.setResult(QDialog::Rejected);
    current->modalDialog(dialog);
    return remember(dialog.result());
  }
  if (nobodyToAnswer()) {
    unanswered("modal dialog", dialog.windowTitle().toStdString());
    dialog.reject();
    return QDialog::Rejected;
  }
  return remember(dialog.exec());
}

bool showPageSetupDialog(PageSetup& setup) {
  if (current) return current->pageSetupDialog(setup);
  if (nobodyToAnswer()) {
    unanswered("page setup", "");
    return false;
  }
  QPrinter printer(QPrinter::HighResolution);
  applyPageSetup(setup, printer);
  const auto dialog = makePageSetupDialog(printer);
  if (execModal(*dialog) != QDialog::Accepted) return false;
  setPageLayout(setup, printer.pageLayout());
  return true;
}

bool launchDocument(const std::string& path) {
  if (current) return current->launchDocument(path);
  if (nobodyToAnswer()) {
    unanswered("launch", path);
    return false;
  }
  // The desktop's opener answers true as soon as it has started, and then fails on its own
  // where no program opens the type: ask first, so that the caller can tell the user.
  if (!hasOpenerFor(path)) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

std::optional<int> choosePopupMenu(const std::vector<std::string>& rows, int x, int y) {
  if (current) return current->popupMenu(rows);
  if (nobodyToAnswer()) {
    unanswered("pop-up menu", rows.empty() ? std::string() : rows.front());
    return std::nullopt;
  }
  QMenu menu(parentWindow());
  std::vector<QAction*> actions;
  for (const std::string& r : rows) actions.push_back(menu.addAction(QString::fromStdString(r)));
  QAction* chosen = menu.exec(QPoint(x, y));
  for (std::size_t i = 0; i < actions.size(); ++i)
    if (actions[i] == chosen) return static_cast<int>(i);
  return std::nullopt;
}

// ---- ScriptedSeam -----------------------------------------------------------------------

ScriptedSeam::ScriptedSeam()
    : printFile((fs::temp_directory_path() /
                 ("corvane-print-" + std::to_string(QCoreApplication::applicationPid()) + ".pdf"))
                    .string()),
      previous_(current) {
  current = this;
  // Each test's seam is a session of its own: no printer chosen yet, no window stood anywhere.
  forgetPrinterChoice();
  lastModalPlace.reset();
}
ScriptedSeam::~ScriptedSeam() { current = previous_; }

int ScriptedSeam::count(const std::string& prefix) const {
  int n = 0;
  for (const std::string& line : log)
    if (line.compare(0, prefix.size(), prefix) == 0) ++n;
  return n;
}

MessageAnswer ScriptedSeam::messageBox(const std::string& text, MessageButtons buttons) {
  if (buttons == MessageButtons::Ok) {
    log.push_back("message: " + text);
    return MessageAnswer::Ok;
  }
  log.push_back("yesno: " + text);
  if (yesNoAnswers.empty()) return yesNoDefault;
  const MessageAnswer a = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return a;
}

void ScriptedSeam::beep() { log.push_back("beep"); }

std::optional<int> ScriptedSeam::choice(const std::string& text, const std::vector<std::string>& buttons,
                                        std::size_t defaultButton) {
  std::string line = "choice: " + text + " [";
  for (std::size_t i = 0; i < buttons.size(); ++i)
    line += (i ? " | " : "") + std::string(i == defaultButton ? "*" : "") + buttons[i];
  log.push_back(line + "]");
  if (choiceAnswers.empty()) return std::nullopt;
  const int i = choiceAnswers.front();
  choiceAnswers.pop_front();
  if (i < 0 || static_cast<std::size_t>(i) >= buttons.size()) return std::nullopt;
  return i;
}

std::optional<std::string> ScriptedSeam::openFile(const FileRequest& request) {
  log.push_back("open: " + request.fileType);
  if (openAnswers.empty()) return std::nullopt;
  std::string path = openAnswers.front();
  openAnswers.pop_front();
  return path;
}

std::optional<std::string> ScriptedSeam::saveFile(const FileRequest& request) {
  log.push_back("save: " + request.fileType + " " + request.suggestedName);
  if (saveAnswers.empty()) return std::nullopt;
  std::string path = saveAnswers.front();
  saveAnswers.pop_front();
  return path;
}

void ScriptedSeam::modalDialog(QDialog& dialog) {
  log.push_back("dialog: " + dialog.windowTitle().toStdString());
  if (!onDialog) {
    dialog.reject();
    return;
  }
  // Shown, so that the dialog's widgets behave as they do for a user (visibility, focus).
  dialog.show();
  onDialog(dialog);
  if (dialog.isVisible()) dialog.hide();
}

bool ScriptedSeam::pageSetupDialog(PageSetup& setup) {
  log.push_back("page setup");
  return onPageSetup ? onPageSetup(setup) : false;
}

bool ScriptedSeam::printDialog(QPrinter& printer) {
  log.push_back("print");
  // As a user, who chooses the file in the first dialog and leaves it in the next ones, unless
  // the test changes it.
  if (printFile != printFileChosen_ || printer.outputFileName().isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(printFile));
    printFileChosen_ = printFile;
  }
  return onPrint ? onPrint(printer) : false;
}

bool ScriptedSeam::launchDocument(const std::string& path) {
  log.push_back("launch: " + path);
  return launchSucceeds;
}

std::optional<int> ScriptedSeam::popupMenu(const std::vector<std::string>& rows) {
  std::string line = "menu:";
  for (std::size_t i = 0; i < rows.size(); ++i) line += (i ? " | " : " ") + rows[i];
  log.push_back(line);
  if (menuAnswers.empty()) return std::nullopt;
  const int row = menuAnswers.front();
  menuAnswers.pop_front();
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return std::nullopt;
  return row;
}

}  // namespace platform
