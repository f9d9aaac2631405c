// Beams whose every value lies within the domain keep to their pages with the program's own
// text measurer, as printed: each sheet is also painted (PNG and PDF) to be looked at.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <set>

#include <string>
#include <utility>
#include <vector>

#include "beamdraw/Controle_Dessin.h"
#include "drawing/model/Layer.h"
#include "drawing/model/Objet_String.h"
#include "platform/Desktop.h"
#include "platform/TextMeasurer.h"
#include "project/Fichier.h"
#include "tests/DossierEssai.h"
#include "tests/beamdraw/FeuillesSorties.h"
#include "tests/beamdraw/PagesTenues.h"
#include "tests/beamdraw/Poutres_Courantes.h"
#include "tests/beamdraw/Lisibilite_Chaines.h"
#include "tests/beamdraw/Noms_Longs.h"
#include "tests/beamdraw/rendu/Feuille_Reelle.h"
#include "tests/beamdraw/rendu/Rendu.h"

using namespace pages_tenues;

namespace {

struct RenduPagesTenues : Sorties_Reelles {};

}  // namespace

// A span beside one that failed its design: with its bars running into the failed span, and
// with its own bars over a support where the cantilever's bar choice found no diameter.
TEST_F(RenduPagesTenues, APortraitBeamSheetDrawsEveryBeam) {
  Essai_Portrait([](WDessin& w, const std::string& nom) { rendu::Peint(w, "portrait-" + nom); });
}

TEST_F(RenduPagesTenues, ASpanBesideOneThatFailedItsDesignIsDrawnInsideThePage) {
  struct Cas {
    const char* name;
    void (*projet)();
    const char* png;
  };
  const Cas cas[] = {
      {"two spans", [] { Deux_Travees(); }, "pages-tenues-deux-travees"},
      {"beside the cantilever", Console_Sans_Diametre, "pages-tenues-console-sans-diametre"},
  };
  for (const Cas& c : cas) {
    c.projet();
    Module1::FDessinP->Init_Dessin();
    const Tenue t = Dessine_Projet();
    ASSERT_EQ(t.resultats.size(), 2u) << c.name;
    EXPECT_FALSE(t.resultats[0].Ok) << c.name;
    EXPECT_EQ(t.refus, std::vector<std::string>{}) << c.name;
    EXPECT_EQ(t.dessinees, 1) << c.name;
    Sain(*Module1::FDessinP, c.name);
    QImage img;
    const auto png = rendu::Peint(*Module1::FDessinP, c.png, &img);
    EXPECT_TRUE(rendu::Dessine(img)) << png;
  }
}

