#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/Error_Crash.h"
#include "calc/CalculProjet.h"
#include "calc/RecordingCalcDisplay.h"
#include "beamdraw/NoteCalcul.h"
#include "tests/beamdraw/Coupures.h"
#include "tests/beamdraw/Entete.h"
#include "tests/beamdraw/FeuillesSorties.h"
#include "tests/DossierEssai.h"

using namespace sorties;

namespace {

// The texts of one layer of the note sheet.
std::vector<Texte> Note(std::int64_t calque = 0) {
  std::vector<Texte> v;
  for (const Texte& t : Textes(*Module1::FDessinNC))
    if (t.calque == calque) v.push_back(t);
  return v;
}

// The text of the given line (y) at x, or "" when there is none.
std::string A(const std::vector<Texte>& v, double x, double y) {
  for (const Texte& t : v)
    if (t.x == x && t.y == y) return t.t;
  return {};
}

double Y(const std::vector<Texte>& v, const std::string& t) {
  const Texte* p = Cherche(v, t);
  return p ? p->y : -1;
}

// The y of the first text beginning with s.
double Y_Debut(const std::vector<Texte>& v, const std::string& s) {
  for (const Texte& t : v)
    if (t.t.rfind(s, 0) == 0) return t.y;
  return -1;
}

using NoteCalculTest = Sorties;

}  // namespace

TEST_F(NoteCalculTest, SingleSpanInKilonewtonsShowsTheWorkedFigures) {
  // 5 m, supports 0.20, G 20 kN/m, Q 10 kN/m: Gamma 1.4, DEN 0.21.
  projets_types::Poutre_Simple();
  Calcule_Notes();
  const auto v = Note();
  ASSERT_FALSE(v.empty());
  EXPECT_EQ(Module1::FDessinNC->Tab_Layers.size(), 1u);
  EXPECT_EQ(Module1::FDessinNC->Tab_Layers[0]->Name, "Poutre 1");

  // No point or trapezoidal load: five data lines, then the analysis 6 points further.
  EXPECT_EQ(v[0].y, 20);
  EXPECT_EQ(A(v, 20, 71), "Unités : kN");
  EXPECT_EQ(A(v, 20, 88), "Charge uniforme : G = 20.00   Q = 10.00");
  EXPECT_EQ(A(v, 20, 111), "Poutre isostatique associée :");
  EXPECT_EQ(A(v, 20, 128), "Moment maxi. = 131.25   Abscisse = 2.50");
  EXPECT_EQ(A(v, 20, 145), "Réaction gauche = 105.00   Réaction droite = 105.00");
  EXPECT_EQ(A(v, 20, 168), "Poutre réelle :");
  const double t = Y(v, "Tranchant maxi. gauche et droit :");
  EXPECT_EQ(t, 219);
  EXPECT_EQ(A(v, 240, t), "E.L.U.   105.00   -105.00");
  EXPECT_EQ(A(v, 240, t + 17), "E.L.S.");
  EXPECT_EQ(A(v, 280, t + 17), "G   50.00       -50.00");
  EXPECT_EQ(A(v, 280, t + 34), "Q   25.00       -25.00");
  EXPECT_EQ(A(v, 20, t + 51), "Réactions appuis gauche et droit :");
  // No next span: both supports show.
  EXPECT_EQ(A(v, 280, t + 51), "G   54.00       54.00");
  EXPECT_EQ(A(v, 280, t + 68), "Q   27.00       27.00");
  EXPECT_EQ(Y(v, "Tranchant réduit gauche et droit :"), t + 85);
  EXPECT_NEAR(SubCalcul::ReacDG, 0.05, 1e-12);
  EXPECT_NEAR(SubCalcul::ReacDQ, 0.025, 1e-12);
  EXPECT_NEAR(SubCalcul::ReacGG, 0.054, 1e-12);

  // Rectangular section: the allowed stresses follow the ratios at 17 points.
  const double mul = Y_Debut(v, "Mul = ");
  EXPECT_EQ(mul, t + 85 + 23);
  EXPECT_EQ(Y_Debut(v, "Contraintes admissibles :"), mul + 17);
  EXPECT_EQ(A(v, 260, mul + 17 * 7 + 23 - 17), "Inf.");
  EXPECT_EQ(Y(v, "Section mise en oeuvre"), Y(v, "Sections calculées") + 17 * 5);
  EXPECT_EQ(Y(v, "y"), Y(v, "Section mise en oeuvre") + 17);
  // No error flag: the note ends with the deflection lines.
  EXPECT_EQ(v.back().t.substr(v.back().t.size() - 3), " cm");
  EXPECT_EQ(v.back().y, Y(v, "Flèche nuisible  =  fgv - fji + fpi - fgi"));
  EXPECT_EQ(SubCalcul::Ht, 0.50);
}

