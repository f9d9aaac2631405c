// The beam entry page: its opening and activation, showing a beam and reading it back, and
// the focus handlers that keep the current beam up to date.

#include <QClipboard>

#include "tests/ui/Pages.h"

using namespace testui;

namespace {

using Page2Saisie = Pages;

TEST_F(Page2Saisie, NewProjectOpensOnBeamZeroInEntryLayout) {
  Module1::Poutre.assign(1, std::make_shared<TPoutre>());
  Module1::Entet->Mn = 1000;
  Module1::nc = 0;
  Page([&](ui::Page2& p) {
    EXPECT_EQ(Module1::PoutreEditee, 0);
    EXPECT_EQ(Module1::NBPoutre, -1);
    EXPECT_EQ(p.FinCorrection->text(), "Fin");
    EXPECT_EQ(p.Supprimer_Inserer->text(), "Supprimer");
    EXPECT_TRUE(p.Supprimer->isHidden());
    EXPECT_TRUE(p.FinFichier->isHidden());
    EXPECT_TRUE(p.EditField25->isHidden());
    EXPECT_TRUE(p.CoupeBox->isChecked());
    EXPECT_EQ(p.EditFieldNum(1)->text(), "0");
    EXPECT_EQ(p.EditField19->text(), "1");
    EXPECT_EQ(Module1::nc, 1);
    EXPECT_EQ(p.StaticText(24)->text(), "G (kN/ml)");
    EXPECT_EQ(p.StaticText(25)->text(), "Q (kN/ml)");
    EXPECT_EQ(p.Bouton, -1);
    ASSERT_NE(Module1::FDessin, nullptr);
    EXPECT_EQ(p.pos(), QPoint(10, 50));
    // The first focus change stores beam 0.
    Saisit(p.EditFieldNum(0), "1");
    EXPECT_EQ(Module1::NBPoutre, 1);
    EXPECT_EQ(P(0).Num[0], 1);
    EXPECT_TRUE(P(0).FlCoupe);
    Appuie(p.Supprimer_Inserer);  // entry mode: ends the entry without the beam shown
  });
  EXPECT_EQ(Module1::NBPoutre, 0);
  EXPECT_EQ(Module1::FDessin, nullptr);
}

}  // namespace

