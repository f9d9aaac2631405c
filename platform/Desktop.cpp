#include "platform/Desktop.h"
#include "platform/MissingTranslations.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <QScreen>
#include <chrono>
#include <set>

#include "platform/Printing.h"

namespace platform {

namespace {

bool cancelRequested = false;

// Keeps the keys held down, which Qt does not let one ask for, and turns Escape and Ctrl+.
// into a cancel request: the way to stop a print, whichever window of the program has the
// keyboard meanwhile. Not while a modal box is open: Escape there closes that box and nothing
// more (the print dialog's "Propriétés", after which "Imprimer" must still print).
class KeyTracker : public QObject {
 public:
  std::set<int> down;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (!k->isAutoRepeat()) {
        if (e->type() == QEvent::KeyPress) {
          down.insert(k->key());
          if ((k->key() == Qt::Key_Escape ||
               (k->key() == Qt::Key_Period && (k->modifiers() & Qt::ControlModifier))) &&
              !QApplication::activeModalWidget())
            cancelRequested = true;
        } else {
          down.erase(k->key());
        }
      }
    } else if (e->type() == QEvent::ApplicationDeactivate) {
      down.clear();
    }
    return QObject::eventFilter(watched, e);
  }
};

KeyTracker* tracker() {
  static KeyTracker* t = nullptr;
  if (!t && QCoreApplication::instance()) {
    t = new KeyTracker;
    t->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(t);
  }
  return t;
}

}  // namespace

void ensureApplication() {
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "corvane";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives until the process ends
  }
  tracker();
}

bool installFrenchTranslations() {
  static QPointer<QTranslator> qt;  // owned by the application: gone with it
  if (qt) return true;
  auto* t = new QTranslator(QCoreApplication::instance());
  // The widgets, their dialogs and the print support are all Qt's base module.
  if (!t->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  QCoreApplication::installTranslator(t);
  // Installed last, so asked first: only the texts Qt's own translations lack.
  QCoreApplication::installTranslator(new MissingFrenchTexts(t));
  // What Qt writes through the default locale (the file types' names, the page-setup dialog's
  // unit) follows the texts; the user's own numbers keep the desktop's separator, which the
  // program reads from the system locale.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  qt = t;
  return true;
}

void processEvents() { QCoreApplication::processEvents(); }

void keepResponsive() {
  static std::chrono::steady_clock::time_point derniere;
  const auto maintenant = std::chrono::steady_clock::now();
  if (maintenant - derniere < std::chrono::milliseconds(10)) return;
  derniere = maintenant;
  QCoreApplication::processEvents();
}

bool mouseButtonDown() { return QGuiApplication::mouseButtons() != Qt::NoButton; }

bool optionKeyDown() {
  return (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier) != 0;
}

bool keyDown(int virtualKeyCode) {
  KeyTracker* t = tracker();
  if (!t) return false;
  int key = 0;
  switch (virtualKeyCode) {
    case 49: key = Qt::Key_Space; break;
    case 53: key = Qt::Key_Escape; break;
    default: return false;
  }
  return t->down.count(key) > 0;
}

ScreenSize screenSize() {
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->availableGeometry();
    return {r.width(), r.height()};
  }
  return {1024, 768};
}

std::string LocaleDecimalSeparator() {
  return QLocale::system().decimalPoint().toStdString();
}

bool userCancelled() {
  tracker();
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
  const bool c = cancelRequested;
  cancelRequested = false;
  return c;
}

void requestCancel() { cancelRequested = true; }
void discardCancel() { cancelRequested = false; }

}  // namespace platform