// Beams as users type them whose sheets had texts crossed or touched by lines, over each other,
// leaders across lines, or dimension values read in another interval: on either page.
TEST_F(RenduPagesTenues, OrdinaryBeamsDrawSheetsThatReadClearly) {
  struct Cas {
    const char* name;
    void (*projet)();
    const char* png;
    int poutres = 1;  // the beams the run draws, every one of the project's but a failed span
  };
  const Cas cas[] = {
      // The main chain's right end ran through the sheet's label, and a lifted support value
      // stood level with a stirrup group's spacing; on a portrait page two marks' leaders
      // crossed.
      {"one span of 14 m, 0.40 x 1.20",
       [] {
         projets_types::Nouveau_Projet();
         projets_types::Ajoute_Travee(1, 0, 0, 14, 0.40, 1.20, 0.20, 0.20, 0.020, 0.010);
       },
       "lisible-travee-14m"},
      // Broken at the page's edge, away from its support, with the chain's ticks through it.
      {"a left support named in one word of 100 letters",
       [] {
         projets_types::Nouveau_Projet();
         projets_types::Ajoute_Travee(1, 0, 0, 12, 0.40, 1.00, 0.20, 0.20, 0.020, 0.010, Mot(100), "P2");
       },
       "lisible-nom-gauche-100"},
      // The skin bars' mark left of the section, where the lowered slab's outline runs.
      {"a slab with an offset beside skin bars",
       [] {
         projets_types::Nouveau_Projet();
         TPoutre& t = projets_types::Ajoute_Travee(1, 0, 0, 6, 0.30, 1.00, 0.20, 0.20, 0.030, 0.015);
         t.FlCoupe = true;
         t.Don[5] = 0.16;
         t.Don[9] = 0.55;
       },
       "lisible-dalle-decalee-peau"},
      // Marks over the top bars' hooks, crossed leaders, a value under another chain's interval,
      // the strut bars' height value with its leader across the top bars' dimension lines.
      {"the span beside a failed one", [] { Deux_Travees(); }, "lisible-deux-travees"},
      {"the span beside a cantilever that failed", Console_Sans_Diametre, "lisible-console-sans-diametre"},
      // Its first span's strut marks and values among the support's name and the chains.
      {"the three-span sample",
       [] {
         ASSERT_TRUE(Fichier::Lit_Fichier(std::string(CORVANE_SOURCE_DIR) + "/examples/poutre-continue-3-travees.CRVN").ok);
       },
       "lisible-trois-travees", 3},
  };
  for (const bool paysage : {true, false})
    for (const Cas& c : cas) {
      const std::string nom = std::string(c.name) + (paysage ? "" : ", portrait");
      c.projet();
      Module1::FDessinP->MyPSetup->setLandscape(paysage);
      Module1::FDessinP->Init_Dessin();
      const Tenue t = Dessine_Projet();
      EXPECT_EQ(t.refus, std::vector<std::string>{}) << nom;
      EXPECT_EQ(t.dessinees, c.poutres) << nom;
      Lisible(*Module1::FDessinP, t, nom);
      rendu::Peint(*Module1::FDessinP, std::string(c.png) + (paysage ? "" : "-portrait"));
    }
  Module1::FDessinP->MyPSetup->setLandscape(true);
}

// The stirrup groups' labels of a deep 14 m span under a heavier load fill both rows beside
// their line, each wider than its run. Set smaller to fit there, "27" stood at 8 points and
// "2x18" at 10 in portrait, beside neighbours of 12: a third row under those takes them at a size
// that reads, the chains under it moved down. On either page no label is set under 0.8 of a
// text's size, and the sheet reads as clearly.
TEST_F(RenduPagesTenues, StirrupLabelsWithNoRoomOnTheirRowsKeepALegibleSize) {
  for (const bool paysage : {true, false}) {
    const std::string nom = paysage ? "landscape" : "portrait";
    projets_types::Nouveau_Projet();
    projets_types::Ajoute_Travee(1, 0, 0, 14, 0.40, 1.20, 0.20, 0.20, 0.020, 0.030);
    Module1::FDessinP->MyPSetup->setLandscape(paysage);
    Module1::FDessinP->Init_Dessin();
    const Tenue t = Dessine_Projet();
    EXPECT_EQ(t.refus, std::vector<std::string>{}) << nom;
    ASSERT_EQ(t.dessinees, 1) << nom;
    // The labels as the spacing line writes them: "2x18", or "27" for a group of one.
    std::set<std::string> labels;
    std::string reste = t.resultats.back().Espact;
    for (std::size_t tiret; (tiret = reste.find('-')) != std::string::npos; reste.erase(0, tiret + 1)) {
      std::string g = reste.substr(0, tiret);
      if (g.rfind("1x", 0) == 0) g.erase(0, 2);
      labels.insert(g);
    }
    ASSERT_FALSE(labels.empty()) << nom;
    // The stirrups' line is the chain with the most ticks; its labels stand over it, under it,
    // or on a row under those, clear of the other chains' values.
    std::size_t vus = 0;
    for (std::int64_t c = 0; c < lisibilite::Nombre_Calques(*Module1::FDessinP); ++c) {
      const std::vector<lisibilite::Chaine> chaines = lisibilite::Chaines(*Module1::FDessinP, c);
      if (chaines.empty()) continue;
      const double yc = std::max_element(chaines.begin(), chaines.end(), [](const auto& a, const auto& b) {
                          return a.traits.size() < b.traits.size();
                        })->y;
      for (const Objet_String* s : lisibilite::Lit_Calque(*Module1::FDessinP, c).textes) {
        const double y = s->LPoints[1].y;
        if (!labels.count(std::string(s->Texte)) || !(y > yc - 15 && y < yc + 36)) continue;
        ++vus;
        EXPECT_GE(double(s->Ep_Trait), 0.8 * 12) << nom << ": \"" << std::string(s->Texte) << "\"";
      }
    }
    EXPECT_GT(vus, 0u) << nom;
    Lisible(*Module1::FDessinP, t, nom);
    rendu::Peint(*Module1::FDessinP, std::string("cadres-trois-rangs-") + (paysage ? "paysage" : "portrait"));
  }
  Module1::FDessinP->MyPSetup->setLandscape(true);
}

