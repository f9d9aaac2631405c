// Beams whose every value lies within the domain keep to their page: the drawing check, the net
// behind the layouts, takes none of them off. With the approximate text measurer, so that the
// sanitizer build runs them; tests/beamdraw/rendu runs the same with the program's measurer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_String.h"

#include "beamdraw/Controle_Dessin.h"
#include "beamdraw/Trace.h"
#include "tests/beamdraw/FeuillesSorties.h"
#include "tests/beamdraw/Lisibilite_Page.h"
#include "tests/beamdraw/NomsAppuis.h"
#include "tests/beamdraw/PagesTenues.h"
#include "tests/beamdraw/Poutres_Maitresses.h"

using namespace sorties;
using namespace pages_tenues;

namespace {

struct PagesTenues : Sorties {
  PagesTenues() { Module1::FDessinP = WDessin::Nouvelle_Feuille(true); }
  ~PagesTenues() override { Module1::FDessinP.reset(); }
};

// The diameters the bar schedule of w writes: each row's diameter is the text drawn just before
// its "x".
std::vector<long> Diametres_Nomenclature(const WDessin& w) {
  std::vector<long> d;
  std::string avant;
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i)
    if (auto* s = dynamic_cast<const Objet_String*>(w.Liste_Objet[std::size_t(i)].get())) {
      const std::string t = s->Texte.str();
      char* fin = nullptr;
      const long n = std::strtol(avant.c_str(), &fin, 10);
      if (t == "x" && !avant.empty() && *fin == '\0') d.push_back(n);
      avant = t;
    }
  return d;
}

}  // namespace

// The bar choice writes a diameter above 40 mm when the steel table has none for a support: the
// span on the other side of that support chose its own bars there, never 15 x 600 mm hooks.
TEST_F(PagesTenues, ASpanBesideASupportWithNoDiameterChoosesItsOwnBarsThere) {
  Console_Sans_Diametre();
  Module1::FDessinP->Init_Dessin();
  const Tenue t = Dessine_Projet();
  ASSERT_EQ(t.resultats.size(), 2u);
  const SubCalcul::Resultat_Poutre& console = t.resultats[0];
  const SubCalcul::Resultat_Poutre& travee = t.resultats[1];
  // (1.35 x 0.20 + 1.5 x 0.05) x 3² / 2 = 1.5525 MN.m at the cantilever's root.
  EXPECT_NEAR(console.MDCC, -1.5525, 1e-9);
  EXPECT_FALSE(console.Ok);
  bool sans_diametre = false;
  for (int k = 0; k < console.Nls; ++k) sans_diametre = sans_diametre || console.AD(k, 1) > 40;
  ASSERT_TRUE(sans_diametre) << "the cantilever's bar choice found a diameter: the fixture shows nothing";

  EXPECT_TRUE(travee.Ok);
  EXPECT_EQ(t.refus, std::vector<std::string>{});
  EXPECT_EQ(t.dessinees, 1);
  Sain(*Module1::FDessinP, "span beside the cantilever");
  ASSERT_GT(travee.Nlg, 0);
  double aire = 0;
  for (int k = 0; k < travee.Nlg; ++k) {
    EXPECT_GT(travee.AG(k, 0), 0) << k;
    EXPECT_LE(travee.AG(k, 1), 20) << k;  // the header's largest diameter
    aire += SubCalcul::Section_Barres(travee.AG(k, 0), travee.AG(k, 1));
    // Over the whole cantilever, hooked at its free end: Enro - 3 m.
    EXPECT_NEAR(travee.AG(k, 2), 0.03 - 3, 1e-9) << k;
  }
  // The deep span's section over the support: d = 1.20 - 0.03 - 0.035 = 1.135 m,
  // Mu = 1.5525 / (0.50 x 1.135² x 14.17) = 0.170, z = 1.0285 m, A = 1.5525 / (1.0285 x 434.8).
  EXPECT_GE(aire, 34.7);
  const std::vector<long> diametres = Diametres_Nomenclature(*Module1::FDessinP);
  EXPECT_FALSE(diametres.empty());
  for (long d : diametres) EXPECT_LE(d, 40);
}