namespace {

using Page2Saisie = Pages;

TEST_F(Page2Saisie, CorrectionOpensOnBeamZeroShownWithTheNextBeamsNumber) {
  Run({Poutre(1, 0, 2), Poutre(2, 1, 3), Poutre(3, 2, 0)});
  P(0).AppuiD = "P1";
  Module1::FlCorrig = true;
  Page([&](ui::Page2& p) {
    EXPECT_EQ(p.FinCorrection->text(), "Fin correction");
    EXPECT_EQ(p.Supprimer_Inserer->text(), QString::fromUtf8("Insérer"));
    EXPECT_FALSE(p.Supprimer->isHidden());
    EXPECT_FALSE(p.FinFichier->isHidden());
    EXPECT_EQ(p.EditField25->text(), "2");
    EXPECT_EQ(p.EditFieldNum(0)->text(), "1");
    EXPECT_EQ(p.EditFieldNum(2)->text(), "2");
    EXPECT_EQ(p.EditFieldDon(0)->text(), "5.000");
    EXPECT_EQ(p.EditField14->text(), "P1");
    EXPECT_EQ(p.EditField19->text(), "1");
    EXPECT_EQ(p.focusWidget(), p.EditFieldNum(0));
    Appuie(p.FinCorrection);
  });
  EXPECT_EQ(Module1::NBPoutre, 3);
}

TEST_F(Page2Saisie, CompletionAppendsAZeroBeamCountedAtOnce) {
  Run({Poutre(1, 0, 0), Poutre(2, 0, 0)});
  Module1::Fl_Completer = true;
  Module1::FlCorrig = true;  // left on by an earlier "Corriger..."
  Page([&](ui::Page2& p) {
    EXPECT_EQ(Module1::PoutreEditee, 2);
    EXPECT_EQ(Module1::NBPoutre, 3);
    ASSERT_EQ(Module1::Poutre.size(), 3u);
    EXPECT_TRUE(P(2).FlCoupe);
    EXPECT_EQ(P(2).Num[0], 0);
    // The appended beam is the last: shown in the entry layout, its fields as a new
    // project's page shows them, not its zeros.
    EXPECT_FALSE(Module1::FlCorrig);
    EXPECT_EQ(p.FinCorrection->text(), "Fin");
    EXPECT_EQ(p.EditFieldNum(0)->text(), "");
    EXPECT_EQ(p.EditFieldNum(1)->text(), "0");
    EXPECT_EQ(p.EditFieldDon(0)->text(), "");
    EXPECT_EQ(p.EditField19->text(), "1");
    Appuie(p.Supprimer_Inserer);
  });
  EXPECT_EQ(Module1::NBPoutre, 2);
}

// "Compléter..." on a project that never stored a beam (a new project holds one, not
// counted): the beam added lands at index 0, counted, not before the start of the run.
TEST_F(Page2Saisie, CompletionOfAProjectWithNoStoredBeamAddsBeamZero) {
  Module1::Poutre.assign(1, std::make_shared<TPoutre>());
  Module1::NBPoutre = -1;
  Module1::Fl_Completer = true;
  Page([&](ui::Page2& p) {
    EXPECT_EQ(Module1::PoutreEditee, 0);
    EXPECT_EQ(Module1::NBPoutre, 1);
    ASSERT_EQ(Module1::Poutre.size(), 1u);
    EXPECT_TRUE(P(0).FlCoupe);
    Saisit(p.EditFieldNum(0), "7");
    EXPECT_EQ(P(0).Num[0], 7);
    Appuie(p.Supprimer_Inserer);
  });
}

TEST_F(Page2Saisie, TheLoadUnitSetsTheDecimalsAndLabels) {
  struct Cas {
    int mn, nc;
    const char *g, *q;
  } const cas[] = {{1, 5, "G (MN/ml)", "Q (MN/ml)"},
                   {1000, 1, "G (kN/ml)", "Q (kN/ml)"},
                   {100, 2, "G (T/ml)", "Q (T/ml)"},
                   {50, 7, "", ""}};
  for (const Cas& c : cas) {
    Module1::Poutre.assign(1, std::make_shared<TPoutre>());
    Module1::NBPoutre = -1;
    Module1::Entet->Mn = c.mn;
    Module1::nc = 7;
    Page([&](ui::Page2& p) {
      EXPECT_EQ(Module1::nc, c.nc) << c.mn;
      EXPECT_EQ(p.StaticText(24)->text().toStdString(), c.g);
      EXPECT_EQ(p.StaticText(25)->text().toStdString(), c.q);
      Appuie(p.Supprimer_Inserer);
    });
  }
}

TEST_F(Page2Saisie, ShowsAndReadsEachKindOfField) {
  // Shown from the beam, then typed and read back through the focus handlers.
  auto p0 = Poutre(1, 0, 0);
  p0->Don[13] = 0.35;
  p0->G = 0.015;
  p0->Q = -0.002;
  Run({p0, Poutre(2, 0, 0)});
  Module1::FlCorrig = true;
  Page([&](ui::Page2& p) {
    EXPECT_EQ(p.EditFieldDon(13)->text(), "35");
    EXPECT_EQ(p.EditField22->text(), "15.0");
    EXPECT_EQ(p.EditField23->text(), "-2.0");
    struct Cas {
      const char* nom;
      QLineEdit* champ;
      const char* texte;
      std::function<double()> stocke;
      double attendu;
    } const cas[] = {
        {"percentage", p.EditFieldDon(13), "35", [&] { return P(0).Don[13]; }, 0.35},
        {"G in kN", p.EditField22, "15", [&] { return P(0).G; }, 0.015},
        {"negative G", p.EditField22, "-15", [&] { return P(0).G; }, -0.015},
        {"number truncated", p.EditFieldNum(0), "12.7", [&] { return double(P(0).Num[0]); }, 12},
        {"truncated to the bound", p.EditFieldNum(0), "32767.9", [&] { return double(P(0).Num[0]); }, 32767},
        {"comma", p.EditFieldDon(0), "2,5", [&] { return P(0).Don[0]; }, 2.5},
        {"point", p.EditFieldDon(0), "2.25", [&] { return P(0).Don[0]; }, 2.25},
        {"identical", p.EditField19, "3", [&] { return double(P(0).Nb_identique); }, 3},
        {"empty span", p.EditFieldDon(0), "", [&] { return P(0).Don[0]; }, 0},
    };
    for (const Cas& c : cas) {
      Saisit(c.champ, c.texte);
      EXPECT_DOUBLE_EQ(c.stocke(), c.attendu) << c.nom;
    }
    Saisit(p.EditField13, "  A 1 ");
    EXPECT_EQ(P(0).AppuiG, "  A 1 ");
    Appuie(p.FinCorrection);
  });
}

TEST_F(Page2Saisie, AFrenchDesktopShowsCommasAndReadsThem) {
  NumberFormat::DecimalSeparator = ',';
  Run({Poutre(1, 0, 0, 5.5)});
  Module1::FlCorrig = true;
  Page([&](ui::Page2& p) {
    EXPECT_EQ(p.EditFieldDon(0)->text(), "5,500");
    Saisit(p.EditFieldDon(0), "2,5");
    EXPECT_DOUBLE_EQ(P(0).Don[0], 2.5);
    Saisit(p.EditFieldDon(0), "2.75");
    EXPECT_DOUBLE_EQ(P(0).Don[0], 2.75);
    Appuie(p.FinCorrection);
  });
}

// A number typed takes the desktop's separator once its field is left, like those the page
// shows itself; a text that is no number stays as typed, for its refusal.
TEST_F(Page2Saisie, TypedNumbersAreShownWithTheDesktopsSeparator) {
  struct Cas {
    char separateur;
    const char *texte, *montre;
  } const cas[] = {{'.', "0,25", "0.25"}, {'.', "0.25", "0.25"}, {',', "2.75", "2,75"},
                   {',', "1e-1", "1e-1"}, {'.', "1,2,3", "1,2,3"}};
  for (const Cas& c : cas) {
    NumberFormat::DecimalSeparator = c.separateur;
    Run({Poutre(1, 0, 0)});
    Module1::FlCorrig = true;
    Page([&](ui::Page2& p) {
      Saisit(p.EditFieldDon(4), c.texte);
      QApplication::processEvents();
      EXPECT_EQ(p.EditFieldDon(4)->text().toStdString(), c.montre) << c.texte;
      p.Bouton = 3;  // leaves without reading the page
      p.accept();
    });
  }
  // Numbers typed with commas on a desktop whose separator is '.', beside those the page shows:
  // one separator on the page.
  NumberFormat::DecimalSeparator = '.';
  Run({Poutre(1, 0, 2, 5, 0.2, 0.3), Poutre(2, 1, 0, 5, 0.3)});
  Module1::FlCorrig = true;
  Page([&](ui::Page2& p) {
    Saisit(p.EditFieldDon(4), "0,25");
    Appuie(p.Suite);
    EXPECT_EQ(p.EditFieldDon(3)->text(), "0.300");
    Saisit(p.EditFieldDon(3), "0,25");
    Saisit(p.EditFieldDon(4), "0,3");
    for (int i : {2, 3, 4}) EXPECT_EQ(p.EditFieldDon(i)->text().count(QLatin1Char(',')), 0) << i;
    Appuie(p.FinCorrection);
    EXPECT_FALSE(p.isVisible());
  });
  EXPECT_DOUBLE_EQ(P(1).Don[4], 0.3);
}

// The section leaves room for two of the header's covers, the design height where there is
// one; said beside the field, as the run would say it of the beam.
TEST_F(Page2Saisie, TheSectionLeavesRoomForTwoCovers) {
  Module1::Entet->Enr_vertical = 0.05;
  Module1::Entet->Enr_lateral = 0.1;
  struct Cas {
    const char* name;
    int don;
    const char* texte;
    const char* refus;  // nullptr: stored
  } const cas[] = {
      {"web width", 1, "0.2", "Largeur b0 supérieure à deux enrobages latéraux, soit 0.200 m"},
      {"web width enough", 1, "0.21", nullptr},
      {"height", 2, "0.1", "Hauteur supérieure à deux enrobages verticaux, soit 0.100 m"},
      {"design height", 8, "0.08", "Hauteur supérieure à deux enrobages verticaux, soit 0.100 m"},
  };
  for (const Cas& c : cas) {
    auto b = Poutre(1, 0, 0);
    b->Don[1] = 0.3;
    Run({b});
    Module1::FlCorrig = true;
    seam.log.clear();
    Page([&](ui::Page2& p) {
      Saisit(p.EditFieldDon(c.don), c.texte);
      QApplication::processEvents();
      QLabel* l = ui::Ligne_Refus(&p);
      if (c.refus) {
        ASSERT_NE(l, nullptr) << c.name;
        EXPECT_EQ(l->text(), QString::fromUtf8(c.refus)) << c.name;
        EXPECT_EQ(p.focusWidget(), p.EditFieldDon(c.don)) << c.name;
        Saisit(p.EditFieldDon(c.don), "0.4");
      } else {
        EXPECT_EQ(seam.count("beep"), 0) << c.name;
      }
      Appuie(p.FinCorrection);
      EXPECT_FALSE(p.isVisible()) << c.name;
    });
  }
  // Held by the project, the section is refused when the page leaves the beam.
  auto b = Poutre(1, 0, 0);
  b->Don[1] = 0.15;
  Run({b});
  Module1::FlCorrig = true;
  Page([&](ui::Page2& p) {
    Appuie(p.FinCorrection);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.focusWidget(), p.EditFieldDon(1));
    Saisit(p.EditFieldDon(1), "0.25");
    Appuie(p.FinCorrection);
    EXPECT_FALSE(p.isVisible());
  });
}