TEST_F(RenduPagesTenues, SupportNamesOfOneLongWordDrawTheSheetWhole) {
  for (const std::size_t n : {80u, 120u}) {
    Essai_Noms_Longs(n);
    rendu::Peint(*Module1::FDessinP, "pages-tenues-nom-" + std::to_string(n));
  }
}

TEST_F(RenduPagesTenues, SupportNamesOfUpTo500LettersKeepEveryViewOnBothPages) {
  for (const bool paysage : {false, true})
    for (const auto& [nom, quoi] : {std::pair{Mot(500), "500-mot"}, std::pair{Mots(500), "500-mots"},
                                    std::pair{std::string(500, 'P'), "500-sans-coupure"}}) {
      // The last breaks only inside its one word: no space, hyphen or separator in it.
      const std::string cas = std::string(quoi) + (paysage ? "-paysage" : "-portrait");
      const Tenue t = Essai_Noms_Longs(nom, paysage);
      Lisible(*Module1::FDessinP, t, cas);
      rendu::Peint(*Module1::FDessinP, "pages-tenues-nom-" + cas);
    }
}

namespace {
// Whether s starts or ends at p.
bool Depuis(const lisibilite::Segment& s, Point p) {
  return (std::abs(s.a.x - p.x) < 1e-6 && std::abs(s.a.y - p.y) < 1e-6) ||
         (std::abs(s.b.x - p.x) < 1e-6 && std::abs(s.b.y - p.y) < 1e-6);
}

// The starter bars' spacing lines of a layer: fine level lines with an arrow's head at the left
// end (a stroke from it to 5 right and 3 up).
std::vector<lisibilite::Segment> Lignes_Espacement(const lisibilite::Calque_Lu& l) {
  std::vector<lisibilite::Segment> r;
  for (const lisibilite::Segment& s : l.traits) {
    if (std::abs(s.a.y - s.b.y) > 1e-6 || s.a.x == s.b.x) continue;
    const Point g{std::min(s.a.x, s.b.x), s.a.y};
    if (std::any_of(l.traits.begin(), l.traits.end(),
                    [&](const lisibilite::Segment& t) { return Depuis(t, g) && Depuis(t, {g.x + 5, g.y - 3}); }))
      r.push_back(s);
  }
  return r;
}

// The starter bars' spacing lines of w that run within `ecart` of a dimension line along it, one
// line each, read against the chains of its layer.
std::vector<std::string> Espacements_Sur_Chaines(const WDessin& w, double ecart) {
  using lisibilite::Segment;
  std::vector<std::string> r;
  for (std::int64_t c = 0; c < lisibilite::Nombre_Calques(w); ++c) {
    const lisibilite::Calque_Lu l = lisibilite::Lit_Calque(w, c);
    const std::vector<lisibilite::Chaine> chaines = lisibilite::Chaines(w, c);
    for (const Segment& s : Lignes_Espacement(l)) {
      const Point g{std::min(s.a.x, s.b.x), s.a.y};
      const double d = std::max(s.a.x, s.b.x);
      for (const lisibilite::Chaine& k : chaines)
        if (std::abs(k.y - g.y) < ecart && k.x2 > g.x && k.x1 < d)
          r.push_back("calque " + std::to_string(c) + ": espacement (" + std::to_string(std::lround(g.x)) + ", " +
                      std::to_string(std::lround(g.y)) + ") sur la cote " + std::to_string(std::lround(k.y)));
    }
  }
  return r;
}

// The leaders of w's starter groups' marks that cross a dimension line, one line each: the fine
// lines other than the arrows' heads that end on a spacing line. The whole sheet's check reads a
// leader from its text; this one from where it points, whatever the frame's corner it leaves.
std::vector<std::string> Renvois_D_Espacement_Croises(const WDessin& w) {
  using lisibilite::Segment;
  std::vector<std::string> r;
  for (std::int64_t c = 0; c < lisibilite::Nombre_Calques(w); ++c) {
    const lisibilite::Calque_Lu l = lisibilite::Lit_Calque(w, c);
    const std::vector<lisibilite::Chaine> chaines = lisibilite::Chaines(w, c);
    for (const Segment& e : Lignes_Espacement(l)) {
      const double g = std::min(e.a.x, e.b.x), d = std::max(e.a.x, e.b.x), y = e.a.y;
      for (const Segment& s : l.traits) {
        if (!s.ligne || !lisibilite::Fin(s) || Depuis(s, {g, y}) || Depuis(s, {d, y}) || std::abs(s.a.y - s.b.y) < 1e-6)
          continue;
        const bool sur = std::any_of(&s.a, &s.a + 2, [&](Point p) { return std::abs(p.y - y) < 0.05 && p.x >= g && p.x <= d; });
        if (!sur) continue;
        for (const lisibilite::Chaine& k : chaines)
          if (lisibilite::Croisent(s.a, s.b, {k.x1, k.y}, {k.x2, k.y}))
            r.push_back("calque " + std::to_string(c) + ": renvoi vers l'espacement (" + std::to_string(std::lround(g)) + ", " +
                        std::to_string(std::lround(y)) + ") croise la cote " + std::to_string(std::lround(k.y)));
      }
    }
  }
  return r;
}
}  // namespace

