// One design pass of a span: its ratio and limit moment, its progress, its geometry contract,
// its flags and the error list, and the bar-editing hooks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/RecordingCalcDisplay.h"
#include "calc/SubCalcul_Sections.h"
#include "tests/calc/ProjetsTypes.h"

namespace {

using namespace SubCalcul;

// Answers as the error list does when the user draws whenever allowed: "Dessiner" is offered
// only when none of the flags 4 to 10 is raised.
struct Liste_Comme_Le_Dialogue : RecordingCalcDisplay {
  bool ListeErreurs() override {
    ++ListeErreursCalls;
    for (int i = 4; i <= 10; ++i)
      if (FlErcal[static_cast<std::size_t>(i)]) return false;
    return true;
  }
};

// Sets up and analyses span i, the spans before it designed as the run does.
TPoutre& Analyse(int i) {
  for (int k = 0; k <= i; ++k) {
    Module1::PoutreEditee = k;
    TPoutre& t = *Module1::Poutre[static_cast<std::size_t>(k)];
    t.InitCalcul();
    t.Calcul_RdM();
    if (k < i) {
      int passes = 0;
      do t.Calcul_BAEL();
      while (!Verif_d() && ++passes < 20);
    }
  }
  return *Module1::Poutre[static_cast<std::size_t>(i)];
}

std::vector<std::string> Etapes(const RecordingCalcDisplay& d) {
  std::vector<std::string> e;
  for (const auto& [i, texte] : d.Redrawn)
    if (i == 9) e.push_back(texte);
  return e;
}

bool Un_Drapeau() {
  return std::any_of(FlErcal.begin() + 1, FlErcal.end(), [](bool f) { return f; });
}

TEST(Calcul_BAEL, LoadRatioAndLimitReducedMoment) {
  projets_types::Poutre_Simple();  // 20 + 10 kN/m: 1.35 x 20 + 1.5 x 10 = 1.40 x 30
  Analyse(0).Calcul_BAEL();
  EXPECT_NEAR(Gamma, 1.40, 1e-12);
  EXPECT_NEAR(Mulu, 0.2952, 1e-12);  // fc28 25

  // A strong concrete would give 0.4352: held to the steel's limit.
  projets_types::Poutre_Simple();
  Module1::Entet->Fc28 = 60;
  Initialise_Var_Calcul();
  Analyse(0).Calcul_BAEL();
  EXPECT_DOUBLE_EQ(Mulu, Mul);
}

TEST(Calcul_BAEL, UnloadedSpanKeepsFiniteServiceValues) {
  projets_types::Nouveau_Projet();
  projets_types::Ajoute_Travee(1, 0, 0, 4.0, 0.25, 0.5, 0.2, 0.2, 0, 0);
  Analyse(0).Calcul_BAEL();
  EXPECT_TRUE(std::isfinite(Gamma));
  EXPECT_TRUE(std::isfinite(Mulu));
  EXPECT_TRUE(std::isfinite(Sigma_bcT));
  EXPECT_TRUE(std::isfinite(Sigma_stT));
}

TEST(Calcul_BAEL, ShowsDepthShearsAndStepsInOrder) {
  projets_types::Poutre_Simple();
  RecordingCalcDisplay ecran;
  SetDisplay(&ecran);
  TPoutre& t = Analyse(0);
  ecran.Redrawn.clear();
  t.Calcul_BAEL();
  SetDisplay(nullptr);

  EXPECT_EQ(ecran.Labels[11], "d = 0.460");
  EXPECT_EQ(ecran.Labels[12], Module1::rtoa(1000 * 0.105, 2));
  EXPECT_EQ(ecran.Labels[13], Module1::rtoa(-1000 * 0.105, 2));
  ASSERT_FALSE(ecran.Redrawn.empty());
  // Label 12 is shown at once, right after the first step.
  EXPECT_EQ(ecran.Redrawn[1].first, 12);

  const std::vector<std::string> attendues = {"Asurappui", "CalcAcier", "ChoixAcier", "ArretNI",
                                              "ArretNS", "Aciers 0.15MO", "Cadres", "Vérif_Betonnage"};
  const std::vector<std::string> vues = Etapes(ecran);
  auto p = vues.begin();
  for (const std::string& e : attendues) {
    p = std::find(p, vues.end(), e);
    EXPECT_NE(p, vues.end()) << "step " << e << " missing or out of order";
  }
}

TEST(Calcul_BAEL, CurvesModeOnlyChecksTheSupports) {
  projets_types::Poutre_Simple();
  RecordingCalcDisplay ecran;
  SetDisplay(&ecran);
  TPoutre& t = Analyse(0);
  FlDessinCourbes = true;
  Gamma = 9;
  ecran.Redrawn.clear();
  const bool ok = t.Calcul_BAEL();
  FlDessinCourbes = false;
  SetDisplay(nullptr);

  EXPECT_TRUE(ok);
  EXPECT_EQ(Gamma, 9);
  EXPECT_EQ(Etapes(ecran), std::vector<std::string>{"Asurappui"});
  EXPECT_EQ(AI(0, 0), 0);
}

TEST(Calcul_BAEL, LeavesTheSpanGeometryAfterTheSupportSection) {
  projets_types::Poutre_Continue();
  TPoutre& t = Analyse(0);
  ASSERT_NE(MDCC, 0);
  D = d_reel = 0.41;
  t.Calcul_BAEL();
  EXPECT_EQ(Ht, t.Don[2]);
  EXPECT_EQ(D, 0.41);
  EXPECT_EQ(B0, t.Don[1]);
  EXPECT_GT(Nls, 0);
  EXPECT_GT(SMA, 0);
  EXPECT_GT(Sigma_stA, 0);
}

TEST(Calcul_BAEL, SupportSectionTakesTheLowerOfTheTwoHeights) {
  projets_types::Poutre_Continue();
  Module1::Poutre[0]->Don[2] = 0.60;
  TPoutre& t = Analyse(0);
  t.Calcul_BAEL();
  EXPECT_EQ(Ht, 0.60) << "the span's own height is back";
  const double aa = AA;
  // The support section: the next span's 0.45 m, the web, the depth under the cover.
  B0 = 0.25;
  D = 0.45 - Enro - 0.035;
  CalcAcier(std::fabs(MDCC));
  EXPECT_DOUBLE_EQ(aa, CAinf);
}

// Over the right support the depth is the lower height less the cover and 0.035, or less
// 0.085 with the option "Cadres abaissés pour treillis", whatever the cover.
TEST(Calcul_BAEL, SupportDepthWithLoweredStirrups) {
  for (bool abaisses : {false, true}) {
    projets_types::Poutre_Continue();
    Module1::Entet->FlAbais = abaisses;
    TPoutre& t = Analyse(0);
    t.Calcul_BAEL();
    const double aa = AA;
    B0 = 0.25;
    D = abaisses ? 0.45 - 0.085 : 0.45 - Enro - 0.035;
    ASSERT_NE(0.45 - 0.085, 0.45 - Enro - 0.035);
    CalcAcier(std::fabs(MDCC));
    EXPECT_DOUBLE_EQ(aa, CAinf) << "lowered " << abaisses;
  }
}

// The top bars over the right support carry at least the minimum section, unless the span has
// a left support and the next span a slab cast against it.
TEST(Calcul_BAEL, TopBarsOverTheSupportAndTheMinimumSection) {
  struct Cas {
    double appui_gauche, dalle_suivante, l;
    bool minimum;
  };
  // Light loads: the support needs about 1.0 cm² (0.25 on the 1 m cantilever), the minimum
  // section is 0.99 cm²; three 6 mm bars carry 0.85.
  const Cas cas[] = {{0.25, 0.12, 4.0, false}, {0.25, 0, 4.0, true}, {0, 0.12, 1.0, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "left support " << c.appui_gauche << ", next slab " << c.dalle_suivante);
    projets_types::Nouveau_Projet();
    Module1::Entet->Fimin_utilisateur = 6;
    projets_types::Ajoute_Travee(1, 0, 2, c.l, 0.25, 0.45, c.appui_gauche, 0.25, 0.004, 0.002);
    TPoutre& s = projets_types::Ajoute_Travee(2, 1, 0, 4.0, 0.25, 0.45, 0.25, 0.25, 0.004, 0.002);
    s.Don[5] = c.dalle_suivante;
    TPoutre& t = Analyse(0);
    t.Calcul_BAEL();
    ASSERT_NE(MDCC, 0);
    const TabAcier ad = AD;
    const int nls = Nls;
    TabAcier sans, avec;
    int n_sans = 0, n_avec = 0;
    ChoixAcier(0, 0, AA, n_sans, sans);
    ChoixAcier(0, Am, AA, n_avec, avec);
    ASSERT_NE(sans(0, 1), avec(0, 1)) << "the case must tell the two apart";
    const TabAcier& attendu = c.minimum ? avec : sans;
    ASSERT_EQ(nls, c.minimum ? n_avec : n_sans);
    for (int i = 0; i < nls; ++i) {
      EXPECT_EQ(ad(i, 0), attendu(i, 0)) << "row " << i;
      EXPECT_EQ(ad(i, 1), attendu(i, 1)) << "row " << i;
    }
  }
}

TEST(Calcul_BAEL, MinimumSectionUsesTheWebEvenUnderAFlange) {
  projets_types::Poutre_Continue();  // 0.80 m flange over a 0.25 m web
  TPoutre& t = Analyse(1);
  const double d = D;
  t.Calcul_BAEL();
  EXPECT_EQ(BT, 0.80);
  EXPECT_NEAR(Am, 0.23 * Ft28 * 0.25 * d / Afe * 10000, 1e-12);
}

TEST(Calcul_BAEL, HoggingSpanNeedsTopSteel) {
  projets_types::Nouveau_Projet();
  projets_types::Ajoute_Travee(1, 0, 2, 6.0, 0.25, 0.5, 0.25, 0.25, 0.045, 0.03);
  projets_types::Ajoute_Travee(2, 1, 3, 1.5, 0.25, 0.5, 0.25, 0.25, 0.005, 0);
  projets_types::Ajoute_Travee(3, 2, 0, 6.0, 0.25, 0.5, 0.25, 0.25, 0.045, 0.03);
  TPoutre& t = Analyse(1);
  ASSERT_LT(MMin, 0);
  t.Calcul_BAEL();
  // The span hogs throughout (MMax < 0), so only the hogging design (with the web) sets its
  // sections: its tension steel on top, its compression steel at the bottom.
  ASSERT_LE(MMax, 0);
  const double sai = SAI, sac = SAC;
  B0 = t.Don[1];
  CalcAcier(-MMin);
  EXPECT_GT(CAsup, 0) << "the hogging design needs compression steel";
  EXPECT_DOUBLE_EQ(sai, CAsup);
  EXPECT_DOUBLE_EQ(sac, CAinf);
  // Compression steel of the span is judged on the sagging design alone.
  EXPECT_FALSE(FlErcal[11]);
}

TEST(Calcul_BAEL, EndSupportWithoutMomentGetsNoTopBars) {
  projets_types::Poutre_Simple();
  TPoutre& t = Analyse(0);
  Module1::Entet->Fl015Mo = false;
  AD(0, 0) = 7;
  A_015M0(1, 0) = 5;
  Sigma_bcA = Sigma_stA = 3;
  Nls = 2;
  for (int i = 1; i <= 12; ++i) FlErcal[static_cast<std::size_t>(i)] = true;
  EXPECT_TRUE(t.Calcul_BAEL());
  EXPECT_EQ(Nls, 0);
  EXPECT_EQ(Sigma_bcA, 0);
  EXPECT_EQ(Sigma_stA, 0);
  EXPECT_EQ(Ainfsurappui, 0);
  EXPECT_EQ(AD(0, 0), 7) << "the right support's table is not touched";
  EXPECT_EQ(A_015M0(1, 0), 0) << "cleared even with the option off";
  EXPECT_FALSE(Un_Drapeau()) << "flags of an earlier pass disappear";
}

TEST(Calcul_BAEL, FlagsFourToTenLeaveOnlySuivante) {
  struct Cas {
    double ag, h, G;
    bool ok;  // the pass result when the user draws whenever allowed
  };
  const Cas cas[] = {
      {0.03, 0.50, 0.020, true},   // supports too narrow (flags 2, 3): may be drawn
      {0.20, 0.30, 0.050, false},  // section far too small: flags among 4 to 10
  };
  for (const Cas& c : cas) {
    projets_types::Nouveau_Projet();
    projets_types::Ajoute_Travee(1, 0, 0, 5.0, 0.25, c.h, c.ag, c.ag, c.G, c.G / 2);
    Liste_Comme_Le_Dialogue ecran;
    SetDisplay(&ecran);
    const bool ok = Analyse(0).Calcul_BAEL();
    SetDisplay(nullptr);
    EXPECT_TRUE(Un_Drapeau());
    EXPECT_EQ(ecran.ListeErreursCalls, 1);
    EXPECT_EQ(ok, c.ok) << "supports " << c.ag;
    EXPECT_EQ(Module1::FlBoolean, c.ok);
  }
}

TEST(Calcul_BAEL, ErrorListOnlyInsideTheDrawingRange) {
  for (const bool dans_plage : {true, false}) {
    projets_types::Nouveau_Projet();
    projets_types::Ajoute_Travee(1, 0, 0, 5.0, 0.25, 0.50, 0.03, 0.03, 0.02, 0.01);
    Dans_Plage = dans_plage;
    Liste_Comme_Le_Dialogue ecran;
    SetDisplay(&ecran);
    const bool ok = Analyse(0).Calcul_BAEL();
    SetDisplay(nullptr);
    EXPECT_EQ(ecran.ListeErreursCalls, dans_plage ? 1 : 0) << dans_plage;
    EXPECT_EQ(ok, dans_plage) << dans_plage;
  }
  // Without a window the list answers "suivante".
  projets_types::Nouveau_Projet();
  projets_types::Ajoute_Travee(1, 0, 0, 5.0, 0.25, 0.50, 0.03, 0.03, 0.02, 0.01);
  EXPECT_FALSE(Analyse(0).Calcul_BAEL());
}

TEST(Calcul_BAEL, BarEditingOpensOnlyInRangeAndWhenAsked) {
  struct Cas {
    bool edition;
    bool dans_plage;
    int dialogues;
  };
  const Cas cas[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}};
  for (const Cas& c : cas) {
    projets_types::Poutre_Simple();
    FL_Edit_Aciers = c.edition;
    Dans_Plage = c.dans_plage;
    RecordingCalcDisplay ecran;
    SetDisplay(&ecran);
    Analyse(0).Calcul_BAEL();
    SetDisplay(nullptr);
    FL_Edit_Aciers = false;
    // The never-confirmed edits are refused, so each dialog opens once per pass.
    EXPECT_EQ(ecran.EditAcierCalls, c.dialogues);
    EXPECT_EQ(ecran.EditAcier2Calls, c.dialogues);
  }
}

}  // namespace