// A face leans by no more than the section is high, and a slab's top lies within that height:
// a value beyond, typed or held by the project, is refused beside its field rather than named
// by the run with the beam left out.
// A dialog opened from "Editer..." (a menu takes no focus) right after a dimension is typed,
// while correcting: the dialog sees the width just typed, not the one stored before it.
TEST_F(Page2Saisie, ADialogOpenedFromTheMenuSeesTheDimensionJustTyped) {
  Run({Poutre(1, 0, 0)});
  Module1::FlCorrig = true;
  Page([&](ui::Page2& p) {
    Saisit(p.EditFieldDon(1), "0.35", false);
    double vu = 0;
    seam.onDialog = [&](QDialog& d) {
      vu = P(0).Don[1];
      d.close();
    };
    p.LMenuEditer_Action(3);
    EXPECT_DOUBLE_EQ(vu, 0.35);
    seam.onDialog = nullptr;
    Appuie(p.FinCorrection);
  });
}

// A support's name is refused beside its field past 500 characters, counted as characters,
// or holding a tab or another control character (pasted, or read from a file): 500 accented
// letters (1000 bytes) are kept.
TEST_F(Page2Saisie, ASupportsNameLongerThanTheBoundIsRefusedBesideItsField) {
  Run({Poutre(1, 0, 0)});
  Module1::FlCorrig = true;
  QString accents;
  for (int i = 0; i < 500; ++i) accents += QString::fromUtf8("é");
  const struct {
    const char* name;
    QString nom;
    const char* refus;
  } mauvais[] = {
      {"10000 characters", QString(10000, QLatin1Char('P')),
       "Nom d'appui : 10000 caractères, 500 au plus (l'élévation écrit le nom à côté de son appui et, long, en "
       "lignes sous la poutre)"},
      {"500 tabs", QString(500, QLatin1Char('\t')),
       "Nom d'appui : une tabulation au caractère 1, sans tabulation ni caractère de contrôle (l'élévation "
       "n'écrit un nom qu'en caractères visibles et en espaces)"},
      {"a control character", QString::fromUtf8("Poteau \x1b B2"),
       "Nom d'appui : un caractère de contrôle (U+001B) au caractère 8, sans tabulation ni caractère de contrôle "
       "(l'élévation n'écrit un nom qu'en caractères visibles et en espaces)"},
  };
  Page([&](ui::Page2& p) {
    for (QLineEdit* nom : {p.EditField13, p.EditField14}) {
      for (const auto& m : mauvais) {
        seam.log.clear();
        nom->setFocus(Qt::MouseFocusReason);
        // Pasted over the field's text, as a tab gets into a name.
        QGuiApplication::clipboard()->setText(m.nom);
        QTest::keyClick(nom, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(nom, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(nom->text(), m.nom) << m.name;
        QTest::keyClick(nom, Qt::Key_Tab);
        QApplication::processEvents();
        QLabel* l = ui::Ligne_Refus(&p);
        ASSERT_NE(l, nullptr) << m.name;
        EXPECT_TRUE(l->isVisible()) << m.name;
        EXPECT_EQ(l->text(), QString::fromUtf8(m.refus)) << m.name;
        EXPECT_EQ(seam.count("beep"), 1) << m.name;
        EXPECT_EQ(p.focusWidget(), nom) << m.name;
        Appuie(p.FinCorrection);
        EXPECT_TRUE(p.isVisible()) << m.name;
      }
      nom->setText(accents);
      QTest::keyClick(nom, Qt::Key_Tab);
    }
    Appuie(p.FinCorrection);
    EXPECT_FALSE(p.isVisible());
  });
  EXPECT_EQ(P(0).AppuiG, accents.toStdString());
  EXPECT_EQ(P(0).AppuiD.size(), 1000u);
}

TEST_F(Page2Saisie, ABatterOrASlabOffsetBeyondTheSectionIsRefusedBesideItsField) {
  struct Cas {
    const char* name;
    QLineEdit* ui::Page2::*champ;  // or the element of EditFieldDon
    int don;
    const char* mauvais;
    const char* refus;
    const char* bon;
    double TPoutre::*garde;  // or the element of Don
  };
  const Cas cases[] = {
      {"left batter", &ui::Page2::EditField20, -1, "5", "Fruit entre -0.5 et 0.5 m, la hauteur h", "0.5",
       &TPoutre::Fruit_g},
      {"right batter", &ui::Page2::EditField21, -1, "-5", "Fruit entre -0.5 et 0.5 m, la hauteur h", "0.5",
       &TPoutre::Fruit_d},
      // The top face of the 0.20 m web kept 5 cm wide: -0.30 m would leave it -0.10 m.
      {"left batter across the section", &ui::Page2::EditField20, -1, "-0.3",
       "Fruit entre -0.15 et 0.5 m, le dessus (b0 et fruits) gardant 0.05 m de large", "-0.15", &TPoutre::Fruit_g},
      {"right batter across the section", &ui::Page2::EditField21, -1, "-0.3",
       "Fruit entre -0.15 et 0.5 m, le dessus (b0 et fruits) gardant 0.05 m de large", "-0.15", &TPoutre::Fruit_d},
      {"left slab below the beam", nullptr, 9, "0.6",
       "Décalage de dalle entre 0 et 0.4 m, la hauteur h moins l'épaisseur de la dalle", "0.4", nullptr},
      {"left slab deeper than the beam", nullptr, 5, "0.6", "Épaisseur de dalle 0 (aucune), ou entre 0.01 et 0.5 m en valeur absolue, la hauteur h (une dalle a au moins 1 cm d'épaisseur)",
       "-0.5", nullptr},
      {"right slab above the beam", nullptr, 10, "-1", "Décalage de dalle entre 0 et 10 m", "0.1", nullptr},
  };
  for (const Cas& c : cases) {
    Run({Poutre(1, 0, 0)});  // 0.50 m high
    // Slabs of 0.10 on both sides: an offset is judged with its slab.
    Module1::Poutre[0]->Don[5] = 0.1;
    Module1::Poutre[0]->Don[6] = -0.1;
    Module1::FlCorrig = true;
    seam.log.clear();
    Page([&](ui::Page2& p) {
      QLineEdit* champ = c.champ ? p.*c.champ : p.EditFieldDon(c.don);
      Saisit(champ, c.mauvais);
      QApplication::processEvents();
      QLabel* l = ui::Ligne_Refus(&p);
      ASSERT_NE(l, nullptr) << c.name;
      EXPECT_TRUE(l->isVisible()) << c.name;
      EXPECT_EQ(l->text(), QString::fromUtf8(c.refus)) << c.name;
      EXPECT_EQ(seam.count("beep"), 1) << c.name;
      EXPECT_EQ(p.focusWidget(), champ) << c.name;
      Appuie(p.FinCorrection);
      EXPECT_TRUE(p.isVisible()) << c.name;
      // At the section's bound, or inside it, it is kept.
      Saisit(champ, c.bon);
      Appuie(p.FinCorrection);
      EXPECT_FALSE(p.isVisible()) << c.name;
    });
    EXPECT_DOUBLE_EQ(c.garde ? P(0).*c.garde : P(0).Don[static_cast<std::size_t>(c.don)], std::stod(c.bon)) << c.name;
  }
  // On a new beam, a batter typed before the height waits for it.
  Module1::Poutre.assign(1, std::make_shared<TPoutre>());
  Module1::FlCorrig = false;
  Module1::NBPoutre = -1;
  Module1::PoutreEditee = 0;
  Page([&](ui::Page2& p) {
    seam.log.clear();
    Saisit(p.EditField20, "0.1");
    QApplication::processEvents();
    EXPECT_EQ(seam.count("beep"), 0);
    // The height given, the batter is refused beside its own field.
    Saisit(p.EditFieldDon(2), "0.08");
    QApplication::processEvents();
    EXPECT_EQ(seam.count("beep"), 1);
    EXPECT_EQ(p.focusWidget(), p.EditField20);
    p.Bouton = 3;  // leaves without reading the page
    p.accept();
  });
  // So does a batter narrowing the top face: its bound reads the height, which is not there yet.
  Module1::Poutre.assign(1, std::make_shared<TPoutre>());
  Page([&](ui::Page2& p) {
    seam.log.clear();
    Saisit(p.EditFieldDon(1), "0.25");
    Saisit(p.EditField20, "-0.3");
    QApplication::processEvents();
    EXPECT_EQ(seam.count("beep"), 0) << "a batter narrowing the top before the height";
    Saisit(p.EditFieldDon(2), "0.5");
    QApplication::processEvents();
    EXPECT_EQ(seam.count("beep"), 1);
    QLabel* l = ui::Ligne_Refus(&p);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->text(), QString::fromUtf8("Fruit entre -0.2 et 0.5 m, le dessus (b0 et fruits) gardant 0.05 m de large"));
    EXPECT_EQ(p.focusWidget(), p.EditField20);
    p.Bouton = 3;
    p.accept();
  });
  // Held by the project, refused when the page leaves the beam.
  auto b = Poutre(1, 0, 0);
  b->Fruit_d = 0.8;
  Run({b});
  Module1::FlCorrig = true;
  Page([&](ui::Page2& p) {
    Appuie(p.FinCorrection);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.focusWidget(), p.EditField21);
    Saisit(p.EditField21, "0.1");
    Appuie(p.FinCorrection);
    EXPECT_FALSE(p.isVisible());
  });
}