// The five spans' starter bars under long header texts: on the landscape page their spacing
// line stood on the line of a top bar's length, two thirds up the bars, and the mark over it
// across that line. The line now stands clear of the chains, by its arrows' heads and a line's
// clearance, its mark under it.
TEST_F(RenduPagesTenues, StarterBarsSpacingLinesStandOffTheTopBarsChains) {
  std::vector<std::string> sur;
  Essai_Entetes_Longs([&](WDessin& w, const std::string& cas) {
    for (const std::string& d : Espacements_Sur_Chaines(w, 3 + Placement::Ecart_Trait)) sur.push_back(cas + ": " + d);
  });
  EXPECT_EQ(lisibilite::Liste(sur), "");
}

// Starter bars under the top bars' stacked chains: their mark stood over the stack, its leader
// down to the spacing line across the chains. Where the bars rise above the chain in the way, the
// mark now points at the bars' end over it (the five spans and runs 2 and 15 on both pages, run
// 5 in portrait); where they end under it, the line moves to leave the mark room under it (runs 5
// and 9, landscape). Where the gap under the first chain holds a frame and little more, the mark
// stands right over its line's arrows (the five spans on a page with margins, landscape). Where
// no level leaves a frame room under the chain, over the line or under it, and the places beside
// it are taken, the secondary beams' lines are raised a row and the elevation lowered with them
// (run 14, landscape).
TEST_F(RenduPagesTenues, StarterBarsMarksLeadersCrossNoChain) {
  struct Cas {
    const char* name;
    void (*projet)();
    bool marges = false;  // on a page with the program's margins, as it prints
    // The sheet's faults left, each as the checker words it with its page: a top bar's mark over
    // the spacing line there, its row's place under the line, has room neither under the chain
    // nor, the page holding no more height, over a raised one.
    std::set<std::string> connus = {};
  };
  const Cas cas[] = {
      {"five spans", Cinq_Travees},
      {"five spans, with margins", Cinq_Travees, true, {"calque 4: renvoi (449, 340) - (449, 381) croise la ligne de cote 344"}},
      {"crowded run 2", [] { noms_longs::Run_Long(2); }},
      {"crowded run 5", [] { noms_longs::Run_Long(5); }},
      {"crowded run 9", [] { noms_longs::Run_Long(9); }},
      {"crowded run 14", [] { noms_longs::Run_Long(14); }},
      {"crowded run 15", [] { noms_longs::Run_Long(15); }},
  };
  for (const bool paysage : {true, false})
    for (const Cas& c : cas) {
      const std::string nom = std::string(c.name) + (paysage ? "" : ", portrait");
      // The program's own preferences, as a first run reads them.
      const essais::DossierEssai vide;
      ASSERT_TRUE(Fichier::Lit_Preferences((vide / "CorvanePref").string()).ok);
      c.projet();
      // Else the sheet without margins, as the start-up makes it.
      Module1::FDessinP->MyPSetup->setLandscape(paysage);
      Module1::FDessinP->MyPSetup->setMargins(c.marges ? platform::PageSetup{}.margins() : platform::Margins{});
      Module1::FDessinP->Init_Dessin();
      const Tenue t = Dessine_Projet();
      EXPECT_EQ(t.refus, std::vector<std::string>{}) << nom;
      EXPECT_EQ(lisibilite::Liste(Renvois_D_Espacement_Croises(*Module1::FDessinP)), "") << nom;
      std::vector<std::string> defauts;
      for (const std::string& d : lisibilite::Defauts_Renvois(*Module1::FDessinP))
        if (!(paysage && c.connus.count(d))) defauts.push_back(d);
      EXPECT_EQ(lisibilite::Liste(defauts), "") << nom;
    }
  Module1::FDessinP->MyPSetup->setMargins({});
  Module1::FDessinP->MyPSetup->setLandscape(true);
}

