// The section's dimension values: each beside the interval it gives, clear of every line and
// of the other values, whatever the section's size and scale.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "beamdraw/Cotes_Verticales.h"
#include "beamdraw/Dessin_Poutre.h"
#include "tests/beamdraw/Coupe.h"
#include "tests/beamdraw/Lisibilite.h"

namespace {

struct Cas_Chaine {
  const char* name;
  std::vector<double> traits;
  std::vector<Cotes_Verticales::Valeur> valeurs;
  int sens;
  std::vector<std::size_t> renvois;  // the points of each value's leader, in the chain's order
};

}  // namespace

TEST_F(Coupe, VerticalChainValuesStandBesideTheirIntervalsOrSpreadWithLeaders) {
  const double x = 100;
  const Cas_Chaine cases[] = {
      {"room for each", {0, 50, 100}, {{"12", 0, 50}, {"38", 50, 100}}, -1, {0, 0}},
      {"one too short for its value", {0, 4, 60}, {{"5", 0, 4}, {"56", 4, 60}}, -1, {2, 0}},
      {"three crowded", {0, 3, 6, 9}, {{"51.7", 0, 3}, {"21.7", 3, 6}, {"41.9", 6, 9}}, -1, {3, 3, 3}},
      {"crowded on the right", {0, 3, 6, 40}, {{"23.2", 0, 3}, {"90.1", 3, 6}, {"11", 6, 40}}, 1, {3, 3, 0}},
      {"a crowded pair under a roomy one", {0, 60, 63, 66}, {{"102.5", 0, 60}, {"3", 60, 63}, {"2.5", 63, 66}}, -1,
       {0, 3, 3}},
  };
  for (const Cas_Chaine& c : cases) {
    SCOPED_TRACE(c.name);
    const Cotes_Verticales::Chaine k = Cotes_Verticales::Dispose(x, c.traits, c.valeurs, c.sens);
    ASSERT_EQ(k.valeurs.size(), c.renvois.size());
    EXPECT_EQ(k.y1, c.traits.front() - 5);
    EXPECT_EQ(k.y2, c.traits.back() + 5);
    for (std::size_t i = 0; i < k.valeurs.size(); ++i) {
      const Cotes_Verticales::Valeur_Posee& v = k.valeurs[i];
      const double milieu = (c.valeurs[i].a + c.valeurs[i].b) / 2;
      EXPECT_EQ(v.texte, c.valeurs[i].texte);
      EXPECT_EQ(v.renvoi.size(), c.renvois[i]) << v.texte;
      // Clear of the line and of the ticks, 5 points each side of it.
      if (c.sens < 0) EXPECT_LE(v.boite.x2, x - 7) << v.texte;
      else EXPECT_GE(v.boite.x1, x + 7) << v.texte;
      if (v.renvoi.empty()) {
        EXPECT_NEAR((v.boite.y1 + v.boite.y2) / 2, milieu, 1e-9) << v.texte;
      } else {
        // The leader leaves the value's side a point off and ends a point short of the line in
        // the middle of the value's own interval.
        EXPECT_NEAR(std::abs(v.renvoi.front().x - (c.sens < 0 ? v.boite.x2 : v.boite.x1)), 1, 1e-9) << v.texte;
        EXPECT_NEAR(v.renvoi.back().x, x + c.sens, 1e-9) << v.texte;
        EXPECT_NEAR(v.renvoi.back().y, milieu, 1e-9) << v.texte;
      }
      for (std::size_t j = i + 1; j < k.valeurs.size(); ++j)
        EXPECT_FALSE(v.boite.Touche(k.valeurs[j].boite, -Placement::Marge_Verticale + 1e-9))
            << v.texte << " / " << k.valeurs[j].texte;
    }
  }
}

namespace {

// A section drawn on the beam sheet at scale `ecc`; what a test changes in the record.
struct Cas_Coupe {
  const char* name;
  double b0, ht, ecc;
  void (*prepare)(TPoutre&);
};

}  // namespace