TEST_F(PagesTenues, ASpanBesideOneThatFailedItsDesignIsDrawnOnItsPage) {
  struct Cas {
    const char* name;
    double appui_gauche;
    int dessinees;
  };
  // Without the first support the first span fails its design; its neighbour's 0.15 M0 bar,
  // which the cut-off search runs over its whole span, was drawn out past the sheet's edge.
  const Cas cas[] = {{"first span free at its left end", 0, 1}, {"first span on a 0.20 m support", 0.20, 2}};
  for (const Cas& c : cas) {
    Deux_Travees(c.appui_gauche);
    Module1::FDessinP->Init_Dessin();
    const Tenue t = Dessine_Projet();
    ASSERT_EQ(t.resultats.size(), 2u) << c.name;
    EXPECT_EQ(t.resultats[0].Ok, c.appui_gauche > 0) << c.name;
    EXPECT_TRUE(t.resultats[1].Ok) << c.name;
    EXPECT_EQ(t.refus, std::vector<std::string>{}) << c.name;
    EXPECT_EQ(t.dessinees, c.dessinees) << c.name;
    Sain(*Module1::FDessinP, c.name);
  }
}

// The span beside the cantilever, too shallow for the cantilever's support moment: the bars it
// designs itself over that support fail their section. A second design pass (its effective depth
// lowered) designs them again, so that the failure stands on the last pass and the span is not
// drawn as sound.
TEST_F(PagesTenues, ASupportSectionDesignedBesideAFailedSpanKeepsItsErrorsOnEveryPass) {
  projets_types::Nouveau_Projet();
  projets_types::Ajoute_Travee(1, 0, 2, 3, 0.15, 0.30, 0, 0.30, 0.20, 0.05);
  projets_types::Ajoute_Travee(2, 1, 0, 6, 0.40, 0.80, 0.30, 0.30, 0.02, 0.01);
  Module1::FDessinP->Init_Dessin();
  const Tenue t = Dessine_Projet();
  ASSERT_EQ(t.resultats.size(), 2u);
  const SubCalcul::Resultat_Poutre& travee = t.resultats[1];
  EXPECT_EQ(travee.Passes, 2);
  EXPECT_TRUE(travee.FlErcal[6]);
  EXPECT_FALSE(travee.Ok);
  EXPECT_EQ(t.dessinees, 0);
}

// Generated projects whose elevation's marks stood on each other, every place near their bars
// being crowded: on a very short span under a tall starter group, a mark would rather rise with
// a leader than set its frame over its neighbour's, which spoils both.
TEST_F(PagesTenues, CrowdedElevationMarksRiseRatherThanStandOnEachOther) {
  const struct {
    std::uint32_t graine;
    int projet;
  } cas[] = {{20261218, 235}};
  for (const auto& c : cas)
    Projets_Generes(c.graine, c.projet + 1, [&](int i) {
      if (i != c.projet) return;
      const std::string nom = "seed " + std::to_string(c.graine) + ", project " + std::to_string(i);
      Module1::FDessinP->MyPSetup->setLandscape(i % 3 != 0);
      Tout_Sur_La_Page(nom);
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*Module1::FDessinP)), "") << nom;
      Module1::FDessinP->MyPSetup->setLandscape(true);
    });
}

TEST_F(PagesTenues, ASupportNameOfOneLongWordIsBrokenInsideItNeverLost) {
  for (const std::size_t n : {80u, 120u, 400u}) Essai_Noms_Longs(n);
}