TEST_F(RenduPagesTenues, LongHeaderTextsTakeNoViewOffEitherPage) {
  int k = 0;
  Essai_Entetes_Longs([&](WDessin& w, const std::string&) {
    ++k;
    EXPECT_TRUE(rendu::Peint_Pages(w, "pages-tenues-entete-" + std::to_string((k + 1) / 2) + (k % 2 ? "-portrait-" : "-paysage-")));
  });
}

TEST_F(RenduPagesTenues, LongSiteNamesTakeNoViewOffAndKeepToThePage) {
  Essai_Textes_Longs([](WDessin& w, const std::string& nom) {
    for (std::size_t k = 0; k < w.Tab_Layers.size(); ++k) {
      for (std::size_t j = 0; j < w.Tab_Layers.size(); ++j) w.Tab_Layers[j]->Fl_Visible = j == k;
      rendu::Peint(w, "pages-tenues-" + nom + "-" + std::to_string(k + 1));
    }
    for (auto& l : w.Tab_Layers) l->Fl_Visible = true;
  });
}

// The same projects as with the tests' stand-in measurer, measured here by the program's own,
// whose widths and line breaks differ.
TEST_F(RenduPagesTenues, GeneratedProjectsUnderLongHeaderTextsAndNamesAreDrawnOnPortraitAndLandscapePages) {
  for (const auto& [graine, nombre] : {std::pair{20261218u, 300}, std::pair{79u, 59}})
    Projets_Generes(graine, nombre, [&](int i) {
      Essai_Genere_Textes_Longs(i, "seed " + std::to_string(graine) + ", project " + std::to_string(i));
    });
}