TEST(PartsTranchant, SolveBothLoadFactorEquations) {
  for (double gamma : {1.35, 1.38, 1.4, 1.45, 1.5}) {
    const auto p = NoteCalcul::Parts(0.105, -0.09, gamma);
    EXPECT_NEAR(p.TGG + p.TGQ, 0.105 / gamma, 1e-12) << gamma;
    EXPECT_NEAR(1.35 * p.TGG + 1.5 * p.TGQ, 0.105, 1e-12) << gamma;
    EXPECT_NEAR(p.TDG + p.TDQ, -0.09 / gamma, 1e-12) << gamma;
    EXPECT_NEAR(1.35 * p.TDG + 1.5 * p.TDQ, -0.09, 1e-12) << gamma;
  }
  EXPECT_EQ(NoteCalcul::Parts(0.1, -0.1, 1.35).TGQ, 0);
  EXPECT_EQ(NoteCalcul::Parts(0.1, -0.1, 1.5).TDG, 0);
  const auto nul = NoteCalcul::Parts(0.1, -0.1, 0);  // a span never designed
  EXPECT_EQ(nul.TGG, 0);
  EXPECT_EQ(nul.TDQ, 0);
}

TEST_F(NoteCalculTest, EachNoteAfterTheFirstHasItsOwnActiveLayer) {
  struct Cas {
    int intitule;
    const char* nom;
  };
  const Cas cas[] = {{1, "Longrine 2"}, {2, "Linteau 2"}, {7, "2"}};
  for (const Cas& c : cas) {
    Module1::FDessinNC->Init_Dessin();
    projets_types::Nouveau_Projet();
    SubCalcul::Intitule_elements = c.intitule;
    TPoutre& p1 = exemples::Ajoute_Travee(1, 0, 0, 4, 0.2, 0.4, 0.2, 0.2, 0.01, 0.01);
    TPoutre& p2 = exemples::Ajoute_Travee(2, 0, 0, 4, 0.2, 0.4, 0.2, 0.2, 0.01, 0.01);
    SubCalcul::Gamma = 1.425;
    Dessine_Note_Calcul(p1);
    const auto& w = *Module1::FDessinNC;
    ASSERT_EQ(w.Tab_Layers.size(), 1u);
    Dessine_Note_Calcul(p2);
    ASSERT_EQ(w.Tab_Layers.size(), 2u) << c.nom;
    EXPECT_EQ(w.Actif_Layer, 1);
    EXPECT_FALSE(w.Tab_Layers[0]->Fl_Actif);
    EXPECT_TRUE(w.Tab_Layers[1]->Fl_Actif);
    EXPECT_EQ(w.Tab_Layers[1]->Name, c.nom);
    // Both notes start at the top of the sheet, each on its layer.
    EXPECT_EQ(Note(1).front().y, 20);
    EXPECT_EQ(Note(1).size(), Note(0).size());
  }
}

