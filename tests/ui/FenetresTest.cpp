// What every dialog owes the eye: its texts whole at the desktop's font, its title whole in the
// title bar, Tab in reading order landing on the checked choice of a group. The windows go to
// PNGs in $CORVANE_RENDU (else the temporary folder) for a person to look at.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <vector>

#include "calc/SubCalcul.h"
#include "tests/ui/Pages.h"
#include "ui/DialogAbout.h"
#include "ui/DialogAciers.h"
#include "ui/DialogAutres.h"
#include "ui/DialogCalculPartiel.h"
#include "ui/DialogEchelles.h"
#include "ui/DialogFeu.h"
#include "ui/DialogPeau.h"
#include "ui/DialogPoidsTotaux.h"
#include "ui/DialogRappelOptions.h"
#include "ui/DialogValeur.h"
#include "ui/WParaLevages.h"

using namespace testui;

namespace {

using Fenetres = Pages;

// The controls of the window whose text is cut, one line each: "name: text".
std::vector<std::string> Coupes(QWidget& w) {
  std::vector<std::string> v;
  auto coupe = [&](QWidget* c, const QString& t) {
    v.push_back(c->objectName().toStdString() + ": " + t.toStdString());
  };
  for (QLabel* l : w.findChildren<QLabel*>()) {
    if (!l->isVisibleTo(&w) || l->text().isEmpty() || l->textFormat() == Qt::RichText ||
        Qt::mightBeRichText(l->text()))
      continue;
    const QRect r = l->contentsRect();
    if (l->wordWrap() ? l->heightForWidth(r.width()) > r.height()
                      : l->fontMetrics().horizontalAdvance(l->text()) > r.width())
      coupe(l, l->text());
  }
  for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(&w) || b->text().isEmpty()) continue;
    // A push button's frame takes a few points on either side; a check box or a radio button
    // also has its mark, which its size hint counts.
    const int besoin = qobject_cast<QPushButton*>(b)
                           ? b->fontMetrics().horizontalAdvance(b->text()) + 6
                           : b->sizeHint().width();
    if (besoin > b->width()) coupe(b, b->text());
  }
  for (QGroupBox* g : w.findChildren<QGroupBox*>())
    if (g->fontMetrics().horizontalAdvance(g->title()) + 16 > g->width()) coupe(g, g->title());
  if (!(w.windowFlags() & Qt::FramelessWindowHint) &&
      ui::Largeur_Titre(w.windowTitle(), w.font()) > w.width())
    v.push_back("title: " + w.windowTitle().toStdString());
  return v;
}

void Photo(QWidget& w, const std::string& fichier) {
  EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString((Dossier_Rendu() / fichier).string())));
}

TEST_F(Fenetres, EveryTextFitsItsControlAndEveryTitleItsBar) {
  Module1::Entet->Feu = 4;  // the widest values of the fire reminder
  struct Cas {
    const char* name;
    std::function<void(std::function<void(QDialog&)>)> ouvre;
  };
  const Cas cases[] = {
      {"DialogCalculPartiel", [&](auto u) { Ouvre<ui::DialogCalculPartiel>(u); }},
      {"DialogCaquot", [&](auto u) { Ouvre<ui::DialogCaquot>(u); }},
      {"DialogK", [&](auto u) { Ouvre<ui::DialogK>(u); }},
      {"DialogAppui", [&](auto u) { Ouvre<ui::DialogAppui>(u); }},
      {"DialogFeu", [&](auto u) { Ouvre<ui::DialogFeu>(u); }},
      {"DialogEchelles", [&](auto u) { Ouvre<ui::DialogEchelles>(u); }},
      {"DialogAutres", [&](auto u) { Ouvre<ui::DialogAutres>(u); }},
      {"DialogPeau", [&](auto u) { Ouvre<ui::DialogPeau>(u); }},
      {"DialogAciers", [&](auto u) { Ouvre<ui::DialogAciers>(u); }},
      {"WParaLevages", [&](auto u) { Ouvre<ui::WParaLevages>(u); }},
      {"DialogRappelOptions",
       [&](auto u) {
         seam.onDialog = u;
         ui::Affiche<ui::DialogRappelOptions>(ui::Choix_Sortie{true, true, false});
       }},
      {"Page1", [&](auto u) { Ouvre<ui::Page1>(u); }},
  };
  for (const Cas& c : cases) {
    bool vu = false;
    c.ouvre([&](QDialog& d) {
      vu = true;
      EXPECT_EQ(Coupes(d), std::vector<std::string>{}) << c.name;
      Photo(d, std::string("Fenetre-") + c.name + ".png");
      d.reject();
    });
    EXPECT_TRUE(vu) << c.name;
  }
}

