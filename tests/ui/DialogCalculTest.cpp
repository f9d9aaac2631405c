// The run window and its loop over the beams: what each beam gets by the output chosen and its
// place in the range, "Arrêter", the window's life and what follows it.

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <memory>

#include "base/NumberFormat.h"
#include "calc/SubCalcul.h"
#include "drawing/model/Layer.h"
#include "drawing/model/WDModule1.h"
#include "drawing/style/Style_DRNFL.h"
#include "drawing/sheet/WDessin.h"
#include "platform/Placement.h"
#include "platform/core/PageSetup.h"
#include "records/Module1.h"
#include "tests/Restaure.h"
#include "tests/calc/ProjetsTypes.h"
#include "tests/ui/Dialogues.h"
#include "ui/DialogCalcul.h"
#include "ui/DialogPoidsTotaux.h"

using namespace testui;

namespace {

class DialogCalculTest : public Dialogues {
 protected:
  void SetUp() override {
    Dialogues::SetUp();
    WDModule1::rex = 72 / 2.54;
    WDModule1::Init_Defauts_DRNFL();
    projets_types::Poutre_Continue();  // beams 1, 2, 3
    Module1::FDessinP = WDessin::Nouvelle_Feuille(true);
    Module1::FDessinNC = WDessin::Nouvelle_Feuille(false);
    Module1::FDessinCourbe = WDessin::Nouvelle_Feuille(false);
    SubCalcul::Plage = {};
  }
  void TearDown() override {
    if (auto* w = ui::DialogPoidsTotaux::Ouverte()) w->close();
    Module1::FDessinP.reset();
    Module1::FDessinNC.reset();
    Module1::FDessinCourbe.reset();
  }
  // The layers' names of a sheet: one per beam drawn on it.
  static std::vector<std::string> Calques(const std::shared_ptr<WDessin>& f) {
    std::vector<std::string> v;
    if (f->Dim_Liste == 0) return v;
    for (const auto& l : f->Tab_Layers) v.push_back(l->Name);
    return v;
  }
  void Lance(ui::Choix_Sortie choix) {
    ui::DialogCalcul w(choix);
    w.show();
    w.Poutre_suivante();
    EXPECT_FALSE(Module1::FlEdition);
  }
};

TEST_F(DialogCalculTest, WhatABeamGetsByModeAndRange) {
  struct Cas {
    const char* name;
    ui::Choix_Sortie choix;
    SubCalcul::Plage_Poutres plage;
    std::vector<std::string> poutres, notes;
    int courbes;  // objects on the curves sheet: none or some
    bool poids;
    std::string message;  // the run's report, none when empty
  } cases[] = {
      {"beams, all", {true, false, false}, {}, {"Poutre 1", "Poutre 2", "Poutre 3"}, {}, 0, true, ""},
      {"beams and notes from 2", {true, true, false}, {2, std::nullopt}, {"Poutre 2", "Poutre 3"}, {"Poutre 2", "Poutre 3"}, 0, true, ""},
      {"notes up to 2", {false, true, false}, {std::nullopt, 2}, {}, {"Poutre 1", "Poutre 2"}, 0, false, ""},
      {"last before first", {true, false, false}, {3, 1}, {}, {}, 0, true,
       "Rien n'a été dessiné, aucune feuille n'est imprimée ni enregistrée : aucune poutre après la poutre 3 ne "
       "porte le numéro 1, fin de la plage demandée."},
      {"curves from a number no beam bears", {false, false, true}, {7, std::nullopt}, {}, {}, 0, false,
       "Rien n'a été dessiné, aucune feuille n'est imprimée ni enregistrée : aucune poutre du projet ne porte le "
       "numéro 7."},
      {"curves", {true, true, true}, {}, {}, {}, 1, false, ""},
      {"nothing ticked", {false, false, false}, {7, std::nullopt}, {}, {}, 0, false, ""},
  };
  for (const Cas& c : cases) {
    SetUp();
    SubCalcul::Plage = c.plage;
    Lance(c.choix);
    EXPECT_EQ(Calques(Module1::FDessinP), c.poutres) << c.name;
    EXPECT_EQ(Calques(Module1::FDessinNC), c.notes) << c.name;
    EXPECT_EQ(Module1::FDessinCourbe->Dim_Liste > 0, c.courbes > 0) << c.name;
    EXPECT_EQ(ui::DialogPoidsTotaux::Ouverte() != nullptr, c.poids) << c.name;
    EXPECT_EQ(seam.count("dialog: Liste d'erreurs"), 0) << c.name;
    EXPECT_EQ(seam.count("message: "), c.message.empty() ? 0 : 1) << c.name;
    if (!c.message.empty()) {
      EXPECT_EQ(seam.count("message: " + c.message), 1) << c.name;
    }
    seam.log.clear();
    TearDown();
  }
}

// A skin-bar spacing no building holds, in the header: one message for the whole run, not a
// paragraph a beam, and no beam drawn, which is said first.
TEST_F(DialogCalculTest, AHeaderValueOutsideTheDomainIsSaidOnce) {
  const essais::Restaure separateur(NumberFormat::DecimalSeparator);
  NumberFormat::DecimalSeparator = ',';
  Module1::Entet->Armapo[3] = -2147483647 - 1;
  ui::DialogCalcul w({true, true, false});
  w.show();
  w.Poutre_suivante();
  EXPECT_TRUE(Calques(Module1::FDessinP).empty());
  EXPECT_TRUE(Calques(Module1::FDessinNC).empty());
  EXPECT_TRUE(w.Ecartees.empty());
  EXPECT_EQ(seam.count("message: "), 1);
  EXPECT_EQ(seam.count("message: Rien n'a été dessiné, aucune feuille n'est imprimée ni enregistrée.\n\n"
                       "En-tête : Espacement de peau (armatures) = -2147483648 cm : attendu entre 1 et 100 "
                       "cm, nombre entier (des armatures de peau et des épingles se posent de 1 cm à 1 m l'une de "
                       "l'autre) ; aucune poutre calculée."),
            1);
}

TEST_F(DialogCalculTest, ABeamDrawnOffTheSheetIsLeftOutAndNamedAtTheEnd) {
  ui::DialogCalcul w({true, false, false});
  w.show();
  // The domain refuses such a batter before the design; changed once the run has checked its
  // data, it reaches the drawing, as a fault of the drawing itself would, and only the check
  // of what was drawn catches it: the section's top corner a million kilometres away.
  std::function<void()> change = [&] {
    if (Module1::PoutreEditee >= 0)
      Module1::Poutre[1]->Fruit_g = 1e12;
    else
      QTimer::singleShot(0, change);
  };
  QTimer::singleShot(0, change);
  w.Poutre_suivante();
  EXPECT_EQ(Calques(Module1::FDessinP), (std::vector<std::string>{"Poutre 1", "Poutre 3"}));
  ASSERT_EQ(w.Non_Dessines.size(), 1u);
  EXPECT_EQ(w.Non_Dessines[0].rfind("Poutre 2, dessin : rien n'est dessiné, ses données mènent le tracé hors de la feuille.", 0), 0u)
      << w.Non_Dessines[0];
  EXPECT_EQ(seam.count("message: Éléments laissés hors des dessins :\n" + w.Non_Dessines[0]), 1);
  EXPECT_EQ(seam.count("message: "), 1);
}

TEST_F(DialogCalculTest, StopEndsTheRunAtTheEndOfTheBeamInProgress) {
  ui::DialogCalcul w({true, false, false});
  w.move(40, 50);
  w.show();
  // A click on "Arrêter" while the second beam is calculated: the run lets it through at the
  // end of that beam.
  std::function<void()> guette = [&] {
    if (Module1::PoutreEditee >= 1)
      QTest::mouseClick(w.PushButton2, Qt::LeftButton);
    else
      QTimer::singleShot(0, guette);
  };
  QTimer::singleShot(0, guette);
  w.Poutre_suivante();
  EXPECT_EQ(Calques(Module1::FDessinP), (std::vector<std::string>{"Poutre 1", "Poutre 2"}));
  EXPECT_FALSE(Module1::FlEdition);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(Module1::PF_DialCalcul.left, w.x());
  EXPECT_EQ(Module1::PF_DialCalcul.top, w.y());
}

TEST_F(DialogCalculTest, AnEmptyProjectOpensAndClosesTheWindow) {
  Module1::Poutre.clear();
  Module1::NBPoutre = 0;
  int menus = 0;
  ui::DialogCalcul::Ferme_Menus = [&] { ++menus; };
  Lance({true, false, false});
  ui::DialogCalcul::Ferme_Menus = nullptr;
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(Module1::FDessinP->Dim_Liste, 0);
  ASSERT_TRUE(ui::DialogPoidsTotaux::Ouverte());
  EXPECT_EQ(ui::DialogPoidsTotaux::Ouverte()->StaticText17->text(), "0.00");
}

// The error list opens beside the run window, wherever the window stands on the screen, so
// that the number of the beam it speaks of stays in sight while it waits for its answer.
TEST_F(DialogCalculTest, TheErrorListLeavesTheBeamsNumberInSight) {
  const QRect ecran = platform::Aire_Ecran(nullptr);
  const struct {
    const char* name;
    QPoint coin;  // the run window's top-left corner
    const char* cote;  // null: the side that covers least
    bool libre;  // the whole run window left clear; else only its beam number
  } cas[] = {
      {"room on the right", ecran.topLeft(), "right", true},
      {"at the screen's right edge", {ecran.right() - 300, ecran.top()}, "left", true},
      {"in the middle of the top", {ecran.center().x() - 142, ecran.top()}, "below", true},
      {"in the middle, no side with room", ecran.center() - QPoint(142, 110), nullptr, false},
  };
  for (const auto& c : cas) {
    SetUp();
    projets_types::Nouveau_Projet();
    // Supports of 3 cm: the struts' stress over both is too high, and the list comes up.
    projets_types::Ajoute_Travee(5, 0, 0, 5.0, 0.25, 0.50, 0.03, 0.03, 0.02, 0.01);
    ui::DialogCalcul w({true, false, false});
    w.move(c.coin);
    w.show();
    int listes = 0;
    seam.onDialog = [&](QDialog& d) {
      if (d.windowTitle() != QString::fromUtf8("Liste d'erreurs")) return;
      ++listes;
      const QRect liste = d.frameGeometry(), progression = w.frameGeometry();
      const QRect numero = Sur_Ecran(w.NumeroPoutre);
      EXPECT_EQ(w.NumeroPoutre->text(), "5") << c.name;
      EXPECT_FALSE(liste.intersects(numero)) << c.name;
      EXPECT_EQ(liste.intersects(progression), !c.libre) << c.name;
      EXPECT_TRUE(ecran.contains(liste)) << c.name;
      const char* cote = liste.left() > numero.right()    ? "right"
                         : liste.right() < numero.left()  ? "left"
                         : liste.top() > numero.bottom()  ? "below"
                                                          : "above";
      if (c.cote) {
        EXPECT_STREQ(cote, c.cote) << c.name;
      }
      Clique(d, "PushButton1");
    };
    w.Poutre_suivante();
    EXPECT_GE(listes, 1) << c.name;
    seam.onDialog = nullptr;
    TearDown();
  }
}

TEST_F(DialogCalculTest, TheWindowLaysOutItsLabelsAndIsTheCalculationsDisplay) {
  ui::DialogCalcul w({false, false, false});
  EXPECT_EQ(w.windowTitle(), "Calcul en cours");
  EXPECT_EQ(w.size(), QSize(285, 219));
  EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(w.Labels[9]->geometry().topLeft(), QPoint(103, 116));
  EXPECT_EQ(w.Labels[13]->geometry().topLeft(), QPoint(198, 159));
  EXPECT_TRUE(Module1::FlEdition);
  w.StaticTextCalcul(9, "Poutriso", true);
  EXPECT_EQ(w.Labels[9]->text(), "Poutriso");
  w.Efface();
  EXPECT_EQ(w.Labels[9]->text(), "");
}

}  // namespace