TEST_F(NoteCalculTest, HeaderAndDataFollowTheProjectAndTheLoads) {
  struct Cas {
    const char* name;
    int mn, fet, fis;
    double caq, ck;  // as the header holds them; the note states what the calculation uses
    const char* unites;
    const char* materiaux;
    const char* uniforme;
  };
  const Cas cas[] = {
      {"kN, no Caquot coefficient: the rule's", 1000, 500, 1, 0, 0.5, "Unités : kN", "FC28 = 25   Fe = 500   Fissuration : P   Caquot : 8.5   K : 0.5   Feu : 0.0",
       "Charge uniforme : G = 20.00   Q = 10.00"},
      {"MN, a negative Caquot coefficient", 1, 235, 0, -3, 1, "Unités : MN", "FC28 = 25   Fe = 500-235   Fissuration : PP   Caquot : 8.5   K : 1.0   Feu : 0.0",
       "Charge uniforme : G = 0.0200   Q = 0.0100"},
      {"t, very harmful cracking takes no K", 100, 500, 2, 10.5, 0.7, "Unités : T", "FC28 = 25   Fe = 500   Fissuration : TP   Caquot : 10.5   K : 0.0   Feu : 0.0",
       "Charge uniforme : G = 2.00   Q = 1.00"},
      {"other factor", 10, 500, 5, 10.5, 0, "Unités : T", "FC28 = 25   Fe = 500   Caquot : 10.5   K : 0.0   Feu : 0.0",
       "Charge uniforme : G = 0.20   Q = 0.10"},
  };
  for (const Cas& c : cas) {
    Module1::FDessinNC->Init_Dessin();
    projets_types::Nouveau_Projet();
    Module1::Entet->Mn = c.mn;
    Module1::Entet->Fet = c.fet;
    Module1::Entet->Fis = c.fis;
    Module1::Entet->Caq = c.caq;
    Module1::Entet->CK = c.ck;
    Module1::Entet->Nomchan = "Quai";
    Module1::Entet->Numchan = "12";
    Module1::Entet->Intchan = "Étage";
    SubCalcul::Initialise_Var_Calcul();
    TPoutre& p = exemples::Ajoute_Travee(3, 0, 0, 5, 0.2, 0.5, 0.2, 0.2, 0.02, 0.01);
    SubCalcul::B0 = 0.2;
    SubCalcul::D = 0.4567;
    SubCalcul::Gamma = 1.4;
    Dessine_Note_Calcul(p);
    const auto v = Note();
    EXPECT_EQ(A(v, 20, 20), "Chantier: Quai     N° 12     Étage") << c.name;
    EXPECT_EQ(A(v, 20, 37), c.materiaux) << c.name;
    EXPECT_EQ(A(v, 20, 54), "Poutre n° : 3      Portée = 5.00   Largeur = 0.20   Hauteur = 0.50   d =  0.457")
        << c.name;
    EXPECT_EQ(A(v, 20, 71), c.unites) << c.name;
    EXPECT_EQ(A(v, 20, 88), c.uniforme) << c.name;
    EXPECT_EQ(A(v, 20, 111), "Poutre isostatique associée :") << c.name;
  }
}

TEST_F(NoteCalculTest, PointLoadsKeepTheirRowNumbersAndTrapezoidsNeedALength) {
  TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 6, 0.2, 0.5, 0.2, 0.2, 0.02, 0.01);
  p.Ch[2][1] = 0.010;  // listed as load 2
  p.Ch[2][2] = 0.005;
  p.Ch[2][3] = 1.5;
  p.Ch[4][1] = 0.010;  // parts summing to 0: not listed
  p.Ch[4][2] = -0.010;
  p.Ch[4][3] = 2;
  p.Ch[7][1] = 0.030;  // listed as load 7
  p.Ch[7][3] = 4.25;
  p.Ch[12][1] = 0.5;   // a piece of a trapezoidal load: never listed
  p.ChTrapeze[1] = TTrapeze{1.0, 0, 0.01, 0.02, 0.0, 0.0};  // no length: absent
  p.ChTrapeze[2] = TTrapeze{0.5, 2.0, 0.005, 0.020, 0.001, 0.010};
  SubCalcul::Gamma = 1.4;
  Dessine_Note_Calcul(p);
  const auto v = Note();
  EXPECT_EQ(A(v, 20, 105), "G2 = 10.00   Q2 = 5.00   X = 1.50");
  EXPECT_EQ(A(v, 20, 121), "G7 = 30.00   Q7 = 0.00   X = 4.25");
  EXPECT_EQ(A(v, 20, 137), "Charges trapézoïdales :");
  EXPECT_EQ(A(v, 20, 154), "x1 = 0.50   x2 = 2.00   G1 = 5.00   Q1 = 1.00   G2 = 20.00   Q2 = 10.00");
  EXPECT_EQ(A(v, 20, 170 + 6), "Poutre isostatique associée :");
}

