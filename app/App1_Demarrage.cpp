// The start-up's own measurement, for the start-up benchmark. With CORVANE_MESURE_DEMARRAGE
// naming a file in its environment, the program writes there, once its first window has been
// exposed and painted, the monotonic clock and its processor time, in seconds, then quits as
// "Quitter" would. Without the variable nothing changes.

#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

#include <time.h>

#include <cstdio>
#include <string>

#include "app/App1.h"

namespace App1 {

namespace {

double Horloge(clockid_t c) {
  timespec t{};
  clock_gettime(c, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Writes the moment and quits, from the event loop: posted after the exposure, it runs once
// the window has been painted.
void Note_Et_Quitte(const std::string& fichier) {
  const double mur = Horloge(CLOCK_MONOTONIC), cpu = Horloge(CLOCK_PROCESS_CPUTIME_ID);
  if (FILE* f = std::fopen(fichier.c_str(), "w")) {
    std::fprintf(f, "%.9f %.9f\n", mur, cpu);
    std::fclose(f);
  }
  QCoreApplication::quit();
}

class Guet : public QObject {
 public:
  explicit Guet(std::string f) : fichier(std::move(f)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed()) {
      o->removeEventFilter(this);
      QMetaObject::invokeMethod(this, [f = fichier] { Note_Et_Quitte(f); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::string fichier;
};

}  // namespace

void Mesure_Demarrage() {
  const QByteArray fichier = qgetenv("CORVANE_MESURE_DEMARRAGE");
  if (fichier.isEmpty()) return;
  auto* guet = new Guet(fichier.toStdString());
  guet->setParent(QCoreApplication::instance());
  QMenuBar* b = Barre();
  if (QWindow* w = b && b->isVisible() ? b->windowHandle() : nullptr)
    w->installEventFilter(guet);
  else  // no window of our own (a global menu bar): the event loop's start is the moment
    QMetaObject::invokeMethod(guet, [f = fichier.toStdString()] { Note_Et_Quitte(f); },
                              Qt::QueuedConnection);
}

}  // namespace App1
