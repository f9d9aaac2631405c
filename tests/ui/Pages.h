#pragma once
// Drives the data-entry pages as a user would: the seam shows the page offscreen and active,
// the test types, tabs and clicks, and the beams are read back afterwards.

#include <QApplication>
#include <QPushButton>
#include <QToolButton>

#include "base/NumberFormat.h"
#include "tests/ui/Dialogues.h"
#include "ui/AlertFinFichier.h"
#include "ui/LittleArrows.h"
#include "ui/Page1.h"
#include "ui/Page2.h"

namespace testui {

// A beam with its numbers, span, section 0.20 x 0.50 and supports.
inline std::shared_ptr<TPoutre> Poutre(int num, int prec, int suiv, double l = 5, double apg = 0.25,
                                       double apd = 0.25) {
  auto p = std::make_shared<TPoutre>();
  p->Init();
  p->Num = {num, prec, suiv};
  p->Don[0] = l;
  p->Don[1] = 0.2;
  p->Don[2] = 0.5;
  p->Don[3] = apg;
  p->Don[4] = apd;
  p->Nb_identique = 1;
  return p;
}

// The window is made active, so that focus moves send their events as for a user.
inline void Active(QWidget& w) {
  w.activateWindow();
  QApplication::setActiveWindow(&w);
  for (int i = 0; i < 5 && !w.isActiveWindow(); ++i) QApplication::processEvents();
}

// A click on a button of the page; the mouse press moves the keyboard as a user's does.
inline void Appuie(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

// Replaces a field's text by typing, then leaves it with Tab.
inline void Saisit(QLineEdit* c, const char* texte, bool tab = true) {
  c->setFocus(Qt::MouseFocusReason);
  c->selectAll();
  QTest::keyClick(c, Qt::Key_Backspace);
  QTest::keyClicks(c, QString::fromUtf8(texte));
  if (tab) QTest::keyClick(c, Qt::Key_Tab);
}

class Pages : public Dialogues {
 protected:
  void SetUp() override {
    Dialogues::SetUp();
    NumberFormat::DecimalSeparator = '.';
    Module1::Entet->Mn = 1000;
    Module1::nc = 1;
    Module1::FlCorrig = false;
    Module1::Fl_Completer = false;
    Module1::Poutre.clear();
    Module1::NBPoutre = -1;
    Module1::PoutreEditee = 0;
  }
  void TearDown() override { NumberFormat::DecimalSeparator = '.'; }

  // The run of beams, stored and counted.
  void Run(std::vector<std::shared_ptr<TPoutre>> poutres) {
    Module1::Poutre = std::move(poutres);
    Module1::NBPoutre = static_cast<int>(Module1::Poutre.size());
  }

  // Opens a beam entry page through the seam: `utilisateur` acts on it while it is shown;
  // the end-of-file alert is answered by `alerte` (true "D'accord").
  void Page(const std::function<void(ui::Page2&)>& utilisateur) {
    seam.onDialog = [&](QDialog& d) {
      if (auto* a = dynamic_cast<ui::AlertFinFichier*>(&d)) {
        QTest::keyClick(a, alerte ? Qt::Key_Return : Qt::Key_Escape);
        return;
      }
      auto* p = dynamic_cast<ui::Page2*>(&d);
      ASSERT_NE(p, nullptr);
      Active(*p);
      utilisateur(*p);
    };
    ui::Page2::Saisie();
  }

  TPoutre& P(int i) { return *Module1::Poutre.at(static_cast<std::size_t>(i)); }
  std::vector<std::string> Messages() const {
    std::vector<std::string> m;
    for (const auto& l : seam.log)
      if (l.rfind("message: ", 0) == 0) m.push_back(l.substr(9));
    return m;
  }

  bool alerte = true;
};

}  // namespace testui