TEST_F(NoteCalculTest, ThreeSpansCarryTheRightReactionsIntoTheNextLeftOnes) {
  projets_types::Poutre_Continue();
  const auto rs = Calcule_Notes();
  ASSERT_EQ(rs.size(), 3u);
  // Span 2's left reaction: its support's load, its own left shear part and span 1's right one.
  std::vector<double> gauche;
  for (std::int64_t c = 0; c < 3; ++c) {
    const auto v = Note(c);
    const double y = Y(v, "Réactions appuis gauche et droit :");
    const std::string g = A(v, 280, y);
    ASSERT_EQ(g.rfind("G   ", 0), 0u) << g;
    gauche.push_back(std::stod(g.substr(4)));
    // Only the last span shows its right support.
    EXPECT_EQ(g.find("       ") != std::string::npos, c == 2) << g;
  }
  const auto& t = *Module1::Poutre[1];
  const auto p1 = NoteCalcul::Parts(rs[0].TGC, rs[0].TDC, rs[0].Gamma);
  const auto p2 = NoteCalcul::Parts(rs[1].TGC, rs[1].TDC, rs[1].Gamma);
  EXPECT_NEAR(gauche[1], 1000 * (t.Don[3] * t.G + std::fabs(p2.TGG) + std::fabs(p1.TDG)), 0.006);

  // The same span 2 when span 1 is computed but not drawn: the run splits its reaction.
  const std::string attendu = A(Note(1), 280, Y(Note(1), "Réactions appuis gauche et droit :"));
  Module1::FDessinNC->Init_Dessin();
  projets_types::Poutre_Continue();
  Calcule_Notes(2);
  const auto v = Note(0);
  EXPECT_EQ(Module1::FDessinNC->Tab_Layers[0]->Name, "Poutre 2");
  EXPECT_EQ(A(v, 280, Y(v, "Réactions appuis gauche et droit :")), attendu);
}

TEST_F(NoteCalculTest, DesignBlockShowsTheFlangeAndListsErrorsFromTwelveDown) {
  TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 5, 0.2, 0.5, 0.2, 0.2, 0.02, 0.01);
  SubCalcul::Gamma = 1.4;
  SubCalcul::B0 = 0.2;
  SubCalcul::BT = 0.8;
  SubCalcul::Chaine_table = "L.T. = 80 cm    Alt = 0.50 cm2/ml";
  SubCalcul::S1 = 2;
  SubCalcul::S2 = 10;
  SubCalcul::Sigma_bielle_gauche = 14.5;
  SubCalcul::Sigma_bielle_droite = 15.25;
  for (int i : {2, 3, 9, 12}) SubCalcul::FlErcal[std::size_t(i)] = true;
  Dessine_Note_Calcul(p);
  const auto v = Note();
  const double mul = Y_Debut(v, "Mul = ");
  EXPECT_EQ(A(v, 20, mul + 17), "L.T. = 80 cm    Alt = 0.50 cm2/ml");
  EXPECT_EQ(Y_Debut(v, "Contraintes admissibles :"), mul + 34);
  EXPECT_EQ(A(v, 360, Y(v, "Sections mises en oeuvre")), "1.57");  // 2 HA10 assembly bars
  const double f = Y(v, "Flèche nuisible  =  fgv - fji + fpi - fgi");
  ASSERT_GE(v.size(), 4u);
  const std::vector<std::string> erreurs = {v[v.size() - 4].t, v[v.size() - 3].t, v[v.size() - 2].t, v.back().t};
  EXPECT_EQ(erreurs, (std::vector<std::string>{"- Bétonnage incorrect", "- Mu > 0,48",
                                               "- Appui droit trop petit : Contrainte bielle = 15.25 MPa.",
                                               "- Appui gauche trop petit : Contrainte bielle = 14.50 MPa."}));
  EXPECT_EQ(v[v.size() - 4].y, f + 34);
  EXPECT_EQ(v.back().y, f + 34 + 51);
}