// What the per-beam dialogs hold keeps fitting the beam: the page refuses, beside the field,
// the narrower top face or the shorter span that would leave a wall starter or a starter group
// outside it, rather than the run leaving the beam out.
TEST_F(Page2Saisie, ADimensionThatLeavesADialogsValueOutsideIsRefusedBesideItsField) {
  struct Cas {
    const char* name;
    int don;  // the field typed
    const char* mauvais;
    const char* refus;  // the start of the reason
    const char* bon;
  };
  const Cas cases[] = {
      {"web too narrow for the wall to stand on it", 1, "0.08",
       "Position d'amorce (parpaings) = 100 mm : attendu entre -199 et 79 mm depuis l'arête gauche du dessus, pour "
       "une épaisseur de 200 mm", "0.25"},
      {"span shorter than the starters", 0, "4",
       "Position des attentes (groupe 1) = 4.5 m : attendu entre -0.25 et 4.25 m, la poutre et ses appuis", "4.5"},
      {"height less than the starters' anchorage", 2, "0.3",
       "Longueur des attentes (groupe 1, sous le dessus) = 0.4 m : attendu au plus 0.3 m sous le dessus, la hauteur h",
       "0.5"},
      {"height less than a secondary beam's", 2, "0.42",
       "Hauteur au moins 0.450 m, celle de la poutre secondaire de la charge 1", "0.5"},
      {"span shorter than a point load's abscissa", 0, "4.4",
       "Portée au moins 4.450 m, l'abscisse de la charge 2", "5"},
  };
  for (const Cas& c : cases) {
    auto b = Poutre(1, 0, 0);  // 5 m, 0.20 wide
    b->E_amorce_parpaings = 200;
    b->Dg_amorce_parpaings = 100;
    b->Attentes[0].Diam = 12;
    b->Attentes[0].xd = 4.5;
    b->Attentes[0].Lb = 0.4;
    b->Ch[1][4] = 0.2;
    b->Ch[1][5] = 0.45;
    b->Ch[2][1] = 0.01;
    b->Ch[2][3] = 4.45;
    Run({b});
    Module1::FlCorrig = true;
    seam.log.clear();
    Page([&](ui::Page2& p) {
      Saisit(p.EditFieldDon(c.don), c.mauvais);
      Appuie(p.FinCorrection);
      EXPECT_TRUE(p.isVisible()) << c.name;
      QLabel* l = ui::Ligne_Refus(&p);
      ASSERT_NE(l, nullptr) << c.name;
      EXPECT_TRUE(l->isVisible()) << c.name;
      EXPECT_TRUE(l->text().startsWith(QString::fromUtf8(c.refus))) << c.name << ": " << l->text().toStdString();
      EXPECT_EQ(p.focusWidget(), p.EditFieldDon(c.don)) << c.name;
      Saisit(p.EditFieldDon(c.don), c.bon);
      Appuie(p.FinCorrection);
      EXPECT_FALSE(p.isVisible()) << c.name;
    });
    EXPECT_DOUBLE_EQ(P(0).Don[static_cast<std::size_t>(c.don)], std::stod(c.bon)) << c.name;
  }
}

