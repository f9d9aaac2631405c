#pragma once
// Drives the option dialogs as a user would: the seam shows each one offscreen, the test types
// in its fields, presses keys and clicks its buttons, and the records are read back afterwards.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "records/Module1.h"
#include "records/SubDessin.h"
#include "platform/Desktop.h"
#include "platform/Seam.h"
#include "tests/ui/DossierRendu.h"
#include "ui/Fenetre.h"
#include "ui/Saisie.h"

namespace testui {

template <class W = QWidget>
W* Controle(QDialog& d, const char* nom) {
  W* w = d.findChild<W*>(QString::fromUtf8(nom));
  if (!w) ADD_FAILURE() << "no control " << nom << " in " << d.windowTitle().toStdString();
  return w;
}

inline QString Texte(QDialog& d, const char* champ) { return Controle<QLineEdit>(d, champ)->text(); }

// Replaces the whole text of the field by typing, as after selecting it.
inline void Tape(QDialog& d, const char* champ, const char* texte) {
  QLineEdit* c = Controle<QLineEdit>(d, champ);
  c->setFocus();
  c->selectAll();
  QTest::keyClick(c, Qt::Key_Backspace);
  QTest::keyClicks(c, QString::fromUtf8(texte));
}

// On a check box or a radio button, the user clicks its mark, not the empty end of its box.
inline void Clique(QDialog& d, const char* bouton) {
  QAbstractButton* b = Controle<QAbstractButton>(d, bouton);
  const bool marque = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
  QTest::mouseClick(b, Qt::LeftButton, {}, marque ? QPoint(6, b->height() / 2) : b->rect().center());
}

// Return pressed in a field, Escape too: the key goes where the keyboard is.
inline void Touche(QDialog& d, const char* champ, Qt::Key k) {
  QTest::keyClick(Controle<QWidget>(d, champ), k);
}

// A widget's rectangle on the screen, a window's or a control's.
inline QRect Sur_Ecran(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

// The refusal of `champ` as a user must see it: whole on the screen, beside its field (on its
// row, or just under or over it), over neither the field nor any other control of the window
// but its texts.
inline testing::AssertionResult Refus_A_Cote(QDialog& d, const char* champ) {
  const QLabel* l = ui::Ligne_Refus(&d);
  if (!l || !l->isVisible()) return testing::AssertionFailure() << "no refusal shown";
  const QRect r = Sur_Ecran(l), f = Sur_Ecran(Controle<QLineEdit>(d, champ));
  if (!d.screen()->availableGeometry().contains(r)) return testing::AssertionFailure() << "off the screen";
  if (r.intersects(f)) return testing::AssertionFailure() << "over its field";
  const bool rang = f.top() <= r.center().y() && r.center().y() <= f.bottom();
  const bool colonne = r.left() <= f.right() && f.left() <= r.right();
  const int ecart = rang ? std::max(f.left() - r.right(), r.left() - f.right())
                         : std::max(f.top() - r.bottom(), r.top() - f.bottom());
  constexpr int Ecart_Lu_Avec_Champ = 8;  // farther, a line no longer reads as its field's
  if (!(rang || colonne) || ecart > Ecart_Lu_Avec_Champ) return testing::AssertionFailure() << "not beside its field";
  for (const QWidget* w : d.findChildren<QWidget*>()) {
    if (w == l || w->isWindow() || !w->isVisible() || w->objectName().isEmpty() || qobject_cast<const QGroupBox*>(w) ||
        qobject_cast<const QLabel*>(w) || w->objectName() == QLatin1String(champ))
      continue;
    if (r.intersects(Sur_Ecran(w)))
      return testing::AssertionFailure() << "over " << w->objectName().toStdString();
  }
  return testing::AssertionSuccess();
}

class Dialogues : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { platform::ensureApplication(); }

  void SetUp() override {
    // Each test starts from the header and settings of a program without preferences.
    Module1::Entet = std::make_shared<TEntet>();
    Module1::PLevage_Lap = 0.2;
    Module1::PLevage_Lap_mini = 0.5;
    Module1::PLevage_Lap_maxi = 1.5;
    Module1::PLevage_Long_maxi = 4;
    Module1::PLevage_Larg_maxi = 0.6;
    SubDessin::EchM = 10;
    SubDessin::EchT = 10;
  }

  // Opens a fresh dialog through the seam; `utilisateur` acts on it while it is shown.
  template <class D>
  int Ouvre(std::function<void(QDialog&)> utilisateur) {
    seam.onDialog = std::move(utilisateur);
    return ui::Affiche<D>();
  }

  platform::ScriptedSeam seam;
};

}  // namespace testui