TEST_F(NoteCalculTest, ASpanWithoutSaggingMomentShowsNoStaleReducedMoment) {
  // Span 2 cantilevers beyond span 1: its MMax is 0, so its span section is not designed,
  // and the mu and beta of span 1's right support must not show in its note.
  exemples::Ajoute_Travee(1, 0, 2, 5, 0.25, 0.5, 0.2, 0.2, 0.02, 0.01);
  exemples::Ajoute_Travee(2, 1, 0, 1.5, 0.25, 0.5, 0.2, 0, 0.02, 0.01);
  const auto rs = Calcule_Notes();
  ASSERT_EQ(rs.size(), 2u);
  ASSERT_EQ(rs[1].MMax, 0);
  const auto v = Note(1);
  const std::string mul = A(v, 20, Y_Debut(v, "Mul = "));
  EXPECT_NE(mul.find("    Mu = 0.0000    Beta = 0.0000    "), std::string::npos) << mul;
  // The cantilever's deflection is that of its left support's top bars.
  EXPECT_EQ(A(v, 260, Y(v, "y")).find("non"), std::string::npos);
}

TEST_F(NoteCalculTest, NoNumberThatIsNotFinite) {
  struct Cas {
    const char* name;
    double G, Q, P;  // uniform loads, and a point load at mid-span, MN
    bool calculee;
  };
  const Cas cas[] = {
      {"unloaded", 0, 0, 0, false},  // no steel needed, none chosen: no tension steel
      {"point load only", 0, 0, 0.1, true},
      {"uniform loads", 0.02, 0.01, 0, true},
  };
  for (const Cas& c : cas) {
    Module1::FDessinNC->Init_Dessin();
    projets_types::Nouveau_Projet();
    TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 5, 0.25, 0.5, 0.2, 0.2, c.G, c.Q);
    p.Ch[1][1] = c.P;
    p.Ch[1][3] = 2.5;
    Calcule_Notes();
    if (!c.calculee) {
      // The design chose the minimum steel; a note without any shows no deflection.
      Module1::FDessinNC->Init_Dessin();
      SubCalcul::SMO = 0;
      Dessine_Note_Calcul(p);
    }
    const auto v = Note();
    ASSERT_FALSE(v.empty()) << c.name;
    for (const Texte& t : v) {
      EXPECT_EQ(t.t.find("NaN"), std::string::npos) << c.name << ": " << t.t;
      EXPECT_EQ(t.t.find("INF"), std::string::npos) << c.name << ": " << t.t;
      EXPECT_EQ(t.t.find("inf"), std::string::npos) << c.name << ": " << t.t;
    }
    const std::string y = A(v, 260, Y(v, "y"));
    EXPECT_EQ(y == "non calculée", !c.calculee) << c.name << ": " << y;
  }
}

TEST(NoteCalculCrash, AMissingSheetEndsInTheNotesCrashReport) {
  const essais::DossierEssai journal;  // the child's crash report
  EXPECT_EXIT(
      {
        Error_Crash::LogFolder = journal.chemin().string();
        Error_Crash::ShowMessage = [](const std::string& t) { std::fprintf(stderr, "%s", t.c_str()); };
        projets_types::Nouveau_Projet();
        Module1::FDessinNC.reset();
        Dessine_Note_Calcul(exemples::Ajoute_Travee(1, 0, 0, 5, 0.2, 0.5, 0.2, 0.2, 0.02, 0.01));
      },
      ::testing::ExitedWithCode(1), "NilObjectException.*TPoutre:Dessine_Note_Calcul");
}

TEST_F(NoteCalculTest, DeflectionLinesOfTheWorkedExample) {
  TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 5, 0.20, 0.50, 0.2, 0.2, 0.02, 0.01);
  SubCalcul::Apg = SubCalcul::Apd = 0.2;
  SubCalcul::B0 = SubCalcul::BT = 0.20;
  SubCalcul::D = 0.45;
  SubCalcul::Enro = 0.03;
  SubCalcul::SMO = SubCalcul::Section_Barres(3, 16);
  SubCalcul::IndC = false;
  SubCalcul::MMax = 0.13125;
  SubCalcul::Gamma = 1.4;
  SubCalcul::Porte = 5;
  Dessine_Note_Calcul(p);
  const auto v = Note();
  const double y = Y(v, "y");
  EXPECT_EQ(A(v, 230, y), "=");
  EXPECT_EQ(A(v, 260, y), "16.15 cm");
  EXPECT_EQ(A(v, 20, y + 17), "Inertie de la section");
  EXPECT_EQ(A(v, 260, y + 17), "103389 cm4");
  EXPECT_EQ(A(v, 20, y + 34), "Flèche nuisible  =  fgv - fji + fpi - fgi");
  EXPECT_EQ(A(v, 260, y + 34), "0.95 - 0.45  + 0.88  - 0.52 = 0.85 cm");
}