namespace {

// The numbers the range once used as its markers are beams like the others.
TEST_F(DialogCalculTest, BeamsNumberedMinusOneOr32767NeitherStopNorSkipTheRun) {
  const struct {
    int numero;
    std::vector<std::string> poutres;
    int messages;
  } cases[] = {{-1, {"Poutre 1", "Poutre 3"}, 1}, {32767, {"Poutre 1", "Poutre 32767", "Poutre 3"}, 0}};
  for (const auto& c : cases) {
    SetUp();
    projets_types::Nouveau_Projet();
    for (int n : {1, c.numero, 3}) projets_types::Ajoute_Travee(n, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
    seam.log.clear();
    Lance({true, false, false});
    EXPECT_EQ(Calques(Module1::FDessinP), c.poutres) << c.numero;
    EXPECT_EQ(seam.count("message: "), c.messages) << c.numero;
    EXPECT_EQ(seam.count("message: Une poutre n'a pas été dessinée :\n\nPoutre -1 : Numéro de poutre = -1"), c.messages)
        << c.numero;
    TearDown();
  }
}

// A beam the run cannot calculate is named when the run is over, with its field and bound,
// and the others are drawn and weighed.
TEST_F(DialogCalculTest, ABeamOutsideTheDomainIsNamedAndTheOthersDrawn) {
  // The reasons say their numbers with the user's separator, as the pages show them.
  const essais::Restaure separateur(NumberFormat::DecimalSeparator);
  NumberFormat::DecimalSeparator = ',';
  projets_types::Nouveau_Projet();
  projets_types::Ajoute_Travee(1, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
  projets_types::Ajoute_Travee(2, 0, 0, -4.5, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
  projets_types::Ajoute_Travee(3, 0, 0, 4.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
  seam.log.clear();
  Lance({true, true, false});
  EXPECT_EQ(Calques(Module1::FDessinP), (std::vector<std::string>{"Poutre 1", "Poutre 3"}));
  EXPECT_EQ(Calques(Module1::FDessinNC), (std::vector<std::string>{"Poutre 1", "Poutre 3"}));
  ASSERT_EQ(seam.count("message: "), 1);
  std::string message;
  for (const auto& l : seam.log)
    if (l.rfind("message: ", 0) == 0) message = l;
  EXPECT_EQ(message,
            "message: Une poutre n'a pas été dessinée :\n\nPoutre 2 : Portée = -4,5 m : attendu entre 0,1 et 100 m "
            "(une travée de bâtiment mesure de 10 cm à 100 m).");
  EXPECT_TRUE(ui::DialogPoidsTotaux::Ouverte());
  // In the curves mode too, the beam is named and has no curves.
  Module1::FDessinCourbe->Init_Dessin();
  seam.log.clear();
  Lance({false, false, true});
  EXPECT_EQ(seam.count("message: "), 1);
}

}  // namespace