// Each project also drawn on the other page and both sheets read for what ties a text to the
// wrong thing: leaders across lines or frames, values nearer another interval or on another
// chain, chains read as one. Crowded ones still hold some, each named below, and no other (24,
// leaders stopping short of their texts counted with the others: 28 before a row of marks was
// laid out as a whole where one of its marks found no free place, 40 before the stirrup labels
// were laid out together): stirrup spacings lifted off a chain whose labels leave no gap
// over any interval of their group on either side at 8 points (the value then stands beside its
// group); bar-start values of an interval a few points wide beside a support's face, which stand
// beside it or against the face; marks' leaders across the top bars' chains; and marks and values
// by a support crowded by the neighbouring span's chains and bars.
TEST_F(RenduPagesTenues, GeneratedProjectsWithinTheDomainAreDrawnOnTheirPages) {
  // Each as the checker words it: a fault not among them fails the test; one mended is struck off.
  const std::set<std::string> connus = {
      R"(seed 20261218, project 7, portrait: calque 0: renvoi (20, 587) - (54, 587) croise la cote verticale 41)",
      R"(seed 20261218, project 41: calque 0: renvoi (132, 421) - (212, 395) croise renvoi (87, 422) - (212, 404))",
      R"(seed 20261218, project 41: calque 0: renvoi (132, 421) - (212, 395) croise la ligne de cote 404)",
      R"(seed 20261218, project 47: calque 0: cote levée "15" (414, 413) plus près de l'intervalle (407, 409) que du sien (402, 407))",
      R"(seed 20261218, project 47, portrait: calque 0: cote levée "15" (292, 598) plus près de l'intervalle (283, 283) que du sien (279, 283))",
      R"(seed 20261218, project 81, portrait: calque 0: cote levée "10" (86, 664) plus près de l'intervalle (83, 100) que du sien (78, 83))",
      R"(seed 20261218, project 103, portrait: calque 2: renvoi (127, 361) - (128, 402) croise la ligne de cote 401)",
      R"(seed 20261218, project 110: calque 0: renvoi (501, 328) - (501, 301) croise renvoi (512, 298) - (478, 345))",
      R"(seed 20261218, project 110: calque 0: renvoi (478, 345) - (512, 345) croise renvoi (538, 306) - (499, 347))",
      R"(seed 20261218, project 110: calque 0: renvoi (478, 345) - (512, 345) croise la cote verticale 499)",
      R"(seed 20261218, project 110, portrait: calque 0: renvoi (362, 734) - (362, 681) croise la ligne de cote 720)",
      R"(seed 20261218, project 110, portrait: calque 0: cote levée "7" (347, 633) plus près de l'intervalle (345, 373) que du sien (343, 345))",
      R"(seed 20261218, project 110, portrait: calque 0: cote levée "10x11" (334, 746) plus près de l'intervalle (345, 346) que du sien (362, 365))",
      R"(seed 20261218, project 118: calque 0: cote levée "14" (154, 420) plus près de l'intervalle (154, 170) que du sien (170, 178))",
      R"(seed 20261218, project 118, portrait: calque 0: cote levée "14" (31, 623) plus près de l'intervalle (30, 47) que du sien (47, 54))",
      R"(seed 20261218, project 185: calque 0: renvoi (358, 295) - (358, 344) croise la ligne de cote 343)",
      R"(seed 20261218, project 194: calque 0: renvoi (631, 239) - (635, 235) croise renvoi (635, 213) - (635, 242))",
      R"(seed 20261218, project 194: calque 0: cote levée "8" (181, 439) plus près de l'intervalle (180, 249) que du sien (176, 180))",
      R"(seed 20261218, project 194, portrait: calque 0: cote levée "8" (58, 632) plus près de l'intervalle (57, 126) que du sien (52, 57))",
      R"(seed 79, project 1: calque 0: renvoi (354, 295) - (354, 354) croise la ligne de cote 343)",
      R"(seed 79, project 1: calque 0: cote levée "3" (425, 451) plus près de l'intervalle (405, 405) que du sien (403, 405))",
      R"(seed 79, project 1, portrait: calque 0: renvoi (235, 512) - (235, 566) croise la ligne de cote 560)",
      R"(seed 79, project 1, portrait: calque 0: cote levée "3" (301, 659) plus près de l'intervalle (281, 282) que du sien (280, 281))",
      R"(seed 79, project 10, portrait: calque 1: cote levée "6" (497, 596) plus près de l'intervalle (494, 502) que du sien (491, 494))",
  };
  std::vector<std::string> defauts;
  lisibilite::Textes_Et_Chaines chaines;
  // Seed 79 up to its project 58, a span beside one whose support got no diameter.
  for (const auto& [graine, nombre] : {std::pair{20261218u, 300}, std::pair{79u, 59}})
    Projets_Generes(graine, nombre, [&](int i) {
      const std::string nom = "seed " + std::to_string(graine) + ", project " + std::to_string(i);
      const bool paysage = i % 3 != 0;
      auto lit = [&](const Tenue& t, bool p) {
        for (const std::string& d : Defauts_Lisibilite(*Module1::FDessinP, t))
          defauts.push_back(nom + (p ? "" : ", portrait") + ": " + d);
        for (const std::string& d : lisibilite::Defauts_Chaines(*Module1::FDessinP))
          defauts.push_back(nom + (p ? "" : ", portrait") + ": " + d);
        lisibilite::Lit_Textes_Et_Chaines(*Module1::FDessinP, nom + (p ? "" : ", portrait") + ": ", chaines);
      };
      lit(Essai_Genere(i, nom), paysage);
      Module1::FDessinP->MyPSetup->setLandscape(!paysage);
      Module1::FDessinP->Init_Dessin();
      lit(Dessine_Projet(), !paysage);
    });
  Module1::FDessinP->MyPSetup->setLandscape(true);
  std::string nouveaux;
  for (const std::string& d : defauts)
    if (!connus.count(d)) nouveaux += d + "\n";
  EXPECT_EQ(nouveaux, "");
  // On both pages no text over another or crossed, at most one pair of chains read as one. A
  // line against a text's ink without crossing it is listed with the rest, not held here.
  std::vector<std::string> sur;
  for (const std::string& d : chaines.textes)
    if (d.find(" contre ") == std::string::npos) sur.push_back(d);
  EXPECT_EQ(lisibilite::Liste(sur), "");
  EXPECT_LE(chaines.confondues.size(), 1u) << lisibilite::Liste(chaines.confondues);
  lisibilite::Montre(chaines, "generated projects");
}