// The site line is whole however long, wrapped to the page between its fields, then between
// words, a word wider than the page inside itself; every note keeps to its pages.
TEST_F(NoteCalculTest, TheSiteLineIsWholeAndEveryNoteKeepsToItsPages) {
  std::string long_nom;
  for (int i = 0; i < 1000; ++i) long_nom += "Chantier ";
  const std::string site117 =
      "Construction d'un ensemble immobilier de 48 logements collectifs « Le Clos des Tilleuls » avec "
      "parkings en sous-sol";
  const std::string num95 =
      "Marché 2026-0147-B/rév.3 – lot 2 gros œuvre, bâtiment A, plancher haut du R+1, cage d'escaliers";
  const struct {
    const char* name;
    std::string nom, numero;
    std::size_t lignes;  // lines of the site line; 0: not counted
  } cas[] = {
      {"ordinary", "Les Grands Tilleuls", "12", 1},
      {"two lines", "Résidence « Les Grands Tilleuls », bâtiment B, rue des Acacias", "2024-117", 2},
      {"117-character site, 95-character number", site117, num95, 0},
      {"a word wider than the page", std::string(300, 'x'), "1", 0},
      {"10000 characters with spaces", long_nom, std::string(10000, '7'), 0},
      {"10000 characters in one word", std::string(10000, 'x'), "1", 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.name);
    projets_types::Poutre_Continue();
    Module1::Entet->Nomchan = c.nom;
    Module1::Entet->Numchan = c.numero;
    Module1::Entet->Intchan = "Étage";
    Module1::FDessinNC->Init_Dessin();
    ASSERT_EQ(Calcule_Notes().size(), 3u);
    const WDessin& w = *Module1::FDessinNC;
    platform::TextMetrics& m = platform::textMetrics();
    for (const Texte& t : Textes(w)) {
      m.setFont("Helvetica", 12);
      EXPECT_LE(t.x + m.width(t.t), double(w.Largeur_Dessin)) << t.t.substr(0, 40);
      EXPECT_LE(t.y, double(w.Hauteur_Dessin) - 20) << t.t.substr(0, 40);
    }
    // Each note's first page: its site line, up to the materials line when that stands there.
    std::size_t notes = 0;
    for (std::int64_t calque = 0; calque < std::int64_t(w.Tab_Layers.size()); ++calque) {
      if (w.Tab_Layers[std::size_t(calque)]->Name.ends_with("(suite)")) continue;
      ++notes;
      const auto v = Note(calque);
      const double y_materiaux = Y_Debut(v, "FC28");
      std::vector<std::string> entete;
      for (const Texte& t : v)
        if (y_materiaux < 0 || t.y < y_materiaux) entete.push_back(t.t);
      for (const std::string& l : entete) EXPECT_FALSE(l.ends_with("…")) << l.substr(0, 40);
      if (y_materiaux < 0) continue;  // a site line longer than its page
      if (c.lignes > 0) {
        EXPECT_EQ(entete.size(), c.lignes);
      }
      std::string tout;
      for (const std::string& l : entete) tout += l;
      EXPECT_EQ(entete::Sans_Espaces(tout),
                entete::Sans_Espaces("Chantier: " + c.nom + "     N° " + c.numero + "     Étage"));
    }
    EXPECT_EQ(notes, 3u);
  }
}

// The site line breaks at spaces and separators, never inside a word that has a place to break
// nor before a "»".
TEST_F(NoteCalculTest, TheSiteLineBreaksAtItsSeparators) { coupures::Note(); }

// A 5 m span on narrow supports with `n` point loads 0.4 m apart and two trapezoidal loads: a
// note long enough to run over its page.
static void Poutre_Chargee(int n) {
  TPoutre& t = projets_types::Ajoute_Travee(1, 0, 0, 5.0, 0.25, 0.50, 0.05, 0.05, 0.030, 0.020);
  for (int r = 1; r <= n; ++r) {
    t.Ch[r][1] = 0.01;
    t.Ch[r][2] = 0.005;
    t.Ch[r][3] = 0.4 * r;
  }
  t.ChTrapeze[1] = TTrapeze{0.5, 2, 0.01, 0.02, 0.005, 0.005};
  t.ChTrapeze[2] = TTrapeze{2.5, 2, 0.01, 0.02, 0.005, 0.005};
  t.Decompose_ChTrapeze();
}

