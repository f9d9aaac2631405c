// The three sample projects of examples/, read from their files with the program's own reader
// and calculated end to end without a window: their main results are pinned so that a change
// anywhere on the road of the calculation shows, and checked against what an engineer expects.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/CalcDisplay.h"
#include "calc/CalculProjet.h"
#include "calc/SubCalcul.h"
#include "project/Fichier.h"
#include "tests/calc/ResultatsAttendus.h"
#include "tests/DossierEssai.h"

namespace {

using SubCalcul::Resultat_Poutre;

// Reads a sample as the program does at start (preferences first, none on disk here, then
// the project) and runs the whole calculation with the error list answering "suivante".
std::vector<Resultat_Poutre> Calcule(const std::string& nom) {
  const essais::DossierEssai vide;  // no preferences file in it
  const auto sans = vide / "CorvanePref";
  EXPECT_TRUE(Fichier::Lit_Preferences(sans.string()).ok);
  const Fichier::Resultat r = Fichier::Lit_Fichier(std::string(CORVANE_SOURCE_DIR) + "/examples/" + nom);
  EXPECT_TRUE(r.ok) << r.message;
  SubCalcul::SetDisplay(nullptr);
  SubCalcul::FL_Edit_Aciers = false;
  SubCalcul::FlDessinCourbes = false;
  return SubCalcul::Calcule_Projet();
}

using Attendu = resultats_attendus::Travee;

// Regression record of each sample as the calculation gives it today: the bars and stirrups
// its drawings show and the depth they hang on. Every span may be drawn, with no flag; the
// single spans are also worked by hand (resultats_attendus::Travee_Isostatique).
const std::vector<Attendu> simple = {
    {1, 2, 0.446, {{2, 18, -0.1750, 5.3500}, {2, 18, 0.3900, 4.2200}}, {},
     "5-6x11-2x13-1x15-1x17-1x19-1x23-1x29-1x35-30-1x35-1x29-1x23-1x19-1x17-1x15-2x13-6x11-5-", 6},
};
const std::vector<Attendu> continue3 = {
    {1, 2, 0.450, {{3, 14, -0.2250, 5.0000}, {3, 14, 0.2300, 3.3600}}, {{3, 16, 0, 1.1055}, {3, 14, 0, 1.4673}},
     "7-4x15-1x18-1x20-1x25-1x35-40-1x38-1x25-1x19-1x17-2x14-3x11-9x9-4-", 6},
    {2, 2, 0.447, {{3, 18, -0.2750, 6.0500}, {3, 16, 0.9900, 3.5600}}, {{3, 14, 0, 1.0173}, {3, 12, 0, 1.2791}},
     "4-12x8-9x10-1x12-1x26-33-1x40-1x33-1x25-1x21-1x19-1x13-4x11-10x9-4-", 6},
    {3, 2, 0.454, {{3, 10, -0.2750, 4.5000}, {3, 10, 1.0700, 2.7200}}, {},
     "7-4x15-1x17-1x19-1x21-1x25-1x31-1x40-30-2x39-2x29-14-", 6},
};
const std::vector<Attendu> prefa = {
    {1, 2, 0.546, {{2, 18, -0.2250, 6.4500}, {2, 18, 0.4700, 5.0600}}, {},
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

// A single span on two supports, worked by hand; the lowest layer runs between the outer
// faces less the cover.
void Isostatique(const Resultat_Poutre& r) {
  const TPoutre& t = *Module1::Poutre[static_cast<std::size_t>(r.Index)];
  resultats_attendus::Travee_Isostatique(r, t);
  EXPECT_NEAR(r.AI(0, 3), t.Don[0] + t.Don[3] + t.Don[4] - 2 * Module1::Entet->Enr_lateral, 1e-12);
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
