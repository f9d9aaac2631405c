// Cut-off searches and their steps, the 0.15 M0 bars, the edited cut-offs and the bar ends
// inside the supports.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/Poutre_Arrets.h"
#include "calc/SubCalcul_Sections.h"
#include "tests/calc/ProjetsTypes.h"

namespace {

using namespace SubCalcul;

// A 5 m span of 0.25 x 0.50 on two 0.20 m supports, with no load of its own, set up as the
// design run leaves it before the cut-offs: only the support-moment lines give a moment.
TPoutre& Travee_Sans_Charge() {
  projets_types::Nouveau_Projet();
  TPoutre& t = projets_types::Ajoute_Travee(1, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0, 0);
  Module1::PoutreEditee = 0;
  t.InitCalcul();
  Gamma = 1.4;
  Mulu = 0.2952;
  RGC = RGD = 0;
  MGCC = MGCD = MGDC = MDCC = MDCD = MDDC = 0;
  MMin = 0;
  MMax = 0;
  MC = 0.1;
  TGC = TDC = 0;
  AMax = Porte / 2;
  S1 = S2 = 0;
  return t;
}

// Hogging moment line, the same for both load cases, crossing zero at x0 (left support side,
// rising with the slope s) or at Porte - x0 (right support side).
void Ligne_Gauche(double x0, double s = 1.5) {
  MGCC = MGCD = -s * x0;
  MDCC = MDDC = MGCC + s * Porte;
}
void Ligne_Droite(double x0, double s = 1.5) {
  MDCC = MDDC = -s * x0;
  MGCC = MGCD = MDCC + s * Porte;
}

void Rang(TabAcier& t, int i, int n, int d) {
  t(i, 0) = n;
  t(i, 1) = d;
}

// ---------------------------------------------------------------- single steps

TEST(Chercher, MovesByTheStepAndLeavesCAinfWhereNoSaggingMoment) {
  TPoutre& t = Travee_Sans_Charge();
  Coef_G = 0.7;
  Coef_Q = 0.3;
  MGDC = MDCD = -0.05;  // hogging all along
  t.G_rel = -0.2;
  CAinf = 7.5;
  t.Chercher(RGC, 0.2);
  EXPECT_DOUBLE_EQ(t.G_rel, 0.0);
  EXPECT_DOUBLE_EQ(CAinf, 7.5);
  EXPECT_DOUBLE_EQ(Coef_G, 0.7);  // the caller's factors stay
  EXPECT_DOUBLE_EQ(Coef_Q, 0.3);

  MGDC = MDCD = 0.05;  // sagging all along: the section is designed
  t.Chercher(RGC, 0.02);
  EXPECT_DOUBLE_EQ(t.G_rel, 0.02);
  const double trouve = CAinf;
  CalcAcier(0.05);
  EXPECT_DOUBLE_EQ(trouve, CAinf);
  EXPECT_GT(trouve, 0);
}

TEST(ChercherNS, ClearsCAinfWhereNothingHogsAndLeavesTheUnloadedFactors) {
  TPoutre& t = Travee_Sans_Charge();
  Coef_G = 0.5;
  Coef_Q = 0.5;
  MGCC = MDCC = 0.05;
  MGCD = MDDC = 0.04;
  CAinf = 9;
  t.G_rel = 1;
  t.ChercherNS(0.05);
  EXPECT_DOUBLE_EQ(t.G_rel, 1.05);
  EXPECT_DOUBLE_EQ(CAinf, 0);
  EXPECT_DOUBLE_EQ(Coef_G, 1.35);
  EXPECT_DOUBLE_EQ(Coef_Q, 0);

  // The more hogging case governs: the unloaded one here.
  MGCD = MDDC = -0.06;
  t.ChercherNS(0.05);
  const double trouve = CAinf;
  CalcAcier(0.06);
  EXPECT_DOUBLE_EQ(trouve, CAinf);
}

TEST(ChercherNS, OnACantileverIgnoresTheSupportMomentsButChercherDoesNot) {
  TPoutre& t = Travee_Sans_Charge();
  Apd = 0;  // free right end
  MGCC = MGCD = MDCC = MDDC = -1;
  t.G_rel = 0;
  t.ChercherNS(0.5);
  EXPECT_DOUBLE_EQ(CAinf, 0);

  Coef_G = 1.35;
  Coef_Q = 1.5;
  MGDC = MDCD = 0.05;
  CAinf = -1;
  t.Chercher(RGC, 0.5);
  EXPECT_GT(CAinf, 0);
}

// ---------------------------------------------------------------- top-bar cut-offs

TEST(ArretNS, FirstRowFromTheLeftEvaluatesZeroThenFineSteps) {
  // The row stops at the first fine abscissa where nothing hogs: 0, 0.05, 0.1, 0.15 ...
  const std::pair<double, double> cas[] = {{-0.01, 0.0}, {0.03, 0.05}, {0.08, 0.10}, {0.12, 0.15}};
  for (auto [x0, arret] : cas) {
    TPoutre& t = Travee_Sans_Charge();
    Cla = 0;  // no anchorage minimum: the length is the search's
    Ligne_Gauche(x0);
    Rang(AG, 0, 2, 12);
    t.ArretNS(-0.2, 0.2, 0.05, false, false, 3, 1, AG);
    EXPECT_NEAR(t.G_rel, arret, 1e-9) << "x0 = " << x0;
    EXPECT_NEAR(AG(0, 3), 0.8 * 0.5 + arret, 1e-9) << "x0 = " << x0;
    EXPECT_EQ(AG(0, 2), 0) << "the other span's column is not touched";
  }
}

TEST(ArretNS, FirstRowFromTheRightMirrorsIt) {
  const std::pair<double, double> cas[] = {{-0.01, 5.0}, {0.03, 4.95}, {0.08, 4.90}};
  for (auto [x0, arret] : cas) {
    TPoutre& t = Travee_Sans_Charge();
    Cla = 0;
    Ligne_Droite(x0);
    Rang(AD, 0, 2, 12);
    AD(0, 3) = 0.77;
    t.ArretNS(Porte + 0.2, -0.2, -0.05, false, false, 2, 1, AD);
    EXPECT_NEAR(t.G_rel, arret, 1e-9) << "x0 = " << x0;
    EXPECT_NEAR(AD(0, 2), 5.0 - arret + 0.4, 1e-9) << "x0 = " << x0;
    EXPECT_EQ(AD(0, 3), 0.77);
  }
}

TEST(ArretNS, FirstRowRaisedToItsAnchorageAndSecondStaggeredFromTheFirstSearch) {
  TPoutre& t = Travee_Sans_Charge();
  Cla = 0.04;  // 12 mm bars anchor over 0.48 m
  Ligne_Gauche(0.08);
  Rang(AG, 0, 1, 12);
  Rang(AG, 1, 1, 12);
  t.ArretNS(-0.2, 0.2, 0.05, false, false, 3, 2, AG);
  // Row 0 is found at 0.1 m (length 0.5) and raised to 0.4 + 0.48.
  EXPECT_NEAR(AG(0, 3), 0.88, 1e-9);
  // Row 1, already satisfied there, still stops one fine step beyond (0.55), then is set to
  // row 0's search length + 0.48, whatever row 0 was raised to.
  EXPECT_NEAR(t.G_rel, 0.15, 1e-9);
  EXPECT_NEAR(AG(1, 3), 0.5 + 0.48, 1e-9);
}

TEST(ArretNS, RowThatHogsThroughoutGetsTheFullSpanMarker) {
  TPoutre& t = Travee_Sans_Charge();
  MGCC = MGCD = MDCC = MDDC = -0.05;
  Rang(AG, 0, 2, 12);
  t.ArretNS(-0.2, 0.2, 0.05, false, false, 3, 1, AG);
  EXPECT_DOUBLE_EQ(AG(0, 3), Enro - Porte);
}

// Two rows of one bar under a hogging line that fades out at 1 m: row 0 may stop where the
// row left carries the moment. Where the span also hogs (MMin < 0) and the assembly bars
// outweigh that row, they count as well: with 2 x 12 mm (2.26 cm²) over a 6 mm row (0.283)
// row 0 stops where 2.54 cm² suffice, well before; 1 x 6 mm over an 8 mm row (0.503) do not
// count. Each stop is the first fine step with enough steel.
TEST(ArretNS, AssemblyBarsCountForTheFirstRowWhereTheyOutweighTheRest) {
  struct Cas {
    double mmin;
    int s1, s2, rang1;
    double reste;  // cm², the area row 0 leaves behind
  };
  const Cas cas[] = {{0, 2, 12, 6, Section_Barres(1, 6)},
                     {-0.01, 2, 12, 6, Section_Barres(1, 6) + Section_Barres(2, 12)},
                     {-0.01, 1, 6, 8, Section_Barres(1, 8)}};
  double arrets[3];
  for (int k = 0; k < 3; ++k) {
    const Cas& c = cas[k];
    TPoutre& t = Travee_Sans_Charge();
    Cla = 0;
    Ligne_Gauche(1.0, 0.1);
    S1 = c.s1;
    S2 = c.s2;
    MMin = c.mmin;
    Rang(AG, 0, 1, 6);
    Rang(AG, 1, 1, c.rang1);
    t.ArretNS(-0.2, 0.2, 0.05, false, false, 3, 2, AG);
    const double x = AG(0, 3) - 0.8 * 0.5;
    arrets[k] = x;
    CalcAcier(0.1 * (1.0 - x));
    EXPECT_LE(CAinf, c.reste) << "case " << k;
    CalcAcier(0.1 * (1.0 - (x - 0.05)));
    EXPECT_GT(CAinf, c.reste) << "case " << k;
  }
  EXPECT_LT(arrets[1], arrets[0] - 0.3);
}

TEST(ArretNS, FireMinimumLength) {
  struct Cas {
    bool portee, un_lit, mode015;
    double rang0, rang1;  // expected lengths
  };
  // Searches give 0.45 (row 0) and 0.50 (row 1, no anchorage); FChap 0.25 of 5 m.
  const Cas cas[] = {
      {false, false, false, 0.625, 0.625},  // half the fire length on every row
      {true, false, false, 1.25, 1.25},     // end span: the whole fire length
      {false, true, false, 0.45, 0.625},    // last row only
  };
  for (const Cas& c : cas) {
    TPoutre& t = Travee_Sans_Charge();
    Cla = 0;
    FChap = 0.25;
    Module1::Entet->FlFeu_chapeau_sur_un_lit = c.un_lit;
    Ligne_Gauche(0.03);
    Rang(AG, 0, 1, 6);
    Rang(AG, 1, 1, 6);
    t.ArretNS(-0.2, 0.2, 0.05, c.portee, false, 3, 2, AG);
    EXPECT_NEAR(AG(0, 3), c.rang0, 1e-9) << c.portee << c.un_lit;
    EXPECT_NEAR(AG(1, 3), c.rang1, 1e-9) << c.portee << c.un_lit;
  }
  // The 0.15 M0 mode never applies it.
  TPoutre& t = Travee_Sans_Charge();
  Cla = 0;
  FChap = 0.25;
  Ligne_Gauche(0.03);
  Rang(A_015M0, 0, 1, 6);
  t.ArretNS(-0.2, 0.2, 0.05, true, true, 3, 1, A_015M0);
  EXPECT_NEAR(A_015M0(0, 3), 0.45, 1e-9);
  FChap = 0;
}

TEST(ArretNS, NoRowsChangesNothing) {
  TPoutre& t = Travee_Sans_Charge();
  Ligne_Gauche(0.08);
  t.G_rel = 3.3;
  AG(0, 3) = 1.23;
  t.ArretNS(-0.2, 0.2, 0.05, false, false, 3, 0, AG);
  EXPECT_EQ(t.G_rel, 3.3);
  EXPECT_EQ(AG(0, 3), 1.23);
}

// ---------------------------------------------------------------- bottom-bar cut-offs

TEST(ArretNI, SingleLayerRunsEndToEndWithoutSearching) {
  TPoutre& t = Travee_Sans_Charge();
  Rang(AI, 0, 3, 12);
  Nli = 1;
  t.G_rel = 7;
  CAinf = 3.25;
  t.ArretNI();
  EXPECT_NEAR(AI(0, 2), 0.025 - 0.2, 1e-12);
  EXPECT_NEAR(AI(0, 3), 5.0 + 0.4 - 2 * 0.025, 1e-12);
  EXPECT_EQ(t.G_rel, 7);
  EXPECT_EQ(CAinf, 3.25);
  EXPECT_EQ(Coef_G, 1.35);
  EXPECT_EQ(Coef_Q, 1.5);
}

TEST(ArretNI, LayerNeverSufficientFromTheFirstPointStartsAtTheSupportFaceShiftedBack) {
  // Found at x = 0 and at x = Porte: 0.8 h + 0.01 beyond each face, unless that lies beyond
  // the lowest layer, which then bounds it.
  for (double appui : {0.20, 0.60}) {
    TPoutre& t = Travee_Sans_Charge();
    Apg = Apd = appui;
    Cla = 0.04;
    AMax = 2.5;
    MGDC = MDCD = 0.2;  // sagging everywhere, far beyond what one 6 mm bar carries
    Rang(AI, 0, 1, 6);
    Rang(AI, 1, 2, 12);
    Nli = 2;
    t.ArretNI();
    const double debut = std::max(-0.41, AI(0, 2));
    const double fin = std::min(5.41, AI(0, 2) + AI(0, 3));
    EXPECT_NEAR(AI(1, 2), debut, 1e-12) << "supports " << appui;
    EXPECT_NEAR(AI(1, 2) + AI(1, 3), fin, 1e-12) << "supports " << appui;
  }
}

TEST(ArretNI, UpperLayerStartsWhereTheLowerNoLongerSufficesShiftedBack) {
  TPoutre& t = Travee_Sans_Charge();
  Cla = 0.04;
  AMax = 2.5;
  // Sagging line rising from the left support to the right one.
  MGDC = 0;
  MDCD = 0.5;
  Rang(AI, 0, 2, 12);
  Rang(AI, 1, 2, 10);
  Nli = 2;
  t.ArretNI();
  const double x = AI(1, 2) + 0.8 * Ht + 0.01;  // the abscissa the search stopped at
  const double S = 2 * std::numbers::pi * 144 / 400;
  auto besoin = [](double xx) {
    CalcAcier(0.5 * xx / 5.0);
    return CAinf;
  };
  EXPECT_GT(besoin(x), S);
  EXPECT_LE(besoin(x - 0.02), S);
  // From the right the lowest layer never suffices: the upper one ends where it ends.
  EXPECT_NEAR(AI(1, 2) + AI(1, 3), AI(0, 2) + AI(0, 3), 1e-12);
}

TEST(ArretNI, LayerStartsItsAnchorageBeforeTheLayerAboveIt) {
  TPoutre& t = Travee_Sans_Charge();
  Cla = 0.04;
  AMax = 2.5;
  MGDC = 0;
  MDCD = 0.15;  // gentle slope: the cuts lie well inside the span
  Rang(AI, 0, 2, 12);
  Rang(AI, 1, 1, 6);  // a thin layer: the next one is cut a step or two further on
  Rang(AI, 2, 2, 10);
  Nli = 3;
  t.ArretNI();
  EXPECT_NEAR(AI(2, 2) - AI(1, 2), 6 * Cla, 1e-12);
  EXPECT_GT(AI(1, 2), AI(0, 2));
}

// ---------------------------------------------------------------- 0.15 M0 bars

TEST(Calc_A_015M0, DiameterFromTheMissingArea) {
  projets_types::Nouveau_Projet();
  // 9.77 rounds to 10, the next even is 12; 9.21 rounds to 9, the next even is 10.
  EXPECT_EQ(Diametre_015M0(1.5, 2), 12);
  EXPECT_EQ(Diametre_015M0(2.0, 3), 10);
  // Rounded 12, 11, 9 give 14, 12, 10.
  const std::pair<double, int> arrondis[] = {{12, 14}, {11, 12}, {9, 10}};
  for (auto [vingt_r, d] : arrondis) {
    const double a = std::numbers::pi * (vingt_r / 20) * (vingt_r / 20);
    EXPECT_EQ(Diametre_015M0(a, 1), d) << "20 r = " << vingt_r;
  }
  // No assembly bars to share the area: no division.
  EXPECT_EQ(Diametre_015M0(1.5, 0), 0);
}

TEST(Calc_A_015M0, WithoutAssemblyBarsWritesNoBarsAndResetsTheEndMoments) {
  TPoutre& t = Travee_Sans_Charge();
  t.G = 0.02;
  t.Q = 0.01;
  t.Calcul_RdM();
  ASSERT_GT(MC, 0);
  S1 = 0;
  S2 = 0;
  t.G_rel = 4.4;
  t.Calc_A_015M0(0);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(A_015M0(r, 0), 0);
  EXPECT_FALSE(std::isnan(A_015M0(1, 1)));
  EXPECT_EQ(t.G_rel, 4.4) << "no search ran";
  EXPECT_EQ(MGCC, 0);
  EXPECT_EQ(MDCC, 0);
}

TEST(Calc_A_015M0, BarsAtBothEndsOfASingleSpan) {
  TPoutre& t = Travee_Sans_Charge();
  t.G = 0.02;
  t.Q = 0.01;
  t.Calcul_RdM();
  S1 = 2;
  S2 = 6;
  Cla = 0.04;
  t.Calc_A_015M0(2 * std::numbers::pi * 36 / 400);
  EXPECT_EQ(A_015M0(1, 0), 2);
  EXPECT_EQ(A_015M0(2, 0), 2);
  EXPECT_EQ(A_015M0(1, 1), A_015M0(2, 1));
  // Symmetric span: the same length from each end, at least the shift and the anchorage.
  EXPECT_NEAR(A_015M0(1, 3), A_015M0(2, 2), 1e-9);
  EXPECT_GE(A_015M0(1, 3), 0.4 + A_015M0(1, 1) * Cla - 1e-12);
  EXPECT_EQ(MGCC, 0);
  EXPECT_EQ(MDCC, 0);
}

TEST(Calc_A_015M0, DecidesEachEndByTheNumberingAlone) {
  // A left end without width (cantilever) is still treated: its moment is reset.
  TPoutre& t = Travee_Sans_Charge();
  Apg = 0;
  MGCC = 0.5;
  S1 = 0;
  t.Calc_A_015M0(0);
  EXPECT_EQ(MGCC, 0);
  // A span continuing on the left leaves that support as the analysis set it.
  TPoutre& u = Travee_Sans_Charge();
  u.Num = {2, 1, 0};
  MGCC = -0.03;
  u.Calc_A_015M0(0);
  EXPECT_EQ(MGCC, -0.03);
  EXPECT_EQ(MDCC, 0);
}

// ---------------------------------------------------------------- edited cut-offs

TEST(Test_Arret_E_Aciers, AcceptsCoveringLayersWithOneCentimetreSlack) {
  struct Cas {
    double debut, longueur;  // the user's layer 0, against a computed 0.50 / 4.00
    bool accepte;
  };
  const Cas cas[] = {
      {0.50, 4.00, true},
      {0.50 + 0.01, 4.00 - 0.01, true},  // starts 1 cm later, same end
      {0.515, 3.985, false},             // starts 1.5 cm later
      {0.50, 4.00 - 0.01, true},         // ends 1 cm earlier
      {0.50, 3.985, false},              // ends 1.5 cm earlier
      {-0.50, 6.00, true},               // starts earlier and ends beyond: no limit
  };
  for (const Cas& c : cas) {
    projets_types::Nouveau_Projet();
    TPoutre& t = projets_types::Ajoute_Travee(1, 0, 0, 5, 0.25, 0.5, 0.2, 0.2, 0.02, 0.01);
    AI.Clear();
    E_AI.Clear();
    AI(0, 2) = 0.50;
    AI(0, 3) = 4.00;
    E_AI(0, 2) = c.debut;
    E_AI(0, 3) = c.longueur;
    EXPECT_EQ(t.Test_Arret_E_Aciers(), c.accepte) << c.debut << " " << c.longueur;
    EXPECT_EQ(AI(0, 2), c.accepte ? c.debut : 0.50);
    EXPECT_EQ(AI(0, 3), c.accepte ? c.longueur : 4.00);
  }
}

TEST(Test_Arret_E_Aciers, RefusalOnALaterLayerCopiesNothing) {
  projets_types::Nouveau_Projet();
  TPoutre& t = projets_types::Ajoute_Travee(1, 0, 0, 5, 0.25, 0.5, 0.2, 0.2, 0.02, 0.01);
  AI.Clear();
  E_AI.Clear();
  AI(0, 2) = -0.2, AI(0, 3) = 5.4;
  AI(1, 2) = 0.6, AI(1, 3) = 3.8;
  AI(2, 2) = 1.2, AI(2, 3) = 2.6;
  E_AI(0, 2) = -0.3, E_AI(0, 3) = 5.6;  // passes
  E_AI(1, 2) = 0.5, E_AI(1, 3) = 4.0;   // passes
  E_AI(2, 2) = 1.5, E_AI(2, 3) = 2.0;   // refused
  E_AI(0, 0) = 9;                        // counts are neither compared nor copied
  EXPECT_FALSE(t.Test_Arret_E_Aciers());
  EXPECT_EQ(AI(0, 2), -0.2);
  EXPECT_EQ(AI(1, 3), 3.8);
  E_AI(2, 2) = 1.2, E_AI(2, 3) = 2.6;
  EXPECT_TRUE(t.Test_Arret_E_Aciers());
  EXPECT_EQ(AI(0, 2), -0.3);
  EXPECT_EQ(AI(1, 3), 4.0);
  EXPECT_EQ(AI(0, 0), 0);
}

// ---------------------------------------------------------------- bar ends in the supports

struct FinInf {
  bool continue_, ancrage, croise;
  double a, L;            // layer before
  double a_apres, L_apres;  // layer after
};

// Left support 0.30 m wide (reduced 0.275), anchorage 0.12 m, layer ending at 4.73.
TEST(TestGauche, DecisionTable) {
  const FinInf cas[] = {
      {true, false, false, -0.27, 5.00, -0.14, 4.87},  // stop 1 cm short of the axis
      {true, false, false, -0.05, 4.78, -0.14, 4.87},  // lengthened to the axis likewise
      {true, false, true, -0.27, 5.00, -0.25, 4.98},   // pulled back 2 cm
      {true, true, true, -0.27, 5.00, -0.12, 4.85},    // reaches past the anchorage: straight
      {true, true, true, -0.12, 4.85, -0.10, 4.83},    // exactly the anchorage: pulled back
      {true, true, false, -0.27, 5.00, -0.12, 4.85},   // beyond the axis, half width > anchorage
      {true, true, false, -0.10, 4.83, -0.10, 4.83},   // not beyond the axis: unchanged
      {false, true, false, -0.275, 5.005, -0.12, 4.85},  // end support wide enough: straight
      {false, false, true, -0.275, 5.005, -0.275, 5.005},  // end support, no option: unchanged
  };
  for (const FinInf& c : cas) {
    projets_types::Nouveau_Projet();
    TPoutre& t = projets_types::Ajoute_Travee(2, c.continue_ ? 1 : 0, 0, 4.5, 0.25, 0.5, 0.3, 0.3, 0, 0);
    Module1::Entet->FlAncrage_droit = c.ancrage;
    Module1::Entet->FlCroise = c.croise;
    Apg = 0.30;
    Apg_reduit = 0.275;
    LgAnc = 0.12;
    AI(0, 2) = c.a;
    AI(0, 3) = c.L;
    t.TestGauche(0);
    EXPECT_NEAR(AI(0, 2), c.a_apres, 1e-12) << c.continue_ << c.ancrage << c.croise << " a " << c.a;
    EXPECT_NEAR(AI(0, 3), c.L_apres, 1e-12) << c.continue_ << c.ancrage << c.croise << " a " << c.a;
  }
}

TEST(TestGauche, WorkedExamples) {
  projets_types::Nouveau_Projet();
  TPoutre& t = projets_types::Ajoute_Travee(2, 1, 0, 4.5, 0.25, 0.5, 0.3, 0.3, 0, 0);
  Module1::Entet->FlAncrage_droit = false;
  Module1::Entet->FlCroise = false;
  Apg = 0.30;
  LgAnc = 0.4;
  AI(0, 2) = -0.27;
  AI(0, 3) = 5.00;
  t.TestGauche(0);
  EXPECT_NEAR(AI(0, 2), -0.14, 1e-12);
  EXPECT_NEAR(AI(0, 3), 4.87, 1e-12);

  t.Num[1] = 0;  // end support
  Module1::Entet->FlAncrage_droit = true;
  Apg = 0.50;
  Apg_reduit = 0.47;
  LgAnc = 0.40;
  AI(0, 2) = -0.47;
  AI(0, 3) = 6.00;
  t.TestGauche(0);
  EXPECT_NEAR(AI(0, 2), -0.40, 1e-12);
  EXPECT_NEAR(AI(0, 3), 5.93, 1e-12);

  // A free left end: the reduced width never exceeds the anchorage.
  Apg = 0;
  Apg_reduit = -0.025;
  AI(0, 2) = 0.025;
  AI(0, 3) = 4.0;
  t.TestGauche(0);
  EXPECT_EQ(AI(0, 2), 0.025);
  EXPECT_EQ(AI(0, 3), 4.0);
}

// Right support 0.50 m wide of a 4.5 m span, anchorage 0.125 m; the start (0.5) never moves.
TEST(TestDroite, DecisionTable) {
  struct Cas {
    bool continue_, ancrage, croise;
    double L, L_apres;
  };
  const Cas cas[] = {
      {true, false, false, 4.375, 4.24},  // ends 1 cm short of the axis, at 4.74
      {true, false, true, 4.375, 4.355},  // pulled back 2 cm
      {true, true, true, 4.375, 4.125},   // reaches 0.375 > 0.125: straight, ends at 4.625
      {true, true, true, 4.125, 4.105},   // reaches exactly the anchorage: pulled back
      {true, true, false, 4.375, 4.125},  // beyond the axis, half width > anchorage: straight
      {true, true, false, 4.25, 4.25},    // reaches exactly the axis: unchanged
      {false, true, false, 4.475, 4.125},  // end support wide enough: straight
      {false, false, false, 4.475, 4.475},
  };
  for (const Cas& c : cas) {
    projets_types::Nouveau_Projet();
    TPoutre& t = projets_types::Ajoute_Travee(2, 0, c.continue_ ? 3 : 0, 4.5, 0.25, 0.5, 0.5, 0.5, 0, 0);
    Module1::Entet->FlAncrage_droit = c.ancrage;
    Module1::Entet->FlCroise = c.croise;
    Porte = 4.5;
    Apd = 0.50;
    Apd_reduit = 0.475;
    LgAnc = 0.125;
    AI(0, 2) = 0.5;
    AI(0, 3) = c.L;
    t.TestDroite(0);
    EXPECT_EQ(AI(0, 2), 0.5);
    EXPECT_NEAR(AI(0, 3), c.L_apres, 1e-12) << c.continue_ << c.ancrage << c.croise << " L " << c.L;
  }
}

TEST(Test_Sup, WorkedExampleAtBothSupports) {
  struct Cas {
    bool continue_, ancrage, croise;
    double recul;
  };
  // Width 0.40, reduced 0.37, anchorage 0.30, default set-back 0.03.
  const Cas cas[] = {
      {false, true, false, 0.10},  // end support, wide enough: straight anchorage
      {false, false, true, 0.03},  // end support without the option: the default
      {true, false, false, 0.21},  // 1 cm short of the axis
      {true, false, true, 0.05},   // 2 cm further in
      {true, true, false, 0.21},   // half the width is not above the anchorage
      {true, true, true, 0.10},    // 0.35 > 0.30
  };
  for (const Cas& c : cas) {
    projets_types::Nouveau_Projet();
    TPoutre& t = projets_types::Ajoute_Travee(2, c.continue_ ? 1 : 0, c.continue_ ? 3 : 0, 4, 0.25, 0.5, 0.4, 0.4, 0, 0);
    Module1::Entet->FlAncrage_droit = c.ancrage;
    Module1::Entet->FlCroise = c.croise;
    Apg = Apd = 0.40;
    Apg_reduit = Apd_reduit = 0.37;
    LgAnc = 0.30;
    EXPECT_NEAR(t.Test_Sup_Gauche(0.03), c.recul, 1e-12) << c.continue_ << c.ancrage << c.croise;
    EXPECT_NEAR(t.Test_Sup_Droit(0.03), c.recul, 1e-12) << c.continue_ << c.ancrage << c.croise;
  }
}

TEST(Test_Sup, StrictComparisonsTakeTheOtherBranch) {
  projets_types::Nouveau_Projet();
  TPoutre& t = projets_types::Ajoute_Travee(2, 0, 0, 4, 0.25, 0.5, 0.4, 0.4, 0, 0);
  Module1::Entet->FlAncrage_droit = true;
  Module1::Entet->FlCroise = false;
  Apg = 0.40;
  Apg_reduit = 0.30;
  LgAnc = 0.30;
  EXPECT_EQ(t.Test_Sup_Gauche(0.03), 0.03);  // reduced width equal to the anchorage
  t.Num[1] = 1;
  LgAnc = 0.20;
  EXPECT_NEAR(t.Test_Sup_Gauche(0.03), 0.21, 1e-12);  // half width equal to the anchorage
  Module1::Entet->FlCroise = true;
  Apg_reduit = 0.22;
  LgAnc = Apg_reduit - 0.02;
  EXPECT_NEAR(t.Test_Sup_Gauche(0.03), 0.05, 1e-12);  // reduced - 0.02 equal to the anchorage
}

}  // namespace