// A new project of that span with ten point loads under the site name `site`, its note drawn on
// an empty sheet, the error list answered "Dessiner": how many notes the run made.
static std::size_t Note_Longue(const std::string& site) {
  projets_types::Nouveau_Projet();
  RecordingCalcDisplay ecran;
  ecran.AnswerDessiner = true;
  SubCalcul::SetDisplay(&ecran);
  Poutre_Chargee(10);
  Module1::Entet->Nomchan = site;
  Module1::FDessinNC->Init_Dessin();
  const std::size_t n = Calcule_Notes().size();
  SubCalcul::SetDisplay(nullptr);
  return n;
}

// A note longer than its page (ten point loads, two trapezoids, a three-line site name) goes
// on at the top of a layer of its own, which the run prints as a page; nothing is past a page.
TEST_F(NoteCalculTest, ANoteLongerThanItsPageGoesOnOverAnother) {
  // Narrow supports under heavy loads: the error list, answered "Dessiner", ends the note.
  std::string site;
  for (int i = 0; i < 60; ++i) site += "Tilleuls ";
  ASSERT_EQ(Note_Longue(site), 1u);
  const WDessin& w = *Module1::FDessinNC;
  ASSERT_EQ(w.Tab_Layers.size(), 2u) << Note(0).back().y;
  EXPECT_EQ(w.Tab_Layers[0]->Name, "Poutre 1");
  EXPECT_EQ(w.Tab_Layers[1]->Name, "Poutre 1 (suite)");
  EXPECT_EQ(w.Actif_Layer, 1);
  // The continued page says whose it is: the beam, then the site line as on the first page.
  const auto suite = Note(1);
  ASSERT_GE(suite.size(), 3u);
  EXPECT_EQ(suite[0].t, "Poutre 1 (suite)");
  EXPECT_EQ(suite[0].y, 20);
  EXPECT_TRUE(suite[1].t.starts_with("Chantier: TilleulsTilleuls") || suite[1].t.starts_with("Chantier: Tilleuls "))
      << suite[1].t;
  EXPECT_EQ(suite[1].y, 37);
  for (const Texte& x : Textes(w)) EXPECT_LE(x.y, double(w.Hauteur_Dessin) - 20) << x.t;
  // The first page as full as it may be: its last line is within a group of lines (a caption and
  // the two lines it keeps with it) of its foot.
  double bas = 0;
  for (const Texte& x : Note(0)) bas = std::max(bas, x.y);
  EXPECT_GT(bas, double(w.Hauteur_Dessin) - 20 - 17 - 17 - 24);
}

// A continued page repeats the site line cut to a third of the page: its lines are the text's
// own, broken at its hyphens too, the last one shortened from where it starts with "…". The
// second site name breaks each line after a hyphen with a fifth of the line left, so that the
// shortened line runs on past that break: it must go on as the text does, with no space added.
TEST_F(NoteCalculTest, AContinuedPageCutsTheSiteLineFromItsText) {
  for (const std::string& mot : {std::string("Saint-Jean-de-Luz "), "Ab-" + std::string(70, 'x') + " "}) {
    SCOPED_TRACE(mot);
    std::string site;
    while (site.size() < 3000) site += mot;
    ASSERT_EQ(Note_Longue(site), 1u);
    const std::string ligne = "Chantier: " + Module1::Entet->Nomchan + "     N° " + Module1::Entet->Numchan +
                              "     " + Module1::Entet->Intchan;
    ASSERT_GE(Module1::FDessinNC->Tab_Layers.size(), 2u);
    const auto suite = Note(1);
    std::size_t pos = 0, k = 1;
    for (; k < suite.size() && !suite[k].t.ends_with("…"); ++k) {
      const std::size_t p = ligne.find(suite[k].t, pos);
      ASSERT_NE(p, std::string::npos) << suite[k].t;
      pos = p + suite[k].t.size();
    }
    ASSERT_LT(k, suite.size());
    const std::string fin = suite[k].t.substr(0, suite[k].t.size() - std::string("…").size());
    EXPECT_NE(ligne.find(fin, pos), std::string::npos) << suite[k].t;
  }
}