// Names of up to 500 letters, the most the entry takes, one word or words: each whole on both
// pages, no view taken off.
TEST_F(PagesTenues, SupportNamesOfUpTo500LettersKeepEveryViewOnBothPages) {
  for (const bool paysage : {false, true})
    for (const std::string& nom : {Mot(500), Mots(500), Mots(250)}) {
      const Tenue t = Essai_Noms_Longs(nom, paysage);
      Lisible(*Module1::FDessinP, t, nom.substr(0, 20) + (paysage ? "…, landscape" : "…, portrait"));
    }
}

// The portrait page foresaw the elevation's room under the schedule alone, while the elevation
// stood under the section there: these sheets ran 20 points and more past the page's foot.
TEST_F(PagesTenues, LongHeaderTextsTakeNoViewOffEitherPage) { Essai_Entetes_Longs(); }

// Support names too long for a line beside their supports, broken across the room they find
// under or beside them: whole, clear of the chains, their ticks and values, of each other and of
// the corners' texts, on the page.
TEST_F(PagesTenues, LongSupportNamesStandWholeUnderOrBesideTheirSupports) { noms_appuis::Essai_Travees(); }
TEST_F(PagesTenues, LongSupportNamesOfGeneratedProjectsStandClearOfEverything) { noms_appuis::Essai_Generes(); }

// Walls on a 200 mm web with 5 cm facing bricks, as a façade beam holds them: flush with a
// brick on either side, wider than the web, set off it, a concrete one; and one passing the left
// edge by the height beside a slab. Each beam is drawn, none of it off its page.
TEST_F(PagesTenues, WallsPassingTheTopFacesEdgesAreDrawnOnThePage) {
  const struct {
    const char* nom;
    int e, dg;
    bool beton;
    double dalle;
  } murs[] = {{"block wall flush with the right brick", 200, 50, false, 0},
              {"block wall flush with the left brick", 200, -50, false, 0},
              {"250 mm wall over the web and its brick", 250, 0, false, 0},
              {"concrete wall flush with a brick", 200, 50, true, 0},
              {"wall set 25 mm off the web", 200, 25, false, 0},
              {"wall passing the left edge by h beside a slab", 1000, -500, false, 0.16}};
  for (const auto& m : murs) {
    projets_types::Nouveau_Projet();
    TPoutre& p = projets_types::Ajoute_Travee(1, 0, 0, 5.0, 0.20, 0.50, 0.20, 0.20, 0.020, 0.010);
    p.FlCoupe = true;
    p.Planelles = {5, 0, 5};
    p.Don[5] = m.dalle;
    (m.beton ? p.E_amorce_beton : p.E_amorce_parpaings) = m.e;
    (m.beton ? p.Dg_amorce_beton : p.Dg_amorce_parpaings) = m.dg;
    ASSERT_FALSE(Domaine::Hors_Domaine(p, *Module1::Entet)) << m.nom;
    Tout_Sur_La_Page(m.nom);
  }
}

// Ten secondary beams 10 m wide and high framing into a beam 10 m high, at the domain's edge,
// hung up by stirrups or by boat bars (a schedule row each): their places dimensioned over the
// elevation leave it room under the section, and the beam is drawn on either page, nothing past
// its edge.
TEST_F(PagesTenues, TenSecondaryBeamsAtTheDomainsEdgeAreDrawnOnThePage) {
  for (const bool bateaux : {false, true})
    for (const bool paysage : {true, false}) {
      const std::string nom = std::string(bateaux ? "boat bars" : "stirrups") + (paysage ? ", landscape" : ", portrait");
      projets_types::Nouveau_Projet();
      TPoutre& p = projets_types::Ajoute_Travee(1, 0, 0, 5.0, 0.25, 10.0, 0.20, 0.20, 0.020, 0.010);
      p.FlCoupe = true;
      p.Fl_BarresBateaux = bateaux;
      for (int r = 1; r <= 10; ++r) {
        p.Ch[r][1] = 0.005;
        p.Ch[r][3] = 0.5 * r;
        p.Ch[r][4] = p.Ch[r][5] = 10;
      }
      ASSERT_FALSE(Domaine::Hors_Domaine(p, *Module1::Entet)) << nom;
      Module1::FDessinP->MyPSetup->setLandscape(paysage);
      Tout_Sur_La_Page(nom);
      EXPECT_EQ(lisibilite::Liste(lisibilite::Hors_Page(*Module1::FDessinP)), "") << nom;
    }
  Module1::FDessinP->MyPSetup->setLandscape(true);
}

