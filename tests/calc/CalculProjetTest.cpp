// The calculation of whole projects without a window: the three sample projects end to end,
// the invariants of their cut-offs, the range, the drawing hook and the bounded design loop.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "calc/CalculProjet.h"
#include "calc/RecordingCalcDisplay.h"
#include "tests/calc/ProjetsTypes.h"
#include "tests/calc/ResultatsAttendus.h"

namespace {

using SubCalcul::Resultat_Poutre;

using resultats_attendus::Travee;

struct Attendu : Travee {
  bool ok;
  double MGDC, MDDC;  // MN.m, the moments at the supports under the permanent loads only
  double etat[8];     // SAI, SAC, AA (cm²), BT (m), Sigma_bcT, Sigma_stT, Sigma_bcA, Sigma_stA (MPa)
  std::vector<int> drapeaux;
};

// Results as the calculation gives them today; a change in any routine of the run shows here.
const std::vector<Attendu> simple = {
    {{1, 3, 0.000000, 0.000000, 0.131250, 0.084375, 0.105000, -0.105000, 0.4490,
      {{3, 16, -0.1750, 5.3500}, {3, 14, 0.6100, 3.7800}}, 3, 6,
      {}, {}, {3, 10, 0, 0.8409}, {3, 10, 0, 0.8409},
      "8-4x17-1x20-1x23-1x27-1x34-1x40-40-20-1x40-1x34-1x27-1x23-1x20-4x17-8-", 6},
     true, 0.000000, 0.000000, {9.6442, 0.0000, 0.0000, 0.2500, 10.513, 227.076, 0.000, 0.000},
     {}},
};
const std::vector<Attendu> continue_ = {
    {{1, 2, 0.000000, -0.073538, 0.040208, 0.014701, 0.050929, -0.082884, 0.4040,
      {{3, 10, -0.2250, 4.4500}, {3, 10, 0.4900, 2.1800}}, 3, 6,
      {{3, 12, 0, 0.8891}, {3, 12, 0, 1.5600}}, {}, {0, 0, 0, 0.0000}, {0, 0, 0, 0.0000},
      "17-1x34-2x36-36-2x36-1x34-1x27-1x24-1x21-3x18-9-", 6},
     true, 0.000000, -0.064395, {3.0012, 0.0000, 6.1919, 0.8000, 2.487, 160.714, 8.127, 217.337},
     {}},
    {{2, 2, -0.073538, -0.084119, 0.119360, 0.053984, 0.143263, -0.135120, 0.4000,
      {{3, 16, -0.2250, 5.4500}, {3, 12, 0.8100, 3.2000}}, 3, 6,
      {{3, 14, 0, 0.9773}, {3, 12, 0, 1.2391}}, {0.8891, 1.1391}, {0, 0, 0, 0.0000}, {0, 0, 0, 0.0000},
      "5-10x10-4x12-1x36-36-10-2x36-1x32-2x14-4x12-8x10-5-", 6},
     true, -0.064395, -0.067811, {9.3228, 0.0000, 7.1393, 0.8000, 5.667, 246.604, 8.936, 214.489},
     {}},
    {{3, 2, -0.084119, 0.000000, 0.081298, 0.043062, 0.115549, -0.090653, 0.4020,
      {{3, 12, -0.2250, 4.4500}, {3, 12, 0.9100, 2.9000}}, 3, 6,
      {}, {0.9773, 1.2891}, {0, 0, 0, 0.0000}, {3, 10, 0, 0.8009},
      "6-5x12-2x14-1x16-1x18-1x21-1x23-1x30-1x36-26-1x36-1x24-4x17-8-", 6},
     true, -0.067811, 0.000000, {6.2453, 0.0000, 0.0000, 0.8000, 4.375, 230.079, 0.000, 0.000},
     {}},
};
const std::vector<Attendu> prefa = {
    {{1, 3, 0.000000, 0.000000, 0.040824, 0.026244, 0.045360, -0.045360, 0.2500,
      {{2, 14, -0.0750, 3.7500}, {2, 14, 0.3900, 2.8200}}, 2, 6,
      {}, {}, {2, 10, 0, 0.6809}, {2, 10, 0, 0.6809},
      "7-3x14-1x16-1x19-4x22-16-4x22-1x19-1x16-3x14-7-", 6},
     true, 0.000000, 0.000000, {5.4632, 0.0000, 0.0000, 0.2000, 12.185, 222.903, 0.000, 0.000},
     {}},
};
// A span needing compression steel on supports too narrow for its struts: it may not be drawn
// without the user's consent, and its 0.15 M0 bars stay unused (the assembly bars suffice).
const std::vector<Attendu> comprime = {
    {{1, 2, 0.000000, 0.000000, 0.220313, 0.126563, 0.176250, -0.176250, 0.4450,
      {{3, 20, -0.0250, 5.0500}, {3, 18, 0.4900, 4.0200}}, 3, 10,
      {}, {}, {0, 10, 0, 0.8409}, {0, 10, 0, 0.8409},
      "5-8x10-2x12-9x14-15-1-10x14-2x12-8x10-5-", 6},
     false, 0.000000, 0.000000, {16.6338, 1.2018, 0.0000, 0.2500, 14.367, 242.889, 0.000, 0.000},
     {2, 3, 11}},
};

void Compare(const std::vector<Resultat_Poutre>& rs, const std::vector<Attendu>& at) {
  resultats_attendus::Compare(rs, at, [](const Resultat_Poutre& r, const Attendu& a) {
    constexpr double m = 5e-6;
    EXPECT_TRUE(r.Dimensionne);
    EXPECT_EQ(r.Ok, a.ok);
    EXPECT_NEAR(r.MGDC, a.MGDC, m);
    EXPECT_NEAR(r.MDDC, a.MDDC, m);
    EXPECT_NEAR(r.SAI, a.etat[0], 5e-4);
    EXPECT_NEAR(r.SAC, a.etat[1], 5e-4);
    EXPECT_NEAR(r.AA, a.etat[2], 5e-4);
    EXPECT_NEAR(r.BT, a.etat[3], 1e-9);
    EXPECT_NEAR(r.Sigma_bcT, a.etat[4], 5e-3);
    EXPECT_NEAR(r.Sigma_stT, a.etat[5], 5e-3);
    EXPECT_NEAR(r.Sigma_bcA, a.etat[6], 5e-3);
    EXPECT_NEAR(r.Sigma_stA, a.etat[7], 5e-3);
    std::vector<int> drapeaux;
    for (int i = 1; i <= 12; ++i)
      if (r.FlErcal[static_cast<std::size_t>(i)]) drapeaux.push_back(i);
    EXPECT_EQ(drapeaux, a.drapeaux);
  });
}

TEST(Calcule_Projet, SimpleBeam) {
  projets_types::Poutre_Simple();
  Compare(SubCalcul::Calcule_Projet(), simple);
  EXPECT_FALSE(Module1::FlEdition);
}

TEST(Calcule_Projet, ContinuousBeamWithPointAndTrapezoidalLoads) {
  projets_types::Poutre_Continue();
  Compare(SubCalcul::Calcule_Projet(), continue_);
}

TEST(Calcule_Projet, PrecastBeam) {
  projets_types::Poutre_Prefa();
  Compare(SubCalcul::Calcule_Projet(), prefa);
  // Its lifting hooks, as the title block computes them after the run.
  TPoutre& t = *Module1::Poutre[0];
  t.Calcul_Aciers_Levage();
  EXPECT_EQ(t.nb_file_levage, 1);
  EXPECT_EQ(t.nb_levages_par_file, 2);
  EXPECT_EQ(t.Fi_levage, 12);
  EXPECT_NEAR(t.First_levage, 0.2 * 3.64, 1e-12);  // 20 % of the span and the two bearings
  EXPECT_NEAR(t.LH_levage, 0.24, 1e-9);
  EXPECT_NEAR(t.LV_levage, 0.40, 1e-9);
}

TEST(Calcule_Projet, SpanWithCompressionSteel) {
  projets_types::Nouveau_Projet();
  projets_types::Ajoute_Travee(1, 0, 0, 5.0, 0.25, 0.50, 0.05, 0.05, 0.030, 0.020);
  Compare(SubCalcul::Calcule_Projet(), comprime);
}

// What the cut-offs promise, checked on every span of the three projects.
TEST(Calcule_Projet, CutOffInvariantsHoldOnTheSampleProjects) {
  void (*projets[])() = {projets_types::Poutre_Simple, projets_types::Poutre_Continue, projets_types::Poutre_Prefa};
  for (auto projet : projets) {
    projet();
    const std::vector<Resultat_Poutre> rs = SubCalcul::Calcule_Projet();
    resultats_attendus::Aciers_Coherents(rs);
    for (std::size_t k = 0; k < rs.size(); ++k) {
      const Resultat_Poutre& r = rs[k];
      const TPoutre& t = *Module1::Poutre[k];
      const double ht = t.Don[2];
      SCOPED_TRACE("span " + std::to_string(r.Numero));
      // Top bars: every row reaches at least the shift plus its anchorage, unless it runs
      // through the whole span.
      for (int i = 0; i < r.Nls; ++i) {
        if (r.AD(i, 2) < 0) continue;
        EXPECT_GE(r.AD(i, 2), 0.8 * ht + r.AD(i, 1) * SubCalcul::Cla - 1e-12) << "right row " << i;
      }
      for (int i = 0; i < r.Nlg; ++i) {
        if (r.AG(i, 3) < 0) continue;
        EXPECT_GE(r.AG(i, 3), 0.8 * ht + r.AG(i, 1) * SubCalcul::Cla - 1e-12) << "left row " << i;
      }
    }
  }
}

TEST(Calcule_Projet, UnconfirmedDepthEndsWithAFlagNotAHang) {
  projets_types::Poutre_Simple();  // needs three passes
  SubCalcul::Options_Calcul o;
  o.PassesMax = 1;
  const std::vector<Resultat_Poutre> rs = SubCalcul::Calcule_Projet(o);
  ASSERT_EQ(rs.size(), 1u);
  EXPECT_EQ(rs[0].Passes, 1);
  EXPECT_TRUE(rs[0].d_Non_Confirme);
  EXPECT_FALSE(rs[0].Ok);
}

TEST(Calcule_Projet, SpanThatCannotBeAnalysedIsNotDesigned) {
  projets_types::Nouveau_Projet();
  projets_types::Ajoute_Travee(1, 0, 0, 0.0, 0.25, 0.5, 0.2, 0.2, 0.02, 0.01);
  projets_types::Ajoute_Travee(2, 0, 0, 4.0, 0.25, 0.5, 0.2, 0.2, 0.02, 0.01);
  const std::vector<Resultat_Poutre> rs = SubCalcul::Calcule_Projet();
  ASSERT_EQ(rs.size(), 2u);
  EXPECT_FALSE(rs[0].Analyse);
  EXPECT_FALSE(rs[0].Dimensionne);
  EXPECT_FALSE(rs[0].Ok);
  EXPECT_TRUE(rs[1].Ok);
}

TEST(CalculProjet, RangeDrawsInsideItAndSplitsTheReactionsOutside) {
  projets_types::Poutre_Continue();
  SubCalcul::Preum = 2;
  SubCalcul::Der = 2;
  std::vector<int> dessinees;
  SubCalcul::CalculProjet run({}, [&](TPoutre& t) { dessinees.push_back(t.Num[0]); });
  run.Demarre();
  EXPECT_TRUE(Module1::FlEdition);
  std::vector<Resultat_Poutre> rs;
  while (!run.Termine())
    if (run.Poutre_suivante()) rs.push_back(run.Dernier());
  run.Ferme();

  ASSERT_EQ(rs.size(), 2u) << "the run ends after the last span of the range";
  EXPECT_FALSE(rs[0].Ok) << "before the range";
  EXPECT_TRUE(rs[1].Ok);
  EXPECT_EQ(dessinees, std::vector<int>{2});
  EXPECT_EQ(SubCalcul::Preum, -2);
  EXPECT_EQ(SubCalcul::Der, -2);
  EXPECT_FALSE(Module1::FlEdition);
  // Span 1 was not drawn: its right reaction was split for the next note.
  EXPECT_GT(SubCalcul::ReacDG, 0);
  EXPECT_GT(SubCalcul::ReacDQ, 0);
}

TEST(CalculProjet, StopAfterTheCurrentSpan) {
  projets_types::Poutre_Continue();
  SubCalcul::Preum = -1;
  SubCalcul::Der = 32767;
  SubCalcul::CalculProjet run;
  run.Demarre();
  EXPECT_TRUE(run.Poutre_suivante());
  run.Arrete();
  EXPECT_FALSE(run.Poutre_suivante());
  EXPECT_EQ(Module1::PoutreEditee, 0);
}

TEST(Calcule_Projet, ErrorListShownOncePerPassOfASpanWithErrors) {
  projets_types::Nouveau_Projet();
  projets_types::Ajoute_Travee(1, 0, 0, 5.0, 0.25, 0.50, 0.03, 0.03, 0.02, 0.01);
  RecordingCalcDisplay ecran;  // answers "suivante"
  SubCalcul::SetDisplay(&ecran);
  const std::vector<Resultat_Poutre> rs = SubCalcul::Calcule_Projet();
  SubCalcul::SetDisplay(nullptr);
  ASSERT_EQ(rs.size(), 1u);
  EXPECT_EQ(ecran.ListeErreursCalls, rs[0].Passes);
  EXPECT_FALSE(rs[0].Ok);
}

TEST(Calcule_Projet, StartsWithoutTheReactionsOfAnEarlierRun) {
  projets_types::Poutre_Simple();
  SubCalcul::ReacGG = SubCalcul::ReacGQ = SubCalcul::ReacDG = SubCalcul::ReacDQ = 0.5;
  SubCalcul::Options_Calcul analyse_seule;  // nothing designed, so nothing split either
  analyse_seule.DessinPoutres = false;
  ASSERT_EQ(SubCalcul::Calcule_Projet(analyse_seule).size(), 1u);
  EXPECT_EQ(SubCalcul::ReacGG, 0);
  EXPECT_EQ(SubCalcul::ReacGQ, 0);
  EXPECT_EQ(SubCalcul::ReacDG, 0);
  EXPECT_EQ(SubCalcul::ReacDQ, 0);
}

// A second run of the same project, after the notes of the first have left their reactions,
// gives what the first gave.
TEST(Calcule_Projet, SecondRunEqualsTheFirst) {
  projets_types::Poutre_Continue();
  const std::vector<Resultat_Poutre> premier = SubCalcul::Calcule_Projet();
  const double reactions[] = {SubCalcul::ReacGG, SubCalcul::ReacGQ, SubCalcul::ReacDG, SubCalcul::ReacDQ};
  SubCalcul::ReacGG = SubCalcul::ReacGQ = 0.3;  // as a note leaves them
  SubCalcul::ReacDG = SubCalcul::ReacDQ = 0.4;
  const std::vector<Resultat_Poutre> second = SubCalcul::Calcule_Projet();
  ASSERT_EQ(second.size(), premier.size());
  for (std::size_t k = 0; k < premier.size(); ++k) {
    SCOPED_TRACE("span " + std::to_string(k + 1));
    const Resultat_Poutre &a = premier[k], &b = second[k];
    EXPECT_EQ(a.MGCC, b.MGCC);
    EXPECT_EQ(a.MDCC, b.MDCC);
    EXPECT_EQ(a.MMax, b.MMax);
    EXPECT_EQ(a.TGC, b.TGC);
    EXPECT_EQ(a.SAI, b.SAI);
    EXPECT_EQ(a.AA, b.AA);
    EXPECT_EQ(a.Espact, b.Espact);
    EXPECT_EQ(a.Ok, b.Ok);
  }
  const double apres[] = {SubCalcul::ReacGG, SubCalcul::ReacGQ, SubCalcul::ReacDG, SubCalcul::ReacDQ};
  EXPECT_TRUE(std::equal(std::begin(reactions), std::end(reactions), std::begin(apres)));
}

TEST(Calcule_Projet, EmptyProjectCalculatesNothing) {
  projets_types::Nouveau_Projet();
  Module1::NBPoutre = -1;
  EXPECT_TRUE(SubCalcul::Calcule_Projet().empty());
}

}  // namespace