// A wall passing the top's edge by more than the height a lower beam leaves it is refused beside
// the height, which alone refuses it.
TEST_F(Page2Saisie, AHeightTooLowForAWallsOverhangIsRefusedBesideIt) {
  auto b = Poutre(1, 0, 0);  // 0.20 wide, 0.50 high
  b->E_amorce_parpaings = 200;
  b->Dg_amorce_parpaings = 100;  // 100 mm past the right edge
  Run({b});
  Module1::FlCorrig = true;
  seam.log.clear();
  Page([&](ui::Page2& p) {
    Saisit(p.EditFieldDon(2), "0.08");
    Appuie(p.FinCorrection);
    EXPECT_TRUE(p.isVisible());
    QLabel* l = ui::Ligne_Refus(&p);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->text().startsWith(QString::fromUtf8(
        "Position d'amorce (parpaings) = 100 mm : attendu entre -80 et 80 mm depuis l'arête gauche du dessus")))
        << l->text().toStdString();
    EXPECT_EQ(p.focusWidget(), p.EditFieldDon(2));
    Saisit(p.EditFieldDon(2), "0.1");
    Appuie(p.FinCorrection);
    EXPECT_FALSE(p.isVisible());
  });
  EXPECT_DOUBLE_EQ(P(0).Don[2], 0.1);
}

// A precast plank is the lower part of its slab: no thicker than it, and not judged without one.
TEST_F(Page2Saisie, APlankThickerThanItsSlabIsRefusedBesideItsField) {
  Run({Poutre(1, 0, 0)});
  Module1::FlCorrig = true;
  seam.log.clear();
  Page([&](ui::Page2& p) {
    Saisit(p.EditFieldDon(12), "0.3");  // no slab on the right yet
    QApplication::processEvents();
    EXPECT_EQ(seam.count("beep"), 0);
    Saisit(p.EditFieldDon(6), "0.2");
    Saisit(p.EditFieldDon(12), "0.3");
    QApplication::processEvents();
    QLabel* l = ui::Ligne_Refus(&p);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->text(), QString::fromUtf8("Prédalle au plus 0.2 m, l'épaisseur de la dalle"));
    EXPECT_EQ(p.focusWidget(), p.EditFieldDon(12));
    Saisit(p.EditFieldDon(12), "0.05");
    Appuie(p.FinCorrection);
    EXPECT_FALSE(p.isVisible());
  });
  EXPECT_DOUBLE_EQ(P(0).Don[12], 0.05);
}

TEST_F(Page2Saisie, TextThatIsNoNumberIsRefusedBesideItsFieldAndNothingStored) {
  Run({Poutre(1, 0, 0, 5)});
  Module1::FlCorrig = true;
  for (const char* texte : {"abc", "1,2,3", "12 m", "inf", "--1"}) {
    seam.log.clear();
    Module1::FlCorrig = true;
    Page([&](ui::Page2& p) {
      Saisit(p.EditFieldDon(1), "0.3");
      Saisit(p.EditFieldDon(0), texte);
      QApplication::processEvents();
      EXPECT_DOUBLE_EQ(P(0).Don[0], 5) << texte;
      EXPECT_DOUBLE_EQ(P(0).Don[1], 0.3) << texte;
      EXPECT_EQ(seam.count("beep"), 1) << texte;
      ASSERT_NE(ui::Ligne_Refus(&p), nullptr);
      EXPECT_TRUE(ui::Ligne_Refus(&p)->isVisible()) << texte;
      EXPECT_EQ(ui::Ligne_Refus(&p)->text().toStdString(), ui::Page2::NombreAttendu);
      EXPECT_EQ(p.focusWidget(), p.EditFieldDon(0)) << texte;
      EXPECT_EQ(p.EditFieldDon(0)->selectedText(), QString::fromUtf8(texte));
      // The buttons refuse too, and leave the beam where it is.
      Appuie(p.FinCorrection);
      EXPECT_TRUE(p.isVisible()) << texte;
      // Corrected, the line goes and the page can be left.
      Saisit(p.EditFieldDon(0), "6");
      EXPECT_FALSE(ui::Ligne_Refus(&p)->isVisible());
      EXPECT_DOUBLE_EQ(P(0).Don[0], 6);
      Appuie(p.FinCorrection);
      EXPECT_FALSE(p.isVisible());
    });
    P(0).Don[0] = 5;
  }
}