// Floor girders of 6 to 12 m, 0.60 to 1.20 m deep, carrying 8 to 10 secondary beams 0.20 x 0.40
// m on boat bars about a metre apart: each drawn on a landscape and a portrait page, nothing past
// its edge. Stacked a line each over the elevation, their places ran a landscape sheet past the
// page's foot, and the check took most of them off.
TEST_F(PagesTenues, GirdersCarryingEightToTenSecondaryBeamsAreDrawnOnBothPages) {
  for (const bool paysage : {true, false})
    for (const poutres_maitresses::Maitresse& m : poutres_maitresses::Maitresses()) {
      const std::string nom = std::string(m.name) + (paysage ? ", landscape" : ", portrait");
      poutres_maitresses::Projet(m);
      Module1::FDessinP->MyPSetup->setLandscape(paysage);
      const Tenue t = Tout_Sur_La_Page(nom);
      EXPECT_EQ(t.dessinees, 1) << nom;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Hors_Page(*Module1::FDessinP)), "") << nom;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Lus_Avec_Coins(*Module1::FDessinP)), "") << nom;
    }
  Module1::FDessinP->MyPSetup->setLandscape(true);
}

// A site name, job number or title longer than the header's room gives way to the views: the
// header ends it with "…" sooner rather than push the elevation off the page.
TEST_F(PagesTenues, LongSiteNamesTakeNoViewOffAndKeepToThePage) { Essai_Textes_Longs(); }

// A portrait page holds the section under the schedule, where a landscape one holds it beside.
TEST_F(PagesTenues, APortraitBeamSheetDrawsEveryBeam) { Essai_Portrait(); }

TEST_F(PagesTenues, TheCheckNamesTheViewThatLeftTheSheetWhenTheDataAreSound) {
  struct Cas {
    const char* name;
    bool admises;
    double x;
    const char* raison;
  };
  const Cas cas[] = {
      {"within the domain", true, 2000, "Poutre 4, dessin : rien n'est dessiné, le tracé de l'élévation sortirait de la feuille."},
      {"within the domain, not finite", true, NAN,
       "Poutre 4, dessin : rien n'est dessiné, le tracé de l'élévation mène à un nombre non fini."},
      {"outside the domain", false, 2000, "Poutre 4, dessin : rien n'est dessiné, ses données mènent le tracé hors de la feuille."},
  };
  for (const Cas& c : cas) {
    WDessin& w = *Module1::FDessinP;
    w.Init_Dessin();
    const Controle::Repere r = Controle::Marque(w);
    Controle::Vue(w, "du cartouche et de la nomenclature");
    w.Add_Line(10, 10, 20, 20, 1, 7, false, false);
    Controle::Vue(w, "de l'élévation");
    w.Add_Line(10, 10, c.x, 20, 1, 7, false, false);
    Controle::Vue(w, "de la coupe");
    w.Add_Line(10, 10, 3000, 20, 1, 7, false, false);
    EXPECT_EQ(Controle::Verifie(w, r, "Poutre 4", "dessin", c.admises), c.raison) << c.name;
    EXPECT_EQ(w.Dim_Liste, 0) << c.name;
  }
  // A beam the domain admits is judged so by the run's own check.
  projets_types::Poutre_Simple();
  Module1::FDessinP->Init_Dessin();
  const std::string r = Controle::Dessine(Module1::FDessinP.get(), *Module1::Poutre[0], "dessin", [] {
    Controle::Vue(*Module1::FDessinP, "de la coupe");
    Module1::FDessinP->Add_Line(0, 0, 5000, 0, 1, 7, false, false);
  });
  EXPECT_EQ(r, "Poutre 1, dessin : rien n'est dessiné, le tracé de la coupe sortirait de la feuille.");
}