// Wherever the page ends, the next one is headed like the first, no caption or column heading is
// left at the foot of a page without what it introduces, and a table that runs onto the next page
// has its column headings there again. The site line grows by lines of 15 points and the point
// loads by lines of 16, so that the page's foot falls on every line of the note in turn.
TEST_F(NoteCalculTest, WhereverThePageEndsTheNextIsHeadedAndNoValueLeavesItsHeading) {
  // Captions that introduce the lines under them; the headings of the sections table.
  const std::vector<std::string> legendes = {"Charges trapézoïdales :", "Poutre isostatique associée :",
                                              "Poutre réelle :", "Contraintes ELS :", "Inf.", "Sup."};
  const std::vector<std::string> rangees = {"Sections calculées", "Section sur appui", "Section minimum",
                                             "Sections mises en oeuvre", "Section calculée chapeaux",
                                             "Section mise en oeuvre"};
  std::set<std::string> coupures;  // the first line of the body on each continued page met
  RecordingCalcDisplay ecran;
  ecran.AnswerDessiner = true;  // a span with calculation errors is drawn all the same
  for (int k = 0; k < 8; ++k)
    for (int n = 0; n <= 10; ++n) {
      SCOPED_TRACE("site line of " + std::to_string(k + 1) + " lines, " + std::to_string(n) + " point loads");
      projets_types::Nouveau_Projet();
      SubCalcul::SetDisplay(&ecran);
      Poutre_Chargee(n);
      Module1::Entet->Nomchan.clear();
      for (int i = 0; i < 17 * k; ++i) Module1::Entet->Nomchan += "Tilleuls ";
      Module1::FDessinNC->Init_Dessin();
      ASSERT_EQ(Calcule_Notes().size(), 1u);
      const WDessin& w = *Module1::FDessinNC;
      const double pied = double(w.Hauteur_Dessin) - 20;
      const auto premiere = Note(0);
      ASSERT_FALSE(premiere.empty());
      std::vector<std::string> site;  // the site line as the first page shows it
      for (const Texte& x : premiere)
        if (x.y < Y_Debut(premiere, "FC28")) site.push_back(x.t);
      for (std::int64_t calque = 0; calque < std::int64_t(w.Tab_Layers.size()); ++calque) {
        const auto v = Note(calque);
        ASSERT_FALSE(v.empty());
        for (const Texte& x : v) EXPECT_LE(x.y, pied) << x.t;
        if (calque > 0) {
          EXPECT_EQ(w.Tab_Layers[std::size_t(calque)]->Name, "Poutre 1 (suite)");
          EXPECT_EQ(v[0].t, "Poutre 1 (suite)");
          EXPECT_EQ(v[0].y, 20);
          ASSERT_GT(v.size(), site.size() + 1);
          for (std::size_t i = 0; i < site.size(); ++i) {
            EXPECT_EQ(v[1 + i].t, site[i]);
            EXPECT_EQ(v[1 + i].y, 37 + 15 * double(i));
          }
          coupures.insert(v[1 + site.size()].t);
        }
        // The page's last line is no caption nor heading.
        double bas = 0;
        for (const Texte& x : v) bas = std::max(bas, x.y);
        for (const Texte& x : v)
          if (x.y == bas) {
            EXPECT_TRUE(std::find(legendes.begin(), legendes.end(), x.t) == legendes.end())
                << "\"" << x.t << "\" ends page " << calque;
          }
        // Each row of the sections table stands under the table's headings on its own page.
        const double inf = Y(v, "Inf."), sup = Y(v, "Sup.");
        for (const Texte& x : v) {
          if (std::find(rangees.begin(), rangees.end(), x.t) == rangees.end()) continue;
          EXPECT_TRUE(inf >= 0 && inf < x.y && sup == inf) << "\"" << x.t << "\" on page " << calque;
        }
      }
    }
  SubCalcul::SetDisplay(nullptr);
  // The page's foot met the note at many places, inside the sections table among them.
  EXPECT_GE(coupures.size(), 10u);
  EXPECT_TRUE(coupures.count("Inf.")) << "no break inside the sections table";
}