// A number outside the beams' domain is refused beside its field, with the bound in the
// field's own unit, and the beam keeps what it had; a value the project already held is shown
// as it is, for the user to mend.
TEST_F(Page2Saisie, AValueOutsideTheDomainIsRefusedBesideItsFieldWithItsBound) {
  struct Cas {
    const char* texte;
    QLineEdit* (*champ)(ui::Page2&);
    const char* refus;
    const char* correction = "1";
  } cas[] = {
      {"-4,5", [](ui::Page2& p) { return p.EditFieldDon(0); }, "Portée entre 0.1 et 100 m"},
      {"0", [](ui::Page2& p) { return p.EditFieldDon(0); }, "Portée entre 0.1 et 100 m"},
      {"1e6", [](ui::Page2& p) { return p.EditFieldDon(1); }, "Largeur b0 entre 0.05 et 10 m"},
      {"40000", [](ui::Page2& p) { return p.EditFieldNum(0); }, "Numéro de poutre entre 0 et 32767, nombre entier"},
      {"150", [](ui::Page2& p) { return p.EditFieldDon(13); }, "Part suspendue entre 0 et 100 %"},
      {"20000", [](ui::Page2& p) { return p.EditField22; }, "Charge répartie entre -10000 et 10000 kN/m"},
      {"1e12", [](ui::Page2& p) { return p.EditField20; }, "Fruit entre -10 et 10 m", "0.2"},
  };
  for (const Cas& c : cas) {
    Run({Poutre(1, 0, 0, 5)});
    Module1::FlCorrig = true;
    seam.log.clear();
    Page([&](ui::Page2& p) {
      QLineEdit* champ = c.champ(p);
      Saisit(champ, c.texte);
      QApplication::processEvents();
      EXPECT_DOUBLE_EQ(P(0).Don[0], 5) << c.texte;
      EXPECT_EQ(P(0).Num[0], 1) << c.texte;
      EXPECT_EQ(seam.count("beep"), 1) << c.texte;
      ASSERT_NE(ui::Ligne_Refus(&p), nullptr);
      EXPECT_TRUE(ui::Ligne_Refus(&p)->isVisible()) << c.texte;
      EXPECT_EQ(ui::Ligne_Refus(&p)->text(), QString::fromUtf8(c.refus));
      EXPECT_EQ(p.focusWidget(), champ) << c.texte;
      Appuie(p.FinCorrection);
      EXPECT_TRUE(p.isVisible()) << c.texte;
      Saisit(champ, c.correction);
      Appuie(p.FinCorrection);
      EXPECT_FALSE(p.isVisible()) << c.texte;
    });
  }
  // Held by the project: shown, kept while the page is filled in, refused when it is left.
  Run({Poutre(1, 0, 0, -4.5)});
  Module1::FlCorrig = true;
  seam.log.clear();
  Page([&](ui::Page2& p) {
    EXPECT_EQ(p.EditFieldDon(0)->text(), "-4.500");
    Saisit(p.EditFieldDon(1), "0.3");
    EXPECT_DOUBLE_EQ(P(0).Don[1], 0.3);
    EXPECT_EQ(seam.count("beep"), 0);
    Appuie(p.FinCorrection);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(ui::Ligne_Refus(&p)->text(), QString::fromUtf8("Portée entre 0.1 et 100 m"));
    EXPECT_EQ(p.focusWidget(), p.EditFieldDon(0));
    EXPECT_DOUBLE_EQ(P(0).Don[0], -4.5);
    Saisit(p.EditFieldDon(0), "4.5");
    Appuie(p.FinCorrection);
    EXPECT_FALSE(p.isVisible());
  });
  EXPECT_DOUBLE_EQ(P(0).Don[0], 4.5);
}

// Whatever the page holds when it leaves the beam is judged, typed or not: a "0" typed where
// the page had put one, a field never reached; 0 stays admitted where it means "none".
TEST_F(Page2Saisie, EveryValueIsJudgedWhenThePageLeavesTheBeam) {
  struct Cas {
    const char* name;
    int don;  // the field left at 0
    bool retape;  // a "0" typed over the "0" the page put in the emptied field
    const char* refus;  // nullptr: admitted
  } const cas[] = {
      {"web width typed 0", 1, true, "Largeur b0 entre 0.05 et 10 m"},
      {"height typed 0", 2, true, "Hauteur h entre 0.05 et 10 m"},
      {"span never reached", 0, false, "Portée entre 0.1 et 100 m"},
      {"web width never reached", 1, false, "Largeur b0 entre 0.05 et 10 m"},
      {"design height typed 0: none", 8, true, nullptr},
  };
  for (const Cas& c : cas) {
    Module1::Poutre.assign(1, std::make_shared<TPoutre>());
    Module1::NBPoutre = -1;
    Module1::PoutreEditee = 0;
    seam.log.clear();
    Page([&](ui::Page2& p) {
      const std::pair<int, const char*> beam[] = {{0, "5"}, {1, "0.2"}, {2, "0.5"}, {4, "0.2"}};
      Saisit(p.EditFieldNum(0), "1");
      for (auto [i, texte] : beam)
        if (i != c.don) Saisit(p.EditFieldDon(i), texte);
      if (c.retape) {
        Saisit(p.EditFieldDon(c.don), "");  // refilled with the page's "0"
        ASSERT_EQ(p.EditFieldDon(c.don)->text(), "0") << c.name;
        Saisit(p.EditFieldDon(c.don), "0");
        QApplication::processEvents();
        // Typed, it is judged at once, as over any other text.
        EXPECT_EQ(seam.count("beep"), c.refus ? 1 : 0) << c.name;
      }
      Saisit(p.EditFieldDon(3), "0.2");
      Appuie(p.Suite);
      if (c.refus) {
        EXPECT_EQ(Module1::PoutreEditee, 0) << c.name;
        ASSERT_NE(ui::Ligne_Refus(&p), nullptr) << c.name;
        EXPECT_TRUE(ui::Ligne_Refus(&p)->isVisible()) << c.name;
        EXPECT_EQ(ui::Ligne_Refus(&p)->text(), QString::fromUtf8(c.refus)) << c.name;
        EXPECT_EQ(p.focusWidget(), p.EditFieldDon(c.don)) << c.name;
      } else {
        EXPECT_EQ(Module1::PoutreEditee, 1) << c.name;
        EXPECT_EQ(seam.count("beep"), 0) << c.name;
      }
      Appuie(p.Supprimer_Inserer);
    });
  }
}