// A support 10 m wide beside a span of a few metres brings the elevation's scale down until the
// whole fills the page's width: what stands past the ends at a fixed size (the marks of the top
// bars over the left support, in a row left of it) or at the scale (the boat bars under a
// secondary beam at the right end, rising from its foot and anchored on) must be counted in
// that scale.
TEST_F(PagesTenues, AWideSupportKeepsWhatStandsPastTheEndsOnThePage) {
  struct Cas {
    const char* name;
    std::function<void()> projet;
  };
  const Cas cas[] = {
      {"top bars' marks left of a 10 m support",
       [] {
         projets_types::Nouveau_Projet();
         TPoutre& a = projets_types::Ajoute_Travee(1, 0, 2, 0.1, 0.40, 0.61, 0.54, 0, 0.011, 0.0073);
         for (auto [r, g, q, x] : {std::tuple{1, 0.064, 0.080, 0.049}, {2, 0.10, 0, 0.023}, {3, 0.14, 0, 0.034}}) {
           a.Ch[r][1] = g;
           a.Ch[r][2] = q;
           a.Ch[r][3] = x;
         }
         TPoutre& b = projets_types::Ajoute_Travee(2, 1, 0, 4.93, 0.45, 0.92, 10, 0, 0.009, 0.012);
         b.Ch[1][1] = 0.059;
         b.Ch[1][2] = 0.0375;
         b.Ch[1][3] = 3.72;
         b.Ch[1][4] = 0.24;
         b.Ch[1][5] = 0.57;
         b.Ch[2][1] = 0.107;
       }},
      {"boat bars past the right end beyond a 10 m support",
       [] {
         projets_types::Nouveau_Projet();
         TPoutre& a = projets_types::Ajoute_Travee(1, 0, 2, 3.1, 0.40, 0.66, 10, 0, 0.0025, 0.0049);
         a.Fl_BarresBateaux = true;
         a.Ch[1][1] = 0.085;
         a.Ch[1][2] = 0.057;
         a.Ch[1][3] = 3.1;
         a.Ch[1][4] = 0.30;
         a.Ch[1][5] = 0.47;
         TPoutre& b = projets_types::Ajoute_Travee(2, 1, 0, 3.2, 0.27, 0.96, 0.16, 0.11, 0.011, 0.031);
         b.Ch[1][1] = 0.0027;
         b.Ch[1][2] = 0.035;
         b.Ch[1][3] = 0.78;
       }},
  };
  for (const Cas& c : cas) {
    c.projet();
    for (auto& p : Module1::Poutre) p->FlCoupe = true;
    Tout_Sur_La_Page(c.name);
  }
}

// Seed 38's project 476: a short span between two 10 m deep ones, one of them under 100 MN,
// bears a support moment of hundreds of MN.m. Its curves follow in the row of a span whose own
// stand wholly above an axis set at the foot of the page, which leaves them no room under it at
// any scale: they start a row of their own, never drawn at the scale chosen past the page.
TEST_F(PagesTenues, CurvesTheRowCannotHoldStartARowOfTheirOwn) {
  int vus = 0;
  Projets_Generes(38, 477, [&](int i) {
    if (i != 476) return;
    ++vus;
    Module1::FDessinCourbe->MyPSetup->setLandscape(true);
    Module1::FDessinCourbe->Init_Dessin();
    EXPECT_EQ(Dessine_Courbes_Projet(), std::vector<std::string>{});
    EXPECT_GT(Module1::FDessinCourbe->Dim_Liste, 0);
    Sain(*Module1::FDessinCourbe, "seed 38, project 476");
  });
  EXPECT_EQ(vus, 1);
}

