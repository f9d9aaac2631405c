// The per-beam dialogs: point loads, trapezoidal loads, starter bars, facing bricks and section
// options, each opened on a current beam, typed in as a user would, and read back.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "project/Fichier.h"
#include "tests/ui/Pages.h"
#include "ui/DialogAttentes.h"
#include "ui/DialogOptionsCoupe.h"
#include "ui/DialogPlanelles.h"
#include "ui/DialogTrapeze.h"
#include "ui/Page3.h"

using namespace testui;

namespace {

class DialoguesPoutre : public Pages {
 protected:
  void SetUp() override {
    Pages::SetUp();
    Run({Poutre(1, 0, 0)});
    Module1::PoutreEditee = 0;
  }
  TPoutre& B() { return P(0); }
};

TEST_F(DialoguesPoutre, PointLoadsShownInTheUnitAndStoredWithoutSign) {
  B().Ch[1][1] = 0.012;
  B().Ch[2][1] = 0.01234;  // 12.34 kN, shown "12.3"
  B().Ch[2][3] = 1.2345;
  B().Ch[11][1] = 0.7;
  B().Ch[25][3] = 3.3;
  for (int c = 1; c <= 5; ++c) B().Ch[5][c] = 0.1 * c;
  B().Ch[6][1] = 0.004;
  B().Fl_BarresBateaux = true;
  Ouvre<ui::Page3>([&](QDialog& d) {
    EXPECT_EQ(Texte(d, "EditFieldG(0)"), "12.0");
    EXPECT_EQ(Texte(d, "EditFieldX(1)"), "1.235");
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(Controle<QLabel>(d, ("StaticTextG(" + std::to_string(i) + ")").c_str())->text(), "G (kN)");
      EXPECT_EQ(Controle<QLabel>(d, ("StaticTextQ(" + std::to_string(i) + ")").c_str())->text(), "Q (kN)");
    }
    EXPECT_TRUE(Controle<QRadioButton>(d, "RadioButton1")->isChecked());
    Tape(d, "EditFieldG(0)", "-5");
    // An abscissa keeps its sign; a row without a load is not judged against the span.
    Tape(d, "EditFieldX(7)", "-5");
    Tape(d, "EditFieldQ(3)", "2,5");
    for (const char* c : {"EditFieldG(4)", "EditFieldQ(4)", "EditFieldX(4)", "EditFieldL(4)", "EditFieldH(4)"})
      Tape(d, c, "");
    Tape(d, "EditFieldL(5)", "0.25");
    Clique(d, "RadioButton2");
    Touche(d, "EditFieldL(5)", Qt::Key_Return);
  });
  EXPECT_DOUBLE_EQ(B().Ch[1][1], 0.005);
  EXPECT_DOUBLE_EQ(B().Ch[8][3], -5);
  EXPECT_DOUBLE_EQ(B().Ch[2][1], 0.01234);  // untouched: exactly as stored
  EXPECT_DOUBLE_EQ(B().Ch[2][3], 1.2345);
  EXPECT_DOUBLE_EQ(B().Ch[4][2], 0.0025);
  EXPECT_DOUBLE_EQ(B().Ch[6][4], 0.25);
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(B().Ch[5][c], 0) << c;  // the cleared row, in its place
  EXPECT_DOUBLE_EQ(B().Ch[6][1], 0.004);
  EXPECT_DOUBLE_EQ(B().Ch[11][1], 0.7);
  EXPECT_DOUBLE_EQ(B().Ch[25][3], 3.3);
  EXPECT_FALSE(B().Fl_BarresBateaux);
  // Reopened, the rows show what was stored; Escape does not close, the close box writes nothing.
  Ouvre<ui::Page3>([&](QDialog& d) {
    EXPECT_TRUE(Controle<QRadioButton>(d, "RadioButton2")->isChecked());
    EXPECT_EQ(Texte(d, "EditFieldG(0)"), "5.0");
    Tape(d, "EditFieldG(0)", "9");
    Touche(d, "EditFieldG(0)", Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    d.close();
  });
  EXPECT_DOUBLE_EQ(B().Ch[1][1], 0.005);
  // A text that is no number is refused beside its field; nothing is written.
  bool ouvert = false;
  Ouvre<ui::Page3>([&](QDialog& d) {
    Tape(d, "EditFieldG(0)", "7");
    Tape(d, "EditFieldH(9)", "abc");
    Clique(d, "PushButton1");
    ouvert = d.isVisible();
  });
  EXPECT_TRUE(ouvert);
  EXPECT_DOUBLE_EQ(B().Ch[1][1], 0.005);
}

TEST_F(DialoguesPoutre, TrapezoidalLoadsKeepTheirSignAndAreDecomposed) {
  struct Cas {
    const char* nom;
    const char *x1, *x2, *g1, *g2;
    double g[10], x[10];
  } const cas[] = {
      {"uniform", "1", "2", "10", "10", {2e-3, 2e-3, 2e-3, 2e-3, 2e-3, 2e-3, 2e-3, 2e-3, 2e-3, 2e-3},
       {1.1, 1.3, 1.5, 1.7, 1.9, 2.1, 2.3, 2.5, 2.7, 2.9}},
      {"rising", "0", "2", "0", "10", {1e-4, 3e-4, 5e-4, 7e-4, 9e-4, 1.1e-3, 1.3e-3, 1.5e-3, 1.7e-3, 1.9e-3},
       {0.1, 0.3, 0.5, 0.7, 0.9, 1.1, 1.3, 1.5, 1.7, 1.9}},
      {"no length", "1", "0", "10", "10", {}, {}},
  };
  for (const Cas& c : cas) {
    Ouvre<ui::DialogTrapeze>([&](QDialog& d) {
      Tape(d, "EditFieldX1(0)", c.x1);
      Tape(d, "EditFieldX2(0)", c.x2);
      Tape(d, "EditFieldG1(0)", c.g1);
      Tape(d, "EditFieldG2(0)", c.g2);
      Touche(d, "EditFieldG2(0)", Qt::Key_Return);
    });
    double total = 0;
    for (int i = 0; i < 10; ++i) {
      EXPECT_NEAR(B().Ch[11 + i][1], c.g[i], 1e-12) << c.nom << " " << i;
      EXPECT_NEAR(B().Ch[11 + i][3], c.x[i], 1e-12) << c.nom << " " << i;
      total += B().Ch[11 + i][1];
    }
    if (c.g[0] > 0) {
      EXPECT_NEAR(total, c.g[0] > 1e-3 ? 0.02 : 0.01, 1e-12) << c.nom;
    }
  }
  // The six values of a load without length are kept and shown again.
  EXPECT_DOUBLE_EQ(B().ChTrapeze[1].G1, 0.01);
  Ouvre<ui::DialogTrapeze>([&](QDialog& d) {
    EXPECT_EQ(Texte(d, "EditFieldG1(0)"), "10.0");
    EXPECT_EQ(Texte(d, "EditFieldX1(0)"), "1.000");
    Tape(d, "EditFieldG1(1)", "-5");
    Touche(d, "EditFieldG1(1)", Qt::Key_Return);
  });
  EXPECT_DOUBLE_EQ(B().ChTrapeze[2].G1, -0.005);
  // A negative loaded length is refused: nothing stored, the dialog open.
  seam.log.clear();
  bool ouvert = false;
  Ouvre<ui::DialogTrapeze>([&](QDialog& d) {
    Tape(d, "EditFieldX2(0)", "-2");
    Tape(d, "EditFieldG1(0)", "3");
    Touche(d, "EditFieldG1(0)", Qt::Key_Return);
    ouvert = d.isVisible();
  });
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(seam.count("beep"), 1);
  EXPECT_DOUBLE_EQ(B().ChTrapeze[1].x2, 0);
  EXPECT_DOUBLE_EQ(B().ChTrapeze[1].G1, 0.01);
}

TEST_F(DialoguesPoutre, StarterBars) {
  B().Attentes[1].Lb = 0.12345;
  Ouvre<ui::DialogAttentes>([&](QDialog& d) {
    EXPECT_EQ(Texte(d, "EditFieldDiam(0)"), "0");
    EXPECT_EQ(Texte(d, "EditFieldxd(0)"), "0.000");
    EXPECT_EQ(Texte(d, "EditFieldnbey(2)"), "0");
    EXPECT_EQ(Controle<QLineEdit>(d, "EditFieldDiam(0)")->selectedText(), "0");
    Tape(d, "EditFieldDiam(0)", "12.7");
    Tape(d, "EditFieldnbex(0)", "2.9");
    Tape(d, "EditFieldDiam(2)", "14");
    Tape(d, "EditFieldLh(2)", "0,4");
    Touche(d, "EditFieldLh(2)", Qt::Key_Return);
  });
  EXPECT_EQ(B().Attentes[0].Diam, 12);
  EXPECT_EQ(B().Attentes[0].Nb_ex, 2);
  EXPECT_EQ(B().Attentes[2].Diam, 14);
  EXPECT_DOUBLE_EQ(B().Attentes[2].Lh, 0.4);
  EXPECT_DOUBLE_EQ(B().Attentes[1].Lb, 0.12345);
  // A negative count of spacings is refused; "Annuler" writes nothing.
  for (const char* champ : {"EditFieldnbex(1)", "EditFieldnbey(0)"}) {
    seam.log.clear();
    bool ouvert = false;
    Ouvre<ui::DialogAttentes>([&](QDialog& d) {
      Tape(d, champ, "-1");
      Touche(d, champ, Qt::Key_Return);
      ouvert = d.isVisible();
      Clique(d, "PushButton2");
    });
    EXPECT_TRUE(ouvert) << champ;
    EXPECT_EQ(seam.count("beep"), 1) << champ;
  }
  EXPECT_EQ(B().Attentes[1].Nb_ex, 0);
  EXPECT_EQ(B().Attentes[0].Nb_ey, 0);
}

TEST_F(DialoguesPoutre, FacingBricks) {
  struct Cas {
    const char* texte;
    bool coche;
    int stocke;
  } const cas[] = {{"4", true, 4}, {"4.7", true, 4}, {"-2.9", true, 0} /* refused */, {"0.5", true, 0},
                   {"", true, 0},  {"6", false, 0}};
  for (const Cas& c : cas) {
    B().Planelles = {0, 3, 0};
    Ouvre<ui::DialogPlanelles>([&](QDialog& d) {
      EXPECT_TRUE(Controle<QCheckBox>(d, "CheckBox2")->isChecked());
      EXPECT_FALSE(Controle<QCheckBox>(d, "CheckBox1")->isChecked());
      EXPECT_EQ(Texte(d, "EditField2"), "3");
      Tape(d, "EditField1", c.texte);
      if (c.coche) Clique(d, "CheckBox1");
      Touche(d, "EditField1", Qt::Key_Return);
    });
    EXPECT_EQ(B().Planelles[0], c.stocke) << c.texte;
    EXPECT_EQ(B().Planelles[1], 3) << c.texte;
  }
  B().Planelles = {0, 0, 0};
  Ouvre<ui::DialogPlanelles>([&](QDialog& d) {
    Clique(d, "CheckBox1");
    Tape(d, "EditField1", "0.5");
    Clique(d, "PushButton1");
  });
  Ouvre<ui::DialogPlanelles>([&](QDialog& d) { EXPECT_FALSE(Controle<QCheckBox>(d, "CheckBox1")->isChecked()); });
}

TEST_F(DialoguesPoutre, SectionOptionsInMetresStoredInMillimetres) {
  B().Don[1] = 0.3;  // room on the top face for the wall and its offset
  B().E_amorce_parpaings = 200;
  B().Dg_amorce_parpaings = 50;
  Ouvre<ui::DialogOptionsCoupe>([&](QDialog& d) {
    EXPECT_EQ(Texte(d, "EditField1"), "0.200");
    EXPECT_EQ(Texte(d, "EditField2"), "0.050");
    EXPECT_TRUE(Controle<QCheckBox>(d, "CheckBox1")->isChecked());
    EXPECT_FALSE(Controle<QCheckBox>(d, "CheckBox3")->isChecked());
    Tape(d, "EditField3", "0.16");
    Tape(d, "EditField4", "0.02");  // box clear: stored 0
    Clique(d, "CheckBox3");
    Tape(d, "EditField5", "1.001");
    Touche(d, "EditField5", Qt::Key_Return);
  });
  EXPECT_EQ(B().E_amorce_parpaings, 200);
  EXPECT_EQ(B().Dg_amorce_parpaings, 50);
  EXPECT_EQ(B().E_amorce_beton, 0);
  EXPECT_EQ(B().Dg_amorce_beton, 0);
  EXPECT_EQ(B().L_attente_At, 1001);
  // Every millimetre from 1 to 5000 typed in metres reads back as itself; a fraction is dropped.
  for (int mm = 1; mm <= 5000; ++mm) {
    const double m = std::stod(Module1::rtoa(mm / 1000.0, 3));
    ASSERT_EQ(ui::Millimetres(m), mm);
  }
  EXPECT_EQ(ui::Millimetres(0.0009), 0);
  EXPECT_EQ(ui::Millimetres(0.2009), 200);
  EXPECT_EQ(ui::Millimetres(-0.2), -200);
  // A negative projection is refused; a negative wall thickness stays "no wall".
  seam.log.clear();
  bool ouvert = false;
  Ouvre<ui::DialogOptionsCoupe>([&](QDialog& d) {
    Tape(d, "EditField5", "-0.1");
    Tape(d, "EditField1", "-0.2");
    Touche(d, "EditField5", Qt::Key_Return);
    ouvert = d.isVisible();
    Tape(d, "EditField5", "0.1");
    Touche(d, "EditField5", Qt::Key_Return);
  });
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(seam.count("beep"), 1);
  EXPECT_EQ(B().L_attente_At, 100);
  EXPECT_EQ(B().E_amorce_parpaings, -200);
}

// Each dialog at its size, with its picture and its French texts; the pictures are written for a
// person to look at.
// A header holding a load unit of 0 reads the loads as typed, in MN, rather than dividing
// them by 0.
TEST_F(DialoguesPoutre, ALoadUnitOfZeroReadsTheLoadsAsTyped) {
  Module1::Entet->Mn = 0;
  Ouvre<ui::Page3>([&](QDialog& d) {
    Tape(d, "EditFieldG(0)", "0,05");
    Touche(d, "EditFieldG(0)", Qt::Key_Return);
  });
  EXPECT_DOUBLE_EQ(B().Ch[1][1], 0.05);
  Ouvre<ui::DialogTrapeze>([&](QDialog& d) {
    Tape(d, "EditFieldX2(0)", "2");
    Tape(d, "EditFieldG1(0)", "0,01");
    Touche(d, "EditFieldG1(0)", Qt::Key_Return);
  });
  EXPECT_DOUBLE_EQ(B().ChTrapeze[1].G1, 0.01);
  EXPECT_NEAR(B().Ch[11][1], (0.01 + 0.009) / 2 * 0.2, 1e-15);
}

// Each dialog refuses a typed value outside the beams' domain beside its field, in the unit it
// is typed in, and stores nothing.
TEST_F(DialoguesPoutre, AValueOutsideTheDomainIsRefusedBesideItsField) {
  struct Cas {
    const char* nom;
    std::function<void(std::function<void(QDialog&)>)> ouvre;
    std::vector<std::pair<const char*, const char*>> saisies;  // the last one is refused
    const char* refus;
    std::function<void(TPoutre&)> poutre = nullptr;  // the beam as a file may hold it
  } const cas[] = {
      {"point load", [&](auto f) { Ouvre<ui::Page3>(f); }, {{"EditFieldG(0)", "200000"}},
       "Charge ponctuelle entre -100000 et 100000 kN"},
      {"secondary beam", [&](auto f) { Ouvre<ui::Page3>(f); }, {{"EditFieldL(2)", "0,2"}, {"EditFieldH(2)", "1e300"}},
       "Poutre secondaire entre 0 et 10 m"},
      // On the span of 5 m.
      {"point load past the span", [&](auto f) { Ouvre<ui::Page3>(f); },
       {{"EditFieldG(1)", "10"}, {"EditFieldX(1)", "5.5"}}, "Abscisse de charge entre 0 et 5 m, la portée"},
      // Within the beam's height of 0.50.
      {"secondary beam deeper than the beam", [&](auto f) { Ouvre<ui::Page3>(f); },
       {{"EditFieldL(2)", "0,2"}, {"EditFieldH(2)", "0.6"}}, "Poutre secondaire au plus 0.5 m de haut, la hauteur h"},
      {"trapezoid length", [&](auto f) { Ouvre<ui::DialogTrapeze>(f); }, {{"EditFieldX2(1)", "150"}},
       "Longueur chargée 0 (aucune) ou entre 0.01 et 100 m"},
      {"trapezoid load", [&](auto f) { Ouvre<ui::DialogTrapeze>(f); },
       {{"EditFieldX2(0)", "2"}, {"EditFieldG2(0)", "1e300"}}, "Charge trapézoïdale entre -10000 et 10000 kN/m"},
      {"starter count", [&](auto f) { Ouvre<ui::DialogAttentes>(f); },
       {{"EditFieldDiam(0)", "12"}, {"EditFieldnbex(0)", "2147483647"}},
       "Nombre d'espacements entre 0 et 1000, nombre entier"},
      {"starter diameter", [&](auto f) { Ouvre<ui::DialogAttentes>(f); }, {{"EditFieldDiam(1)", "51"}},
       "Diamètre des attentes entre 1 et 50 mm, nombre entier"},
      // Within the span of 5 m and its supports of 0.25, on the top face 0.20 wide.
      {"starters 100 m along", [&](auto f) { Ouvre<ui::DialogAttentes>(f); },
       {{"EditFieldDiam(0)", "12"}, {"EditFieldxd(0)", "100"}},
       "Position des attentes entre -0.25 et 5.25 m, la poutre et ses appuis"},
      {"last starter beyond the top face", [&](auto f) { Ouvre<ui::DialogAttentes>(f); },
       {{"EditFieldDiam(0)", "12"}, {"EditFieldyd(0)", "0.05"}, {"EditFieldnbey(0)", "2"}, {"EditFieldey(0)", "0.1"}},
       "Espacement des attentes au plus 0.075 m pour 2 espacements, la dernière attente sur le dessus de la poutre"},
      {"starters anchored deeper than the beam", [&](auto f) { Ouvre<ui::DialogAttentes>(f); },
       {{"EditFieldDiam(0)", "12"}, {"EditFieldLb(0)", "0.6"}},
       "Longueur des attentes au plus 0.5 m sous le dessus, la hauteur h"},
      {"facing brick", [&](auto f) { Ouvre<ui::DialogPlanelles>(f); }, {{"EditField1", "80"}},
       "Planelle entre 0 et 50 cm, nombre entier"},
      {"wall starter", [&](auto f) { Ouvre<ui::DialogOptionsCoupe>(f); }, {{"EditField1", "20"}},
       "Épaisseur d'amorce entre 0 et 10 m"},
      // On the top face of the beam, 0.20 wide and 0.50 high: a wall may pass its edges by
      // up to h, but stands on it, not wholly beside it.
      {"wall 300 mm right of the web", [&](auto f) { Ouvre<ui::DialogOptionsCoupe>(f); },
       {{"EditField1", "0.2"}, {"EditField2", "0.3"}},
       "Position d'amorce entre -0.199 et 0.199 m depuis l'arête gauche du dessus, pour une épaisseur de 0.2 m"},
      {"concrete wall starter wholly left of the beam", [&](auto f) { Ouvre<ui::DialogOptionsCoupe>(f); },
       {{"EditField3", "0.16"}, {"EditField4", "-0.2"}},
       "Position d'amorce entre -0.159 et 0.199 m depuis l'arête gauche du dessus, pour une épaisseur de 0.16 m"},
      {"wall starter wider than the beam and twice its height", [&](auto f) { Ouvre<ui::DialogOptionsCoupe>(f); },
       {{"EditField1", "1.3"}},
       "Épaisseur d'amorce au plus 1.2 m, la largeur du dessus de la poutre et sa hauteur h de chaque côté"},
      // Batters that cross the section, from a file: no room on the top face, not an empty
      // interval.
      {"starters on a top face of -0.10 m", [&](auto f) { Ouvre<ui::DialogAttentes>(f); },
       {{"EditFieldDiam(0)", "12"}, {"EditFieldyd(0)", "0.05"}},
       "Position des attentes : aucune place, la largeur du dessus (b0 et fruits) est de -0.1 m",
       [](TPoutre& b) { b.Fruit_g = -0.3; }},
      // A beam whose span is not typed yet: its one place, never "entre 0 et 0".
      {"load on a span of 0", [&](auto f) { Ouvre<ui::Page3>(f); }, {{"EditFieldG(1)", "10"}, {"EditFieldX(1)", "0.5"}},
       "Abscisse de charge 0 m, la portée", [](TPoutre& b) { b.Don[0] = 0; }},
      {"starters along a span of 0 between no supports", [&](auto f) { Ouvre<ui::DialogAttentes>(f); },
       {{"EditFieldDiam(0)", "12"}, {"EditFieldxd(0)", "0.5"}}, "Position des attentes 0 m, la poutre et ses appuis",
       [](TPoutre& b) { b.Don[0] = b.Don[3] = b.Don[4] = 0; }},
      {"load on a span of -1 m", [&](auto f) { Ouvre<ui::Page3>(f); }, {{"EditFieldG(1)", "10"}, {"EditFieldX(1)", "0.5"}},
       "Abscisse de charge : aucune place, la portée est de -1 m", [](TPoutre& b) { b.Don[0] = -1; }},
      {"secondary beam under a height of -0.5 m", [&](auto f) { Ouvre<ui::Page3>(f); },
       {{"EditFieldL(2)", "0,2"}, {"EditFieldH(2)", "0.3"}}, "Poutre secondaire : aucune place, la hauteur h est de -0.5 m",
       [](TPoutre& b) { b.Don[2] = -0.5; }},
      {"starters anchored under a height of -0.5 m", [&](auto f) { Ouvre<ui::DialogAttentes>(f); },
       {{"EditFieldDiam(0)", "12"}, {"EditFieldLb(0)", "0.3"}},
       "Longueur des attentes : aucune place, la hauteur h est de -0.5 m", [](TPoutre& b) { b.Don[2] = -0.5; }},
      {"wall on a top face of -0.10 m", [&](auto f) { Ouvre<ui::DialogOptionsCoupe>(f); },
       {{"EditField1", "0.2"}, {"EditField2", "0"}},
       "Position d'amorce : aucune place, la largeur du dessus (b0 et fruits) est de -0.1 m",
       [](TPoutre& b) { b.Fruit_g = -0.3; }},
  };
  for (const Cas& c : cas) {
    SetUp();
    B().E_amorce_parpaings = 150;  // the wall starters' boxes ticked
    B().E_amorce_beton = 100;
    for (int f = 0; f < 3; ++f) B().Planelles[static_cast<std::size_t>(f)] = 5;
    if (c.poutre) c.poutre(B());
    const std::string avant = Fichier::Texte_Projet();
    seam.log.clear();
    bool ouvert = false;
    QString refus;
    c.ouvre([&](QDialog& d) {
      for (const auto& [champ, texte] : c.saisies) Tape(d, champ, texte);
      Touche(d, c.saisies.back().first, Qt::Key_Return);
      ouvert = d.isVisible();
      if (QLabel* l = ui::Ligne_Refus(&d)) refus = l->text();
      EXPECT_EQ(d.focusWidget(), Controle<QLineEdit>(d, c.saisies.back().first)) << c.nom;
      d.reject();
    });
    EXPECT_TRUE(ouvert) << c.nom;
    EXPECT_EQ(seam.count("beep"), 1) << c.nom;
    EXPECT_EQ(refus, QString::fromUtf8(c.refus)) << c.nom;
    EXPECT_EQ(Fichier::Texte_Projet(), avant) << c.nom;
  }
}

// What a dialog holds when it is confirmed is judged, typed or not: a value the project held
// outside the domain is refused beside its field until it is mended.
TEST_F(DialoguesPoutre, AValueTheProjectHeldIsJudgedWhenTheDialogIsConfirmed) {
  TAttentes& a = B().Attentes[0];
  a.Diam = 12;
  a.Nb_ex = 5000;
  a.Lb = 0.5;
  seam.log.clear();
  QString refus;
  bool ouvert = false;
  Ouvre<ui::DialogAttentes>([&](QDialog& d) {
    Touche(d, "EditFieldDiam(0)", Qt::Key_Return);
    ouvert = d.isVisible();
    if (QLabel* l = ui::Ligne_Refus(&d)) refus = l->text();
    EXPECT_EQ(d.focusWidget(), Controle<QLineEdit>(d, "EditFieldnbex(0)"));
    Tape(d, "EditFieldnbex(0)", "4");
    Touche(d, "EditFieldnbex(0)", Qt::Key_Return);
  });
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(refus, QString::fromUtf8("Nombre d'espacements entre 0 et 1000, nombre entier"));
  EXPECT_EQ(B().Attentes[0].Nb_ex, 4);
  EXPECT_DOUBLE_EQ(B().Attentes[0].Lb, 0.5);
}

TEST_F(DialoguesPoutre, EachDialogRenderedAtItsSize) {
  struct Cas {
    std::function<std::unique_ptr<QDialog>()> fait;
    QSize taille;
    const char* fichier;
    QRect canvas;
  } const cas[] = {
      {[] { return std::make_unique<ui::Page3>(); }, {518, 407}, "Page3.png", {}},
      {[] { return std::make_unique<ui::DialogTrapeze>(); }, {390, 270}, "DialogTrapeze.png", {0, 0, 184, 99}},
      {[] { return std::make_unique<ui::DialogAttentes>(); }, {508, 293}, "DialogAttentes.png", {8, 8, 380, 151}},
      {[] { return std::make_unique<ui::DialogPlanelles>(); }, {333, 172}, "DialogPlanelles.png", {13, 13, 52, 81}},
      {[] { return std::make_unique<ui::DialogOptionsCoupe>(); }, {370, 260}, "DialogOptionsCoupe.png", {50, 6, 266, 95}},
  };
  for (const Cas& c : cas) {
    auto d = c.fait();
    d->show();
    EXPECT_EQ(d->size(), c.taille) << c.fichier;
    EXPECT_EQ(d->minimumSize(), c.taille) << c.fichier;
    EXPECT_EQ(d->maximumSize(), c.taille) << c.fichier;
    EXPECT_TRUE(d->windowFlags() & Qt::WindowCloseButtonHint) << c.fichier;
    for (QWidget* w : d->findChildren<QWidget*>())
      if (!w->objectName().isEmpty() && w->isVisible()) {
        EXPECT_TRUE(d->rect().contains(QRect(w->mapTo(d.get(), QPoint(0, 0)), w->size())))
            << c.fichier << ": " << w->objectName().toStdString();
      }
    if (!c.canvas.isNull()) {
      QWidget* canvas = Controle(*d, "Canvas1");
      EXPECT_EQ(QRect(canvas->pos(), canvas->size()), c.canvas) << c.fichier;
    }
    EXPECT_TRUE(d->grab().toImage().save(QString::fromStdString((Dossier_Rendu() / c.fichier).string())));
  }
  ui::Page3 p;
  EXPECT_EQ(QRect(Controle(p, "EditFieldH(9)")->pos(), QSize(42, 22)), QRect(457, 308, 42, 22));
  EXPECT_EQ(Controle<QLabel>(p, "StaticTextX(9)")->text(), "x (m) =");
}

}  // namespace