// "Suite" empties the count of the beam it adds: a beam whose count the user never visits is
// counted once, in "Nouveau..." and in "Compléter..." alike; a typed 0 keeps its meaning.
TEST_F(Page2Saisie, ABeamNeverGivenACountIsCountedOnce) {
  struct Cas {
    const char* name;
    bool completer;
    const char* compte;  // typed into beam 2's count, nullptr: never visited
    int attendu;
  } const cas[] = {
      {"new project, count never visited", false, nullptr, 1},
      {"completion, count never visited", true, nullptr, 1},
      {"new project, 0 typed", false, "0", 0},
      {"new project, 3 typed", false, "3", 3},
  };
  for (const Cas& c : cas) {
    if (c.completer) {
      Run({Poutre(1, 0, 0)});
      Module1::Fl_Completer = true;
    } else {
      Module1::Poutre.assign(1, std::make_shared<TPoutre>());
      Module1::NBPoutre = -1;
      Module1::PoutreEditee = 0;
      Module1::Fl_Completer = false;
    }
    Module1::FlCorrig = false;
    const int premier = c.completer ? 1 : 0;
    Page([&](ui::Page2& p) {
      auto remplit = [&](const char* numero) {
        Saisit(p.EditFieldNum(0), numero);
        const std::pair<int, const char*> beam[] = {{0, "5"}, {1, "0.2"}, {2, "0.5"}, {3, "0.2"}, {4, "0.2"}};
        for (auto [i, texte] : beam) Saisit(p.EditFieldDon(i), texte);
      };
      remplit("7");
      Appuie(p.Suite);
      ASSERT_EQ(Module1::PoutreEditee, premier + 1) << c.name;
      EXPECT_EQ(p.EditField19->text(), "1") << c.name << ": the count the beam is stored with";
      remplit("8");
      if (c.compte) Saisit(p.EditField19, c.compte);
      Appuie(p.FinCorrection);
    });
    ASSERT_EQ(Module1::NBPoutre, premier + 2) << c.name;
    EXPECT_EQ(P(premier).Nb_identique, 1) << c.name;
    EXPECT_EQ(P(premier + 1).Nb_identique, c.attendu) << c.name;
  }
}

// In correction, the page that "Suite" opens after the last beam and the one "Insérer" opens
// show the count a new beam is stored with, not the count of the beam before it.
TEST_F(Page2Saisie, ANewBeamsPageShowsTheCountItIsStoredWith) {
  // "Insérer" is offered on a beam that has one after it.
  for (const bool inserer : {false, true}) {
    auto b = Poutre(1, 0, 0);
    b->Nb_identique = 3;
    Run(inserer ? std::vector{b, Poutre(3, 0, 0)} : std::vector{b});
    Module1::FlCorrig = true;
    Page([&](ui::Page2& p) {
      EXPECT_EQ(p.EditField19->text(), "3");
      Appuie(inserer ? p.Supprimer_Inserer : p.Suite);
      ASSERT_EQ(Module1::PoutreEditee, 1);
      EXPECT_EQ(p.EditField19->text(), "1") << inserer;
      Saisit(p.EditFieldNum(0), "2");
      for (auto [i, texte] : {std::pair{0, "5"}, {1, "0.2"}, {2, "0.5"}, {3, "0.2"}, {4, "0.2"}})
        Saisit(p.EditFieldDon(i), texte);
      Appuie(p.FinCorrection);
    });
    ASSERT_EQ(Module1::NBPoutre, inserer ? 3 : 2) << inserer;
    EXPECT_EQ(P(0).Nb_identique, 3) << inserer;
    EXPECT_EQ(P(1).Nb_identique, 1) << inserer;
  }
}

TEST_F(Page2Saisie, AFieldLeftAsShownKeepsTheExactValue) {
  auto p0 = Poutre(1, 0, 0, 5.12345);
  p0->G = 0.01234;  // 12.34 kN/m, shown "12.3"
  p0->Don[13] = 0.257;  // shown "26"
  p0->Fruit_g = 0.0004;
  Run({p0, Poutre(2, 0, 0)});
  Module1::FlCorrig = true;
  Page([&](ui::Page2& p) {
    EXPECT_EQ(p.EditFieldDon(0)->text(), "5.123");
    EXPECT_EQ(p.EditField22->text(), "12.3");
    Saisit(p.EditFieldDon(1), "0.22");  // a focus change reads the whole page
    Appuie(p.Suite);
    EXPECT_EQ(Module1::PoutreEditee, 1);
    Appuie(p.FinCorrection);
  });
  EXPECT_DOUBLE_EQ(P(0).Don[0], 5.12345);
  EXPECT_DOUBLE_EQ(P(0).G, 0.01234);
  EXPECT_DOUBLE_EQ(P(0).Don[13], 0.257);
  EXPECT_DOUBLE_EQ(P(0).Fruit_g, 0.0004);
  EXPECT_DOUBLE_EQ(P(0).Don[1], 0.22);
}

TEST_F(Page2Saisie, ABeamAddedIsPrefilledFromTheOneBefore) {
  auto q = Poutre(4, 0, 5, 5, 0.2, 0.25);
  q->AppuiD = "P2";
  Run({Poutre(1, 0, 0), Poutre(2, 0, 0), Poutre(3, 0, 0), q});
  Module1::FlCorrig = true;
  Page([&](ui::Page2& p) {
    Module1::PoutreEditee = 3;
    p.Affiche_Donnees();
    Appuie(p.Suite);
    EXPECT_EQ(Module1::PoutreEditee, 4);
    EXPECT_EQ(p.EditFieldNum(0)->text(), "5");
    EXPECT_EQ(p.EditFieldNum(1)->text(), "4");
    EXPECT_EQ(p.EditFieldDon(3)->text(), "0.250");
    EXPECT_EQ(p.EditField13->text(), "P2");
    EXPECT_EQ(p.FinCorrection->text(), "Fin");
    // Shown, then read by the focus moves: the new beam is in the run.
    EXPECT_EQ(Module1::NBPoutre, 5);
    EXPECT_EQ(P(4).Num[1], 4);
    EXPECT_DOUBLE_EQ(P(4).Don[3], 0.25);
    Appuie(p.Supprimer_Inserer);
  });
  EXPECT_EQ(Module1::NBPoutre, 4);
  EXPECT_EQ(P(3).Num[2], 0);  // the end of the run again
}