// Seed 6's project 63, a 0.3 m span among long ones: the mark of a starter group, whose leader
// comes down through the row of marks to the group's spacing line, found the row's frames over
// the end of its leader, and its leader ran across mark 6. The row is laid out with that
// leader's way through it kept clear, on either page.
// The same generated projects, both pages: no text or line within a support name's block, no
// two names' blocks read as one. Two sheets still have theirs: project 122 of seed 20261218, its
// two names of "Voile du noyau d'escalier…" side by side under the chain, sharing rows; its
// project 253 in portrait, a name beside the other's rows.
TEST_F(RenduPagesTenues, GeneratedProjectsNamesBlocksReadAlone) {
  const std::set<std::string> restants = {"seed 20261218, project 122", "seed 20261218, project 253, portrait"};
  std::string nouveaux;
  for (const auto& [graine, nombre] : {std::pair{20261218u, 300}, std::pair{79u, 59}})
    Projets_Generes(graine, nombre, [&](int i) {
      const std::string nom = "seed " + std::to_string(graine) + ", project " + std::to_string(i);
      const bool paysage = i % 3 != 0;
      auto lit = [&](bool p) {
        const std::string ici = nom + (p ? "" : ", portrait");
        if (restants.count(ici)) return;
        for (const std::string& d : lisibilite::Defauts_Blocs_Noms(*Module1::FDessinP, Noms_Appuis()))
          nouveaux += ici + ": " + d + "\n";
      };
      Essai_Genere(i, nom);
      lit(paysage);
      Module1::FDessinP->MyPSetup->setLandscape(!paysage);
      Module1::FDessinP->Init_Dessin();
      Dessine_Projet();
      lit(!paysage);
    });
  Module1::FDessinP->MyPSetup->setLandscape(true);
  EXPECT_EQ(nouveaux, "");
}