// The same projects under long header texts and support names, one in three on a portrait page.
TEST_F(PagesTenues, GeneratedProjectsUnderLongHeaderTextsAndNamesAreDrawnOnPortraitAndLandscapePages) {
  for (const auto& [graine, nombre] : {std::pair{20261218u, 300}, std::pair{79u, 59}})
    Projets_Generes(graine, nombre, [&](int i) {
      Essai_Genere_Textes_Longs(i, "seed " + std::to_string(graine) + ", project " + std::to_string(i));
    });
}

// Projects drawn over the whole domain, kept when the domain admits them: every beam whose
// design allows it is drawn, and on its page, and so are the curves of every span the run keeps,
// on a landscape page and a portrait one in turn; no text of either sheet is crossed or touched
// by a line or by another text.
TEST_F(PagesTenues, GeneratedProjectsWithinTheDomainAreDrawnOnTheirPages) {
  struct Cas {
    std::uint32_t graine;
    int nombre;
  };
  // Seed 79's project 58 holds a span beside one whose support got no diameter from the bar
  // choice; the run stops just after it, so that the sanitizer build stays quick.
  const Cas cas[] = {{20261218, 300}, {79, 59}};
  for (const Cas& c : cas) {
    int dessinees = 0, avec_courbes = 0;
    Projets_Generes(c.graine, c.nombre, [&](int i) {
      const Tenue t =
          Essai_Genere(i, "seed " + std::to_string(c.graine) + ", project " + std::to_string(i));
      dessinees += t.dessinees;
      if (Module1::FDessinCourbe->Dim_Liste > 0) ++avec_courbes;
    });
    // The generated projects reach the drawing, not only the design's refusals.
    EXPECT_GT(dessinees, c.nombre / 3) << "seed " << c.graine;
    EXPECT_GT(avec_courbes, c.nombre / 3) << "seed " << c.graine;
  }
}