TEST_F(Page2Saisie, ABeamAddedAfterARunsEndStartsANewRunWithItsSection) {
  auto q = Poutre(4, 0, 0);
  q->FlCoupe = false;
  Run({q});
  Module1::FlCorrig = true;
  Page([&](ui::Page2& p) {
    EXPECT_FALSE(p.CoupeBox->isChecked());
    Appuie(p.Suite);
    EXPECT_EQ(p.EditFieldNum(1)->text(), "0");
    EXPECT_TRUE(p.CoupeBox->isChecked());
    Appuie(p.Supprimer_Inserer);
  });
}

TEST_F(Page2Saisie, AnEmptiedFieldIsRefilledFromThePreviousBeamOrItsDefault) {
  auto b1 = Poutre(7, 0, 8);
  auto b2 = Poutre(8, 7, 9);
  b2->Don[13] = 0.3;
  b2->G = 0.0155;
  Run({b1, b2, Poutre(9, 8, 0)});
  Module1::FlCorrig = true;
  Page([&](ui::Page2& p) {
    const std::pair<QLineEdit*, const char*> premiere[] = {
        {p.EditFieldDon(0), "0"}, {p.EditField13, " "}, {p.EditField19, "1"}, {p.EditFieldNum(2), "0"}};
    for (auto [champ, texte] : premiere) {
      Saisit(champ, "");
      EXPECT_EQ(champ->text().toStdString(), texte);
    }
    EXPECT_DOUBLE_EQ(P(0).Don[0], 0);
    EXPECT_EQ(P(0).AppuiG, " ");
    // Put back, then on to the third beam.
    Saisit(p.EditFieldDon(0), "5");
    Saisit(p.EditFieldNum(2), "8");
    Saisit(p.EditField13, "");
    Appuie(p.Suite);
    Appuie(p.Suite);
    ASSERT_EQ(Module1::PoutreEditee, 2);
    const std::pair<QLineEdit*, const char*> troisieme[] = {
        {p.EditFieldNum(0), "8"}, {p.EditFieldDon(13), "30"}, {p.EditField22, "15.5"}};
    for (auto [champ, texte] : troisieme) {
      Saisit(champ, "");
      EXPECT_EQ(champ->text().toStdString(), texte);
    }
    // The refill stands for the previous beam's exact value.
    EXPECT_DOUBLE_EQ(P(2).G, 0.0155);
    // A field of spaces is not empty.
    Saisit(p.EditField14, " ");
    EXPECT_EQ(p.EditField14->text(), " ");
    // While a button acts, an emptied field is refilled, and the page not read.
    p.Bouton = 0;
    Saisit(p.EditFieldDon(0), "");
    EXPECT_EQ(p.EditFieldDon(0)->text(), "5.000");
    Saisit(p.EditFieldDon(1), "0.4");
    EXPECT_DOUBLE_EQ(P(2).Don[1], 0.2);
    p.Bouton = -1;
    Appuie(p.FinCorrection);
  });
}

TEST_F(Page2Saisie, BoxesOfThePage) {
  Module1::Poutre.assign(1, std::make_shared<TPoutre>());
  Page([&](ui::Page2& p) {
    // "Préfa." on a beam not stored yet: nothing indexed past the run; the next reading takes it.
    Clique(p, "PrefaBox");
    EXPECT_EQ(Module1::NBPoutre, -1);
    Saisit(p.EditFieldNum(0), "1");
    EXPECT_TRUE(P(0).Fl_Prefa);
    // Stored at once on a stored beam, whatever the page's action.
    p.Bouton = 2;
    Clique(p, "PrefaBox");
    EXPECT_FALSE(P(0).Fl_Prefa);
    p.Bouton = -1;
    // "à gauche" enables its "décaler", which keeps its mark when disabled.
    EXPECT_FALSE(p.DecalAGauche->isEnabled());
    Clique(p, "RemonteAGauche");
    EXPECT_TRUE(p.DecalAGauche->isEnabled());
    Clique(p, "DecalAGauche");
    Clique(p, "RemonteAGauche");
    EXPECT_FALSE(p.DecalAGauche->isEnabled());
    EXPECT_TRUE(p.DecalAGauche->isChecked());
    EXPECT_FALSE(P(0).Decalgauche);  // reaches the beam at the next reading
    Saisit(p.EditFieldNum(0), "1");
    EXPECT_TRUE(P(0).Decalgauche);
    EXPECT_FALSE(p.DecalADroite->isEnabled());
    Clique(p, "RemonteADroite");
    EXPECT_TRUE(p.DecalADroite->isEnabled());
    Appuie(p.Supprimer_Inserer);
  });
}

TEST_F(Page2Saisie, EscapeAndTheWindowManagersCloseLeaveThePageOpen) {
  Module1::Poutre.assign(1, std::make_shared<TPoutre>());
  Page([&](ui::Page2& p) {
    QTest::keyClick(p.EditFieldNum(0), Qt::Key_Escape);
    EXPECT_TRUE(p.isVisible());
    p.close();
    EXPECT_TRUE(p.isVisible());
    // Return is "Suite".
    Saisit(p.EditFieldNum(0), "1", false);
    Saisit(p.EditFieldDon(0), "5", false);
    Saisit(p.EditFieldDon(1), "0.2", false);
    Saisit(p.EditFieldDon(2), "0.5", false);
    Saisit(p.EditFieldDon(3), "0.2", false);
    Saisit(p.EditFieldDon(4), "0.2", false);
    QTest::keyClick(p.EditFieldDon(4), Qt::Key_Return);
    EXPECT_EQ(Module1::PoutreEditee, 1);
    Appuie(p.Supprimer_Inserer);
  });
  EXPECT_EQ(Module1::NBPoutre, 1);
}

}  // namespace