// Sections from the generated projects whose values ran through their lines or over one
// another: a value wider than the old columns, crowded slab levels, a batter or facing brick
// under a slab's chain or the width's, a web drawn narrower than its value.
TEST_F(Coupe, SectionDimensionValuesCrossNoLineAndNoOtherValue) {
  const Cas_Coupe cases[] = {
      {"a metre-deep beam's height beside a slab's levels", 0.3, 1.025, 2,
       [](TPoutre& t) {
         t.Don[5] = 0.109;
         t.Don[9] = 0.241;
       }},
      {"levels crowded on both sides of a shallow drawing", 10, 1.153, 0.4,
       [](TPoutre& t) {
         t.Don[5] = 0.217;
         t.Don[9] = 0.517;
         t.Don[6] = 0.232;
         t.Don[10] = 0.011;
       }},
      {"slabs beside batters and facing bricks", 0.25, 0.6, 3,
       [](TPoutre& t) {
         t.Don[5] = 0.15;
         t.Don[6] = -0.2;
         t.Don[10] = 0.05;
         t.Fruit_g = 0.3;
         t.Fruit_d = 0.2;
         t.Planelles = {20, 50, 5};
       }},
      {"a top narrowed past the other face", 0.175, 0.995, 2,
       [](TPoutre& t) {
         t.Don[5] = 0.226;
         t.Don[9] = 0.67;
         t.Fruit_g = 0.21;
         t.Fruit_d = -1;
       }},
      {"a web narrower than its width value", 0.303, 0.591, 0.7, [](TPoutre&) {}},
      {"a narrow web between batters and bricks", 0.463, 1.132, 0.4,
       [](TPoutre& t) {
         t.Fruit_g = 0.2;
         t.Fruit_d = 0.3;
         t.Planelles = {5, 5, 20};
       }},
  };
  for (const Cas_Coupe& c : cases) {
    SCOPED_TRACE(c.name);
    while (f->Dim_Liste > 0) f->Delete_Objet(f->Dim_Liste);
    t.Init();
    Dimensions(c.b0, c.ht);
    c.prepare(t);
    SubDessin::Ecc = c.ecc;
    Dessine_Coupe(t, *f, true);
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*f)), "");
    // The width, the batters and the bricks each read as their own interval.
    const lisibilite::Lecture_Cotes l = lisibilite::Lit_Cotes(*f, {{f->Actif_Layer, {c.ecc * WDModule1::rex / 100}}});
    EXPECT_EQ(lisibilite::Liste(l.defauts), "");
    // The elevation keeps under all of it.
    double bas = -INFINITY;
    for (std::int64_t i = 1; i <= f->Dim_Liste; ++i)
      for (const Point& p : f->Liste_Objet[std::size_t(i)]->LPoints) bas = std::max(bas, p.y);
    EXPECT_GE(Bas_Coupe(t, {}, c.ecc, 0, 842) + 1e-9, bas);
  }
}

// On a portrait sheet the section stands at the page's left edge: its height and level values,
// which stand left of its origin, take it right as far as they need; on a landscape one they
// have room left of it.
TEST_F(Coupe, APortraitSectionMovesRightForItsValues) {
  const struct {
    const char* name;
    double x, gauche;
    bool deplacee;
  } cases[] = {
      {"landscape, room left of the section", 530, 500, false},
      {"portrait, at the page's edge", 10, 4, true},
  };
  // Level values of five characters ("101.3") push the height's value further left.
  Dimensions(0.3, 1.1775);
  t.Don[5] = 0.1125;
  t.Don[9] = 0.0525;
  t.Planelles[1] = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Cadre_Coupe cadre;
    cadre.x = c.x;
    cadre.gauche = c.gauche;
    const Place_Coupe p = Place_Coupe_Poutre(t, 842, WDModule1::rex, cadre);
    const double e = p.ecc * WDModule1::rex;
    const double debord = c.gauche - Dispose_Cotes_Coupe(t, c.x, 40, e).x1;
    EXPECT_EQ(debord > 0, c.deplacee) << debord;
    EXPECT_NEAR(p.x, c.x + std::max(0.0, debord), 1e-9);
    EXPECT_GE(Dispose_Cotes_Coupe(t, p.x, 40, e).x1, c.gauche - 1e-9);
  }
}
