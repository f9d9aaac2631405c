// The three sample projects of examples/, read from their files with the program's own reader
// and calculated end to end without a window: their main results are pinned so that a change
// anywhere on the road of the calculation shows, and checked against what an engineer expects.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "app/records/Module1.h"
#include "app/records/TPoutre.h"
#include "calc/CalcDisplay.h"
#include "calc/CalculProjet.h"
#include "calc/SubCalcul.h"
#include "project/Fichier.h"
#include "tests/calc/ResultatsAttendus.h"

namespace {

using SubCalcul::Resultat_Poutre;

// Reads a sample as the program does at start (preferences first, none on disk here, then
// the project) and runs the whole calculation with the error list answering "suivante".
std::vector<Resultat_Poutre> Calcule(const std::string& nom) {
  const auto sans = std::filesystem::temp_directory_path() / "corvane_exemples_sans_preferences";
  std::filesystem::remove(sans);
  EXPECT_TRUE(Fichier::Lit_Preferences(sans.string()).ok);
  const Fichier::Resultat r = Fichier::Lit_Fichier(std::string(CORVANE_SOURCE_DIR) + "/examples/" + nom);
  EXPECT_TRUE(r.ok) << r.message;
  SubCalcul::SetDisplay(nullptr);
  SubCalcul::FL_Edit_Aciers = false;
  SubCalcul::FlDessinCourbes = false;
  return SubCalcul::Calcule_Projet();
}

using Attendu = resultats_attendus::Travee;

// Results as the calculation gives them today. Every span is allowed to be drawn with no flag.
const std::vector<Attendu> simple = {
    {1, 2, 0, 0, 0.131250, 0.084375, 0.105000, -0.105000, 0.446,
     {{2, 18, -0.1750, 5.3500}, {2, 18, 0.3900, 4.2200}}, 2, 6, {}, {},
     {2, 10, 0, 0.8409}, {2, 10, 0, 0.8409},
     "5-6x11-2x13-1x15-1x17-1x19-1x23-1x29-1x35-30-1x35-1x29-1x23-1x19-1x17-1x15-2x13-6x11-5-", 6},
};
const std::vector<Attendu> continue3 = {
    {1, 2, 0, -0.136082, 0.123721, 0.065816, 0.120863, -0.175895, 0.450,
     {{3, 14, -0.2250, 5.0000}, {3, 14, 0.2300, 3.3600}}, 3, 6, {{3, 16, 0, 1.1055}, {3, 14, 0, 1.4673}}, {},
     {3, 10, 0, 0.8409}, {0, 0, 0, 0},
     "7-4x15-1x17-1x20-1x24-1x34-40-2-1x39-1x25-1x19-1x17-2x14-3x11-9x9-4-", 6},
    {2, 2, -0.136082, -0.101505, 0.176915, 0.085927, 0.197542, -0.181380, 0.447,
     {{3, 18, -0.2750, 6.0500}, {3, 16, 0.9900, 3.5600}}, 3, 6, {{3, 14, 0, 1.0173}, {3, 12, 0, 1.2791}},
     {1.1055, 1.4173}, {0, 10, 0, 0.8409}, {0, 0, 0, 0},
     "4-12x8-9x10-1x12-1x26-33-1x40-1x33-1x25-1x21-1x19-1x13-4x11-10x9-4-", 6},
    {3, 2, -0.101505, 0, 0.054925, 0.022730, 0.114776, -0.070074, 0.454,
     {{3, 10, -0.2750, 4.5000}, {3, 10, 1.0700, 2.7200}}, 3, 6, {}, {1.0173, 1.6500},
     {0, 10, 0, 0.8409}, {3, 10, 0, 0.8409},
     "7-4x15-1x17-1x19-1x21-1x25-1x31-1x40-30-2x39-2x29-14-", 6},
};
const std::vector<Attendu> prefa = {
    {1, 2, 0, 0, 0.163350, 0.109350, 0.108900, -0.108900, 0.546,
     {{2, 18, -0.2250, 6.4500}, {2, 18, 0.4700, 5.0600}}, 2, 6, {}, {},
     {2, 10, 0, 0.9209}, {2, 10, 0, 0.9209},
     "6-6x13-2x15-1x17-1x19-1x22-1x26-1x32-1x35-2x35-0-1x35-1x32-1x26-1x22-1x19-1x17-2x15-6x13-6-", 6},
};

void Compare(const std::vector<Resultat_Poutre>& rs, const std::vector<Attendu>& at) {
  resultats_attendus::Compare(rs, at, [](const Resultat_Poutre& r, const Attendu&) {
    EXPECT_TRUE(r.Ok);
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(r.FlErcal[static_cast<std::size_t>(i)]) << "flag " << i;
  });
}

double Aire(const TabAcier& t, int n) {
  double s = 0;
  for (int i = 0; i < n; ++i) s += t(i, 0) * std::numbers::pi * t(i, 1) * t(i, 1) / 400;
  return s;
}

// What an engineer checks on any result: the chosen bars cover the required sections, the
// service stresses stay within their limits, the bottom layers lie within the lowest one, and
// neighbouring spans agree on their common support.
void Vraisemblable(const std::vector<Resultat_Poutre>& rs) {
  for (std::size_t k = 0; k < rs.size(); ++k) {
    const Resultat_Poutre& r = rs[k];
    SCOPED_TRACE("span " + std::to_string(r.Numero));
    EXPECT_GE(Aire(r.AI, r.Nli), r.SAI);
    EXPECT_GE(Aire(r.AD, r.Nls), r.AA);
    EXPECT_LE(r.Sigma_bcT, SubCalcul::Sigma_bc_Ad);
    EXPECT_LE(r.Sigma_stT, SubCalcul::Sigma_st_Ad);
    EXPECT_LE(r.Sigma_bcA, SubCalcul::Sigma_bc_Ad);
    EXPECT_LE(r.Sigma_stA, SubCalcul::Sigma_st_Ad);
    EXPECT_NEAR(r.Gamma, (1.35 * 2 + 1.5) / 3, 0.02) << "loads about two thirds permanent";
    if (k > 0) {
      EXPECT_EQ(r.MGCC, rs[k - 1].MDCC);
    }
  }
  resultats_attendus::Aciers_Coherents(rs);
}

// A single span on two supports: M0 = p l² / 8 and V = p l / 2 under 1.35 G + 1.5 Q; the lowest
// layer runs between the outer faces less the cover.
void Isostatique(const Resultat_Poutre& r) {
  const TPoutre& t = *Module1::Poutre[static_cast<std::size_t>(r.Index)];
  const double p = 1.35 * t.G + 1.5 * t.Q, l = t.Don[0];
  EXPECT_NEAR(r.MMax, p * l * l / 8, 1e-12);
  EXPECT_NEAR(r.MMin, 1.35 * t.G * l * l / 8, 1e-12);
  EXPECT_NEAR(r.TGC, p * l / 2, 1e-12);
  EXPECT_NEAR(r.TDC, -p * l / 2, 1e-12);
  EXPECT_NEAR(r.AI(0, 3), l + t.Don[3] + t.Don[4] - 2 * Module1::Entet->Enr_lateral, 1e-12);
}

TEST(Exemples, PoutreSimple) {
  const std::vector<Resultat_Poutre> rs = Calcule("poutre-simple.CRVN");
  Compare(rs, simple);
  Vraisemblable(rs);
  ASSERT_EQ(rs.size(), 1u);
  Isostatique(rs[0]);
}

TEST(Exemples, PoutreContinueTroisTravees) {
  const std::vector<Resultat_Poutre> rs = Calcule("poutre-continue-3-travees.CRVN");
  Compare(rs, continue3);
  Vraisemblable(rs);
  // The hogging moments over the two inner supports lie well below the isostatic moments of
  // the spans they join, and the spans keep a sagging moment.
  for (const Resultat_Poutre& r : rs) EXPECT_GT(r.MMax, 0);
  EXPECT_LT(rs[0].MDCC, -0.5 * rs[0].MMax);
}

TEST(Exemples, PoutrePrefa) {
  const std::vector<Resultat_Poutre> rs = Calcule("poutre-prefa.CRVN");
  Compare(rs, prefa);
  Vraisemblable(rs);
  ASSERT_EQ(rs.size(), 1u);
  Isostatique(rs[0]);
}

}  // namespace