// A precast element set back from both supports (a negative bearing, which a file may hold)
// keeps some length, or its beam is refused before its design: set back 49 cm on a 1 m span it
// is drawn on either page, its bars within the beam and its lifting hooks within the element,
// left before right; set back 50 cm it would have none, its hooks drawn past the beam's ends,
// and nothing is drawn. At -100 cm such a span had its hooks 35 points past its ends, and past a
// portrait page's edge. An element shorter than twice the hooks' minimum distance from its ends
// (2 cm, or 34 cm) had them swapped, or past the beam's ends.
TEST_F(PagesTenues, APrecastElementKeepsALengthWithinItsBeamOrItsBeamIsRefused) {
  const struct {
    const char* name;
    double portee, appui, apprefa;
    int dessinees;
    bool barres;  // the bars checked too: under 1 m the stirrups still stand past the beam's ends
  } cases[] = {{"bearing 2 cm", 1.0, 0.20, 2, 1, true},
               {"set back 49 cm", 1.0, 0.20, -49, 1, true},
               {"set back 50 cm", 1.0, 0.20, -50, 0, true},
               {"set back 100 cm", 1.0, 0.20, -100, 0, true},
               {"0.5 m span set back 24 cm", 0.5, 0.10, -24, 1, false},
               {"0.3 m span, bearing 2 cm", 0.3, 0.10, 2, 1, false}};
  for (const auto& c : cases)
    for (const bool paysage : {false, true}) {
      const std::string nom = std::string(c.name) + (paysage ? ", landscape" : ", portrait");
      projets_types::Nouveau_Projet();
      projets_types::Ajoute_Travee(1, 0, 0, c.portee, 0.25, 0.60, c.appui, c.appui, 0.020, 0.010, "P1", "P2").Fl_Prefa = true;
      Module1::Entet->Apprefa = c.apprefa;
      Module1::FDessinP->MyPSetup->setLandscape(paysage);
      const Tenue t = Tout_Sur_La_Page(nom, c.dessinees);
      EXPECT_EQ(t.dessinees, c.dessinees) << nom;
      if (t.dessinees == 0 || paysage) continue;
      // On the portrait page the section stands over the elevation: every bar at the beam's
      // height is the elevation's.
      const WDessin& w = *Module1::FDessinP;
      const double x1 = SubDessin::Xd, x2 = SubDessin::Xd + SubDessin::Ld;
      // The beam's top face, its outline's line from one end to the other, and its underside,
      // where the outline's left end stops.
      double dessus = INFINITY, dessous = -INFINITY;
      const auto ligne = [&](std::int64_t i) { return dynamic_cast<const Objet_Line*>(w.Liste_Objet[std::size_t(i)].get()); };
      for (std::int64_t i = 1; i <= w.Dim_Liste; ++i)
        if (const Objet_Line* l = ligne(i); l && l->LPoints[0].y == l->LPoints[1].y && l->LPoints[0].x == x1 &&
                                            std::abs(l->LPoints[1].x - x2) < 0.01)
          dessus = l->LPoints[0].y;
      for (std::int64_t i = 1; i <= w.Dim_Liste; ++i)
        if (const Objet_Line* l = ligne(i); l && l->LPoints[0].x == x1 && l->LPoints[1].x == x1 && l->LPoints[0].y == dessus)
          dessous = l->LPoints[1].y;
      ASSERT_LT(dessus, dessous) << nom;
      for (std::int64_t i = 1; i <= w.Dim_Liste; ++i) {
        const Objet_Line* l = ligne(i);
        if (!c.barres || !l || l->Ep_Trait != SubDessin::Plume_Barre) continue;
        const auto [a, b] = std::minmax(l->LPoints[0].x, l->LPoints[1].x);
        const double haut = std::min(l->LPoints[0].y, l->LPoints[1].y), bas = std::max(l->LPoints[0].y, l->LPoints[1].y);
        if (bas < dessus - 5 || haut > dessous + 5) continue;
        EXPECT_TRUE(a >= x1 - 0.5 && b <= x2 + 0.5)
            << nom << ": a bar from " << a << " to " << b << ", the beam from " << x1 << " to " << x2;
      }
      // A lifting hook is drawn round its loop, a half circle 5 cm across at the hook's place:
      // the first and the last stand within the element's faces, the first left of the last.
      // The elevation's scale, as its length reads it: the section drawn after it has its own.
      const double E = SubDessin::Ld / (c.portee + 2 * c.appui);
      const double face_g = x1 + (c.appui - c.apprefa / 100) * E, face_d = x2 - (c.appui - c.apprefa / 100) * E;
      std::vector<double> crochets;
      for (std::int64_t i = 1; i <= w.Dim_Liste; ++i)
        if (const auto* a = dynamic_cast<const Objet_Arc*>(w.Liste_Objet[std::size_t(i)].get());
            a && a->Ep_Trait == SubDessin::Plume_Barre && std::abs(a->LPoints[1].x - 0.05 * E) < 1e-6 &&
            a->LPoints[1].y == 180 && a->LPoints[2].x == 180)
          crochets.push_back(a->LPoints[0].x);
      ASSERT_GE(crochets.size(), 2u) << nom;
      EXPECT_EQ(crochets.size(), 2u) << nom << ": the first two hooks of the row are the two ends'";
      const double g = crochets[0], d = crochets[1];
      EXPECT_LT(g, d) << nom << ": the left hook at " << g << ", the right one at " << d;
      EXPECT_TRUE(g >= face_g - 1e-6 && d <= face_d + 1e-6)
          << nom << ": hooks at " << g << " and " << d << ", the element from " << face_g << " to " << face_d;
    }
  Module1::FDessinP->MyPSetup->setLandscape(true);
}
