// The calculation of whole projects without a window: the three sample projects end to end,
// the invariants of their cut-offs, the range, the drawing hook and the bounded design loop.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <numbers>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/NumberFormat.h"
#include "calc/CalculProjet.h"
#include "records/Domaine_Poutre.h"
#include "calc/RecordingCalcDisplay.h"
#include "tests/calc/ProjetsTypes.h"
#include "tests/calc/ResultatsAttendus.h"
#include "tests/records/CasDomaine.h"
#include "tests/Restaure.h"

namespace {

using SubCalcul::Resultat_Poutre;

using resultats_attendus::Travee;

struct Attendu : Travee {
  bool ok;
  std::vector<int> drapeaux;
};

// Regression record of the whole run, span by span, as the calculation gives it today: the
// bars and stirrups drawn, the depth they hang on, whether the span may be drawn and why not.
// The simple beam and the precast beam are also worked by hand below and in
// resultats_attendus::Travee_Isostatique.
const std::vector<Attendu> simple = {
    {{1, 3, 0.4490, {{3, 16, -0.1750, 5.3500}, {3, 14, 0.6100, 3.7800}}, {},
      "8-4x17-1x20-1x23-1x27-1x34-1x40-40-20-1x40-1x34-1x27-1x23-1x20-4x17-8-", 6},
     true, {}},
};
const std::vector<Attendu> continue_ = {
    {{1, 2, 0.4040, {{3, 10, -0.2250, 4.4500}, {3, 10, 0.4900, 2.1800}}, {{3, 12, 0, 0.8891}, {3, 12, 0, 1.5600}},
      "17-1x34-2x36-36-2x36-1x34-1x27-1x24-1x21-3x18-9-", 6},
     true, {}},
    {{2, 2, 0.4000, {{3, 16, -0.2250, 5.4500}, {3, 12, 0.8100, 3.2000}}, {{3, 14, 0, 0.9773}, {3, 12, 0, 1.2391}},
      "5-10x10-4x12-1x36-36-10-2x36-1x32-2x14-4x12-8x10-5-", 6},
     true, {}},
    {{3, 2, 0.4020, {{3, 12, -0.2250, 4.4500}, {3, 12, 0.9100, 2.9000}}, {},
      "6-5x12-2x14-1x16-1x18-1x21-1x23-1x30-1x36-26-1x36-1x24-4x17-8-", 6},
     true, {}},
};
const std::vector<Attendu> prefa = {
    {{1, 3, 0.2500, {{2, 14, -0.0750, 3.7500}, {2, 14, 0.3900, 2.8200}}, {},
      "7-3x14-1x16-1x19-4x22-16-4x22-1x19-1x16-3x14-7-", 6},
     true, {}},
};
// A span needing compression steel on supports too narrow for its struts: it may not be drawn
// without the user's consent (flags 2, 3 and 11).
const std::vector<Attendu> comprime = {
    {{1, 2, 0.4450, {{3, 20, -0.0250, 5.0500}, {3, 18, 0.4900, 4.0200}}, {},
      "5-8x10-2x12-9x14-15-1-10x14-2x12-8x10-5-", 6},
     false, {2, 3, 11}},
};

void Compare(const std::vector<Resultat_Poutre>& rs, const std::vector<Attendu>& at) {
  resultats_attendus::Compare(rs, at, [](const Resultat_Poutre& r, const Attendu& a) {
    EXPECT_TRUE(r.Dimensionne);
    EXPECT_EQ(r.Ok, a.ok);
    std::vector<int> drapeaux;
    for (int i = 1; i <= 12; ++i)
      if (r.FlErcal[static_cast<std::size_t>(i)]) drapeaux.push_back(i);
    EXPECT_EQ(drapeaux, a.drapeaux);
  });
  resultats_attendus::Aciers_Coherents(rs);
}

TEST(Calcule_Projet, SimpleBeam) {
  projets_types::Poutre_Simple();
  const std::vector<Resultat_Poutre> rs = SubCalcul::Calcule_Projet();
  Compare(rs, simple);
  resultats_attendus::Travee_Isostatique(rs[0], *Module1::Poutre[0]);
  EXPECT_FALSE(Module1::FlEdition);
}

// The simple beam with cracking not harmful, worked by hand: 1.35 x 20 + 1.5 x 10 = 42 kN/m
// over 5 m, 1.40 times the service load; at the confirmed depth d the ultimate area by the
// pivot formulas, mu = M / (b d² fbu), alpha = 1.25 (1 - sqrt(1 - 2 mu)), A = M / (d (1 -
// 0.4 alpha) fe / 1.15), is the span's area (the concrete stays under 15 MPa in service); the
// service stresses of the bars chosen follow from the cracked section with n = 15.
TEST(Calcule_Projet, SimpleBeamByHand) {
  projets_types::Poutre_Simple();
  Module1::Entet->Fis = 0;
  const std::vector<Resultat_Poutre> rs = SubCalcul::Calcule_Projet();
  ASSERT_EQ(rs.size(), 1u);
  const Resultat_Poutre& r = rs[0];
  EXPECT_TRUE(r.Ok);
  resultats_attendus::Travee_Isostatique(r, *Module1::Poutre[0]);
  EXPECT_NEAR(r.MMax, 0.13125, 1e-12);
  EXPECT_NEAR(r.TGC, 0.105, 1e-12);
  EXPECT_NEAR(r.Gamma, 1.40, 1e-12);

  const double b = 0.25, d = r.D, M = 0.13125, fbu = 0.85 * 25 / 1.5, fsu = 500 / 1.15;
  const double mu = M / (b * d * d * fbu);
  const double alpha = 1.25 * (1 - std::sqrt(1 - 2 * mu));
  EXPECT_NEAR(r.SAI, M / (d * (1 - 0.4 * alpha) * fsu) * 1e4, 1e-9);
  EXPECT_EQ(r.SAC, 0);

  double A = 0;
  for (int i = 0; i < r.Nli; ++i) A += r.AI(i, 0) * std::numbers::pi * r.AI(i, 1) * r.AI(i, 1) / 400;
  EXPECT_GE(A, r.SAI);
  A /= 1e4;
  const double y1 = (-15 * A + std::sqrt(225 * A * A + 30 * b * A * d)) / b;  // b y²/2 = 15 A (d - y)
  const double I = b * y1 * y1 * y1 / 3 + 15 * A * (d - y1) * (d - y1);
  const double Ms = M / 1.40;
  EXPECT_NEAR(r.Sigma_bcT, Ms * y1 / I, 1e-9);
  EXPECT_NEAR(r.Sigma_stT, 15 * Ms * (d - y1) / I, 1e-9);
  EXPECT_LE(r.Sigma_bcT, 15);
}

TEST(Calcule_Projet, ContinuousBeamWithPointAndTrapezoidalLoads) {
  projets_types::Poutre_Continue();
  Compare(SubCalcul::Calcule_Projet(), continue_);
}

TEST(Calcule_Projet, PrecastBeam) {
  projets_types::Poutre_Prefa();
  const std::vector<Resultat_Poutre> rs = SubCalcul::Calcule_Projet();
  Compare(rs, prefa);
  resultats_attendus::Travee_Isostatique(rs[0], *Module1::Poutre[0]);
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
  SubCalcul::Options_Calcul o;
  o.Plage = {2, 2};
  std::vector<int> dessinees;
  SubCalcul::CalculProjet run(o, [&](TPoutre& t) { dessinees.push_back(t.Num[0]); });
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
  EXPECT_FALSE(rs[0].Dans_Plage);
  EXPECT_TRUE(rs[1].Dans_Plage);
  EXPECT_FALSE(SubCalcul::Dans_Plage) << "no span in range once the run is over";
  EXPECT_FALSE(Module1::FlEdition);
  // Span 1 was not drawn: its right reaction was split for the next note.
  EXPECT_GT(SubCalcul::ReacDG, 0);
  EXPECT_GT(SubCalcul::ReacDQ, 0);
}

TEST(CalculProjet, StopAfterTheCurrentSpan) {
  projets_types::Poutre_Continue();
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

namespace {

using projets_types::Ajoute_Travee;

struct Ecartee {
  const char* nom;
  std::function<void()> projet;
  int passes_max;
  std::vector<std::pair<int, std::string>> attendues;  // span number, start of its reason
  std::vector<int> dessinees;
};

}  // namespace

// Every span of the run is drawn or named with its reason, and the others are drawn: a span
// outside the domain (with the continuous beam it belongs to, whose support moments need
// it), one that cannot be analysed and the one after it, one whose depth does not settle, and
// one whose error list answered "suivante".
TEST(Calcule_Projet, EverySpanNotDrawnIsNamedWithItsReason) {
  const essais::Restaure separateur(NumberFormat::DecimalSeparator);
  NumberFormat::DecimalSeparator = ',';  // a French desktop's
  const Ecartee cas[] = {
      {"negative span",
       [] {
         projets_types::Nouveau_Projet();
         Ajoute_Travee(1, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
         Ajoute_Travee(2, 0, 0, -4.5, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
         Ajoute_Travee(3, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
       },
       50,
       {{2, "Portée = -4,5 m : attendu entre 0,1 et 100 m (une travée de bâtiment mesure de 10 cm à 100 m)."}},
       {1, 3}},
      {"continuous beam with a span outside",
       [] {
         projets_types::Poutre_Continue();
         Module1::Poutre[1]->Ch[2][1] = 1e300;
         Ajoute_Travee(4, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
       },
       50,
       {{1, "la travée 2 de la même poutre continue : Charge ponctuelle (charge 2, G) = 1e+300 MN"},
        {2, "Charge ponctuelle (charge 2, G) = 1e+300 MN : attendu entre -100 et 100 MN"},
        {3, "la travée 2 de la même poutre continue : "}},
       {4}},
      {"zero span",
       [] {
         projets_types::Nouveau_Projet();
         Ajoute_Travee(1, 0, 0, 0.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
       },
       50,
       {{1, "Portée = 0 m : attendu entre 0,1 et 100 m"}},
       {}},
      {"next span announced but missing",
       [] {
         projets_types::Nouveau_Projet();
         Ajoute_Travee(1, 0, 9, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
       },
       50,
       {{1, "analyse impossible : une travée suivante annoncée manque au projet."}},
       {}},
      {"depth not settled",
       [] { projets_types::Poutre_Simple(); },
       1,
       {{1, "hauteur utile non confirmée après 1 passe de calcul."}},
       {}},
      {"error list answered suivante",
       [] {
         projets_types::Nouveau_Projet();
         Ajoute_Travee(1, 0, 0, 5.0, 0.25, 0.50, 0.05, 0.05, 0.030, 0.020);
       },
       50,
       {{1, "erreurs de calcul : Aciers comprimés en travée, Appui droit trop petit"}},
       {}},
  };
  for (const Ecartee& c : cas) {
    c.projet();
    RecordingCalcDisplay ecran;
    SubCalcul::SetDisplay(&ecran);
    SubCalcul::Options_Calcul o;
    o.PassesMax = c.passes_max;
    std::vector<int> dessinees;
    SubCalcul::CalculProjet run(o, [&](TPoutre& t) { dessinees.push_back(t.Num[0]); });
    std::vector<Resultat_Poutre> rs;
    run.Demarre();
    while (!run.Termine())
      if (run.Poutre_suivante()) rs.push_back(run.Dernier());
    run.Ferme();
    SubCalcul::SetDisplay(nullptr);

    EXPECT_EQ(dessinees, c.dessinees) << c.nom;
    ASSERT_EQ(ecran.Ecartees.size(), c.attendues.size()) << c.nom;
    for (std::size_t k = 0; k < c.attendues.size(); ++k) {
      EXPECT_EQ(ecran.Ecartees[k].first, c.attendues[k].first) << c.nom;
      EXPECT_EQ(ecran.Ecartees[k].second.rfind(c.attendues[k].second, 0), 0u)
          << c.nom << ": " << ecran.Ecartees[k].second;
    }
    // The same reasons are held by the results, and only by the spans not drawn.
    for (const Resultat_Poutre& r : rs) {
      const bool dessinee = std::find(dessinees.begin(), dessinees.end(), r.Numero) != dessinees.end();
      EXPECT_EQ(r.Raison.empty(), dessinee) << c.nom << ", span " << r.Numero << ": " << r.Raison;
    }
  }
}

// A header value outside the domain stands for every beam: the run says so once, and
// neither calculates nor names any beam.
TEST(Calcule_Projet, AHeaderValueOutsideIsNamedOnceForTheWholeRun) {
  const essais::Restaure separateur(NumberFormat::DecimalSeparator, SubCalcul::FChap);
  NumberFormat::DecimalSeparator = ',';
  // A header value of TEntet, and a fire minimum the file keeps beside it (the menu sets 0 to
  // 0.6; a file edited by hand may hold anything).
  const struct {
    const char* nom;
    std::function<void()> met, repare;
    const char* attendu;
  } cas[] = {
      {"skin-bar spacing", [] { Module1::Entet->Armapo[3] = -1000000; }, [] { Module1::Entet->Armapo[3] = 25; },
       "En-tête : Espacement de peau (armatures) = -1000000 cm : attendu entre 1 et 100 cm, nombre entier (des "
       "armatures de peau et des épingles se posent de 1 cm à 1 m l'une de l'autre) ; aucune poutre calculée."},
      {"fire length of the top bars", [] { SubCalcul::FChap = 1e300; }, [] { SubCalcul::FChap = 0.6; },
       "En-tête : Longueur minimum des chapeaux pour le feu = 1e+300 : attendu entre 0 et 1 (c'est une part de la "
       "portée, de rien à toute ; le menu du feu en donne de 0 à 0,6) ; aucune poutre calculée."},
  };
  for (const auto& c : cas) {
    projets_types::Poutre_Continue();
    SubCalcul::FChap = 0;
    c.met();
    RecordingCalcDisplay ecran;
    SubCalcul::SetDisplay(&ecran);
    std::vector<int> dessinees;
    SubCalcul::CalculProjet run({}, [&](TPoutre& t) { dessinees.push_back(t.Num[0]); });
    run.Demarre();
    int passes = 0;
    while (!run.Termine()) {
      run.Poutre_suivante();
      ++passes;
    }
    run.Ferme();
    SubCalcul::SetDisplay(nullptr);
    EXPECT_EQ(ecran.Projets_Ecartes, std::vector<std::string>{c.attendu}) << c.nom;
    EXPECT_EQ(run.Refus_Entete(), c.attendu) << c.nom;
    EXPECT_TRUE(ecran.Ecartees.empty()) << c.nom;
    EXPECT_TRUE(dessinees.empty()) << c.nom;
    EXPECT_EQ(passes, 0) << c.nom;
    // Mended, the same project runs whole.
    c.repare();
    EXPECT_EQ(SubCalcul::Calcule_Projet().size(), 3u) << c.nom;
  }
}

// The span after one outside the domain starts from its own support, as if the faulty one
// were not there: it is designed exactly as alone.
TEST(Calcule_Projet, ASpanOutsideTheDomainLeavesNothingToTheNext) {
  projets_types::Poutre_Simple();
  const std::vector<Resultat_Poutre> seule = SubCalcul::Calcule_Projet();
  projets_types::Nouveau_Projet();
  Ajoute_Travee(1, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 1e9);
  Ajoute_Travee(2, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
  const std::vector<Resultat_Poutre> rs = SubCalcul::Calcule_Projet();
  ASSERT_EQ(seule.size(), 1u);
  ASSERT_EQ(rs.size(), 2u);
  EXPECT_NE(rs[0].Raison.find("Charge répartie (Q) = 1e+09 MN/m"), std::string::npos) << rs[0].Raison;
  EXPECT_TRUE(rs[1].Ok);
  EXPECT_EQ(rs[1].SAI, seule[0].SAI);
  EXPECT_EQ(rs[1].MMax, seule[0].MMax);
}

// Every field of the beams' domain at its bound and beyond: the run ends in both, beyond it
// names the field and calculates nothing, at the bound it analyses the span (and under the
// sanitizers, with no report).
TEST(Calcule_Projet, EveryBoundOfTheDomainRunsToTheEnd) {
  essais::Restaure restaure(Module1::PLevage_Lap, Module1::PLevage_Lap_mini, Module1::PLevage_Lap_maxi,
                            Module1::PLevage_Long_maxi, Module1::PLevage_Larg_maxi);
  for (const cas_domaine::Cas& c : cas_domaine::kCas) {
    for (const bool au_dela : {false, true}) {
      if (!au_dela && !c.borne_admise) continue;
      projets_types::Nouveau_Projet();
      cas_domaine::Projet x;
      c.met(x, au_dela ? c.dehors : c.borne);
      *Module1::Entet = x.e;
      Module1::Poutre.push_back(std::make_shared<TPoutre>(x.p));
      Module1::NBPoutre = 1;
      RecordingCalcDisplay ecran;
      SubCalcul::SetDisplay(&ecran);
      const std::vector<Resultat_Poutre> rs = SubCalcul::Calcule_Projet();
      SubCalcul::SetDisplay(nullptr);
      const std::string champ = Domaine::Borne_De(c.champ).Nom;
      // A header value outside the domain whatever the beam is named once, and nothing runs.
      if (au_dela && Domaine::Hors_Domaine_Entete(x.e)) {
        EXPECT_TRUE(rs.empty()) << c.nom;
        ASSERT_EQ(ecran.Projets_Ecartes.size(), 1u) << c.nom;
        EXPECT_EQ(ecran.Projets_Ecartes[0].rfind("En-tête : " + champ, 0), 0u) << c.nom << ": " << ecran.Projets_Ecartes[0];
        EXPECT_TRUE(ecran.Ecartees.empty()) << c.nom;
        continue;
      }
      EXPECT_TRUE(ecran.Projets_Ecartes.empty()) << c.nom;
      ASSERT_EQ(rs.size(), 1u) << c.nom;
      if (au_dela) {
        EXPECT_EQ(rs[0].Raison.rfind(champ, 0), 0u) << c.nom << ": " << rs[0].Raison;
        EXPECT_FALSE(rs[0].Analyse || rs[0].Dimensionne) << c.nom;
      } else {
        EXPECT_NE(rs[0].Raison.rfind(champ, 0), 0u) << c.nom << ": " << rs[0].Raison;
        EXPECT_TRUE(rs[0].Analyse) << c.nom;
      }
    }
  }
}