TEST_F(RenduPagesTenues, AStarterGroupsMarkKeepsItsLeadersWayThroughTheRowOfMarks) {
  Projets_Generes(6, 64, [&](int i) {
    if (i != 63) return;
    for (const bool paysage : {true, false}) {
      const std::string nom = std::string("seed 6, project 63") + (paysage ? "" : ", portrait");
      Module1::FDessinP->MyPSetup->setLandscape(paysage);
      Module1::FDessinP->Init_Dessin();
      const Tenue t = Dessine_Projet();
      EXPECT_EQ(t.refus, std::vector<std::string>{}) << nom;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*Module1::FDessinP)), "") << nom;
    }
  });
  Module1::FDessinP->MyPSetup->setLandscape(true);
}

// The 117-letter site of a project and its job number, on generated projects whose long
// schedules leave the elevation short of its room above the foot's band: the title block gave
// back rows and cut both short ("… avec parkings e…") where the elevation could be drawn into
// that band. Whole now, on both pages, every beam on its page. Only where the elevation would
// run off the sheet do they give way (seed 79's project 19 under the long number, whose beam
// would be taken off the landscape sheet): cut short there, the beam drawn. No beam whose
// design passes is taken off.
TEST_F(RenduPagesTenues, ALongSiteAndItsNumberStandWholeWhereTheElevationCanTakeTheFootsBand) {
  const std::string site =
      "Construction d'un ensemble immobilier de 48 logements collectifs « Le Clos des Tilleuls » avec parkings en "
      "sous-sol";
  const std::string court = "2026-022",
                    long_ = "Marché 2026-0147-B/rév.3 – lot 2 gros œuvre, bâtiment A, plancher haut du R+1, cage "
                            "d'escaliers";
  const struct {
    std::uint32_t graine;
    int projet;
    const std::string& numero;
    bool entiers;  // on both pages
  } cas[] = {{20261218, 12, court, true}, {20261218, 110, court, true}, {20261218, 101, long_, true},
             {20261218, 118, long_, true}, {79, 19, long_, false}};
  for (const auto& c : cas)
    Projets_Generes(c.graine, c.projet + 1, [&](int i) {
      if (i != c.projet) return;
      Module1::Entet->Nomchan = site;
      Module1::Entet->Numchan = c.numero;
      Module1::Entet->Intchan = "Poutres du plancher haut du R+1, façade sud";
      for (const bool paysage : {true, false}) {
        const std::string nom = "seed " + std::to_string(c.graine) + ", project " + std::to_string(i) +
                                (paysage ? "" : ", portrait") + ", number of " + std::to_string(c.numero.size()) + " bytes";
        Module1::FDessinP->MyPSetup->setLandscape(paysage);
        Tout_Sur_La_Page(nom);
        if (!c.entiers) continue;
        const WDessin& w = *Module1::FDessinP;
        for (std::int64_t k = 1; k <= w.Dim_Liste; ++k)
          if (auto* s = dynamic_cast<const Objet_String*>(w.Liste_Objet[std::size_t(k)].get())) {
            EXPECT_EQ(s->Texte.str().find("…"), std::string::npos) << nom << ": " << s->Texte.str();
          }
      }
      Module1::FDessinP->MyPSetup->setLandscape(true);
    });
}