TEST_F(Fenetres, TheCaquotDialogWidensForItsTitleItsControlsCentred) {
  Ouvre<ui::DialogCaquot>([&](QDialog& d) {
    EXPECT_GE(d.width(), ui::Largeur_Titre(d.windowTitle(), d.font()));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    // "D'accord" and "Annuler" as far from either edge as designed in 240 points.
    auto* ok = Controle<QPushButton>(d, "PushButton1");
    auto* annuler = Controle<QPushButton>(d, "PushButton2");
    EXPECT_NEAR(ok->x() - 35, (d.width() - 240) / 2, 1);
    EXPECT_NEAR(d.width() - annuler->geometry().right() - 1 - (240 - 202), ok->x() - 35, 1);
    d.reject();
  });
}

// The header page: Tab goes down the fields as they are read, the cracking case between the
// steels and the covers, and enters a group of choices on its checked button.
TEST_F(Fenetres, TabOnTheHeaderPageFollowsTheEyeAndLandsOnTheCheckedChoice) {
  Module1::Entet->Fis = 1;      // "P"
  Module1::Entet->Mn = 100;     // "Tonnes"
  std::vector<std::string> avant, arriere;
  Ouvre<ui::Page1>([&](QDialog& d) {
    Active(d);
    ASSERT_EQ(d.focusWidget()->objectName(), "EditField1");
    for (int i = 0; i < 12; ++i) {
      QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
      avant.push_back(d.focusWidget()->objectName().toStdString());
    }
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(d.focusWidget(), Qt::Key_Backtab);
      arriere.push_back(d.focusWidget()->objectName().toStdString());
    }
    d.reject();
  });
  // "Fin correction" is hidden outside a correction.
  EXPECT_EQ(avant, (std::vector<std::string>{"EditField2", "EditField3", "EditField4", "EditField5",
                                             "EditField6", "RadioButtonFis(1)", "EditField7",
                                             "EditField8", "PushButton1", "RadioButton6",
                                             "EditField1", "EditField2"}));
  EXPECT_EQ(arriere, (std::vector<std::string>{"EditField1", "RadioButton6", "PushButton1", "EditField8"}));
}

TEST_F(Fenetres, TotalWeightsSetsEachValueLevelWithItsCaptionAndNamesTheTablesUnits) {
  SubCalcul::Initialise_Var_Calcul();
  SubCalcul::Tab[5][0] = 20;
  SubCalcul::SomL = 20;
  SubCalcul::SomP = 31.56;
  SubCalcul::Volume_beton_retombe = 0.42;
  SubCalcul::Volume_beton_poutre = 1.79;
  ui::DialogPoidsTotaux& w = ui::DialogPoidsTotaux::Montre_Totaux();
  auto haut = [&](const char* nom) { return w.findChild<QLabel*>(nom)->y(); };
  // Rows 19 points apart, each value on its caption's line.
  EXPECT_EQ(haut("StaticText30") - haut("StaticText29"), 19);
  EXPECT_EQ(haut("StaticText28"), haut("StaticText30"));
  EXPECT_EQ(haut("StaticText25"), haut("StaticText29"));
  EXPECT_EQ(w.findChild<QLabel*>("StaticText14")->text(), "Longueur (m)");
  EXPECT_EQ(w.findChild<QLabel*>("StaticText15")->text(), "Poids (kg)");
  // The headings stand over their right-aligned figures.
  for (const auto& [titre, colonne] : {std::pair{"StaticText14", w.StaticTextLong[12]},
                                       std::pair{"StaticText15", w.StaticTextPoids[12]}})
    EXPECT_EQ(w.findChild<QLabel*>(titre)->geometry().right(), colonne->geometry().right()) << titre;
  EXPECT_EQ(Coupes(w), std::vector<std::string>{});
  Photo(w, "Fenetre-DialogPoidsTotaux.png");
  w.close();
}

}  // namespace
