// The bars of the section: the dot grid, the top bars, the transverse shapes, the lowered
// stirrups, the skin bars with their marks, and the starter bars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beamdraw/SubDessin_Coupe.h"
#include "drawing/model/Objet_Rect.h"
#include "tests/beamdraw/Coupe.h"

namespace {

// A web 0.30 x 0.50 m; after the shift X is the web's left face, at 630.
struct Barres : Coupe {
  static constexpr double X = 630, Y = 40, Lc = 0.3 * E, Hc = 0.5 * E;
  static constexpr double P = X + 0.035 * E;             // the leftmost dot's left edge
  static constexpr double largeur = 0.23 * E - 4;        // from P to the rightmost dot's
  static constexpr double L = X + 0.025 * E, R = X + Lc - 0.025 * E;  // outer shape's legs
  static constexpr double yCouche = Y + Hc - 0.04 * E;   // the lowest layer's dots

  Barres() { Dimensions(0.3, 0.5); }
  void Lits(std::vector<int> n) {
    SubCalcul::Nli = int(n.size());
    for (std::size_t j = 0; j < n.size(); ++j) SubCalcul::AI(int(j), 0) = n[j];
  }
  void Dessine_Barres() {
    SubDessin::X = 530;
    Dessine(CoupeFerraillage);
  }
  // The dots' bottom-left corners with y between y1 and y2 (the sheet keeps a box's corners
  // top-left first), each dot 4 points across and filled.
  std::vector<std::pair<double, double>> Points(double y1 = -1e9, double y2 = 1e9) const {
    std::vector<std::pair<double, double>> r;
    for (auto* o : Objets<Objet_Oval>(debut)) {
      const double x = o->LPoints[0].x, y = o->LPoints[1].y;
      EXPECT_NEAR(o->LPoints[1].x, x + 4, 1e-9);
      EXPECT_NEAR(o->LPoints[0].y, y - 4, 1e-9);
      EXPECT_TRUE(o->Rempli);
      if (y >= y1 && y <= y2) r.push_back({x, y});
    }
    return r;
  }
};

}  // namespace

TEST_F(Barres, LayersFillTheFirstLayersGridFromTheOutsideIn) {
  const struct {
    const char* name;
    std::vector<int> lits;
    std::vector<std::vector<double>> places;  // per layer, in steps of the grid, in order drawn
    int pas;                                   // steps across the grid
  } cases[] = {
      {"4 then 2: the pair exactly above the outer pair", {4, 2}, {{0, 3, 1, 2}, {0, 3}}, 3},
      {"5 then 3: the outer pair and the middle", {5, 3}, {{0, 4, 1, 3, 2}, {0, 4, 2}}, 4},
      {"3 then 0: the empty layer draws nothing", {3, 0, 2}, {{0, 2, 1}, {}, {0, 2}}, 2},
      {"a single bar in the middle of a two-place grid", {1}, {{0.5}}, 1},
      {"no bar", {0}, {{}}, 1},
  };
  for (const auto& c : cases) {
    Lits(c.lits);
    Dessine_Barres();
    const double s = largeur / c.pas;
    for (std::size_t j = 0; j < c.places.size(); ++j) {
      const double y = yCouche - 6 * double(j);
      const auto p = Points(y - 0.001, y + 0.001);
      ASSERT_EQ(p.size(), c.places[j].size()) << c.name << ", layer " << j;
      for (std::size_t k = 0; k < p.size(); ++k)
        EXPECT_NEAR(p[k].first, P + c.places[j][k] * s, 1e-9) << c.name << ", layer " << j;
    }
    EXPECT_TRUE(Tout_Fini()) << c.name;
  }
}

TEST_F(Barres, TopBarsTakeTheFirstPlacesFromTheLeft) {
  const struct {
    const char* name;
    int nb, S1;
    std::vector<double> places;
    int pas;
  } cases[] = {
      {"2 over 4 bars", 4, 2, {0, 1}, 3},
      {"4 over 4 bars", 4, 4, {0, 1, 2, 3}, 3},
      {"2 over a single bar: the two outer places", 1, 2, {0, 1}, 1},
  };
  for (const auto& c : cases) {
    Lits({c.nb});
    SubCalcul::S1 = c.S1;
    Dessine_Barres();
    const double yT = Y + 4 + 0.04 * E;
    const auto p = Points(yT - 0.001, yT + 0.001);
    ASSERT_EQ(p.size(), c.places.size()) << c.name;
    for (std::size_t k = 0; k < p.size(); ++k)
      EXPECT_NEAR(p[k].first, P + c.places[k] * largeur / c.pas, 1e-9) << c.name;
  }
}

TEST_F(Barres, AnInnerShapeStandsAtEveryInnerBar) {
  const struct {
    const char* name;
    int nb, inner;
  } cases[] = {{"3 bars", 3, 1}, {"2 bars", 2, 0}, {"5 bars", 5, 3}, {"1 bar", 1, 0}, {"none", 0, 0}};
  SubCalcul::T[2][2] = 3;  // open stirrups: one rounded rectangle each
  for (const auto& c : cases) {
    Lits({c.nb});
    Dessine_Barres();
    const auto r = Objets<Objet_RRect>(debut);
    ASSERT_EQ(r.size(), std::size_t(1 + c.inner)) << c.name;
    for (int l = 1; l <= c.inner; ++l) {
      const double xa = P - 2 + l * largeur / (c.nb - 1);
      EXPECT_NEAR(r[std::size_t(l)]->LPoints[0].x, xa, 1e-9) << c.name;
      EXPECT_NEAR(r[std::size_t(l)]->LPoints[1].x, xa + 9, 1e-9) << c.name;
    }
    EXPECT_TRUE(Tout_Fini()) << c.name;
  }
  // Pins are lines only: nine for each.
  SubCalcul::T[2][2] = 4;
  Lits({3});
  Dessine_Barres();
  EXPECT_EQ(Objets<Objet_RRect>(debut).size(), 1u);
  EXPECT_EQ(Lignes(debut).size(), 2u + 9u);
  Attendu(Lignes(debut)[2], P - 2 + largeur / 2 + 8, Y + Hc - 0.03 * E - 2, P - 2 + largeur / 2 + 8,
          Y + 0.03 * E + 2);
}

TEST_F(Barres, StirrupsRiseForStartersAndDropUnderASlabMesh) {
  const struct {
    const char* name;
    int attente;
    double gauche, droite;
    bool abaisse;
    double haut, yT;  // m below the top face: the stirrups' top, the top bars' dots' top
    bool repere;
  } cases[] = {
      {"at the cover", 0, 0, 0, false, 0.03, 0.04, false},
      {"lowered: slabs both sides", 0, 0.12, 0.15, true, 0.05, 0.06, true},
      {"not lowered: one slab only", 0, 0.12, 0, true, 0.03, 0.04, false},
      {"not lowered: separate slabs", 0, -0.12, -0.15, true, 0.03, 0.04, false},
      {"standing 300 mm out", 300, 0, 0, false, -0.3, 0.04, false},
      {"standing out whatever the slabs", 300, 0.12, 0.15, true, -0.3, 0.06, true},
  };
  Lits({2});
  SubCalcul::S1 = 2;
  for (const auto& c : cases) {
    t.L_attente_At = c.attente;
    t.Don[5] = c.gauche;
    t.Don[6] = c.droite;
    Module1::Entet->FlAbais = c.abaisse;
    Dessine_Barres();
    const double Y = SubDessin::Y;  // lower when the bars stand out
    const auto r = Objets<Objet_RRect>(debut);
    ASSERT_EQ(r.size(), 1u) << c.name;
    EXPECT_NEAR(r[0]->LPoints[0].x, L, 1e-9) << c.name;
    EXPECT_NEAR(r[0]->LPoints[0].y, Y + c.haut * E, 1e-9) << c.name;
    EXPECT_NEAR(r[0]->LPoints[1].x, R, 1e-9) << c.name;
    EXPECT_NEAR(r[0]->LPoints[1].y, Y + Hc - 0.03 * E, 1e-9) << c.name;
    const double yT = Y + 4 + c.yT * E;
    EXPECT_EQ(Points(yT - 0.001, yT + 0.001).size(), 2u) << c.name;
    const auto texte = Texte("5.0", debut);  // the cover plus 2 cm
    EXPECT_EQ(texte.has_value(), c.repere) << c.name;
    if (texte) {
      // Beside its dimension line, right of it where the top face leaves room, else left of it
      // (the stirrups rising through the top face, or the face's line under the value), never
      // across it, and above the top face.
      EXPECT_TRUE(std::abs(texte->x - (X - 9)) < 1e-9 || (texte->droite < X - 10 && texte->x > X - 60)) << c.name;
      EXPECT_LE(texte->y, Y - 1) << c.name;
      const auto l = Lignes(debut);
      Attendu(l[l.size() - 2], X - 10, Y - 5, X - 10, Y + 5 + 0.045 * E);
      Attendu(l.back(), X - 15, Y + 0.045 * E, X - 5, Y + 0.045 * E);
    }
  }
}

TEST_F(Barres, SkinBarsAtTheThirdsWithTwoMarks) {
  SubCalcul::Nlp = 4;
  SubDessin::nbb = 1;
  Dessine_Barres();
  EXPECT_EQ(SubCalcul::Nlp, 2);
  EXPECT_EQ(SubDessin::nbb, 2);
  const double y1 = Y + 0.04 * E + 0.5 * E / 3, y2 = y1 + 0.5 * E / 3;
  const auto p = Points();
  ASSERT_EQ(p.size(), 4u);
  const std::pair<double, double> attendu[] = {{L + 1, y1}, {R - 4.5, y1}, {L + 1, y2}, {R - 4.5, y2}};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(p[k].first, attendu[k].first, 1e-9) << k;
    EXPECT_NEAR(p[k].second, attendu[k].second, 1e-9) << k;
  }
  const auto l = Lignes(debut);
  // After the closed stirrup (3 objects, 2 of them lines): a tie and two hooks per level.
  Attendu(l[2], L, y1 - 6, R, y1 - 6);
  Attendu(l[3], L, y1, L + 6, y1 + 6);
  Attendu(l[4], R, y1, R - 6, y1 + 6);
  Attendu(l[8], R - 1, y2 - 2, X - 5, y2 - 2);
  Attendu(l[9], L + 6, y2 - 6, L + 6, y2 - 20);
  Attendu(l[10], L + 6, y2 - 20, X - 5, y2 - 20);
  const auto tx = Textes(debut);
  ASSERT_EQ(tx.size(), 2u);
  EXPECT_EQ(tx[0].texte, "1");
  EXPECT_EQ(tx[1].texte, "2");
}

TEST_F(Barres, MarksFromTenAreWiderAndStillEndShortOfTheWeb) {
  SubCalcul::Nlp = 2;
  SubDessin::nbb = 9;
  Dessine_Barres();
  const auto r = Objets<Objet_Rect>(debut);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_DOUBLE_EQ(r[0]->LPoints[0].x, X - 19);
  EXPECT_DOUBLE_EQ(r[0]->LPoints[1].x, X - 5);
  EXPECT_DOUBLE_EQ(r[1]->LPoints[0].x, X - 26);
  EXPECT_DOUBLE_EQ(r[1]->LPoints[1].x, X - 5);
  EXPECT_EQ(SubDessin::nbb, 10);
  EXPECT_EQ(SubCalcul::Nlp, 1);

  // Without skin bars, no mark; the starter bars are drawn all the same.
  SubCalcul::Nlp = 0;
  t.Attentes[0] = {.Diam = 12, .yd = 0.1, .Lb = 0.3, .Lh = 0.2};
  Dessine_Barres();
  EXPECT_TRUE(Objets<Objet_Rect>(debut).empty());
  EXPECT_EQ(SubDessin::nbb, 10);
  const double Y = SubDessin::Y;
  Attendu(Lignes(debut).back(), X + 0.1 * E, Y - 0.2 * E, X + 0.1 * E, Y + 0.3 * E);
}

TEST_F(Barres, StarterBarsStandAcrossTheWidthHookFirst) {
  t.Attentes[0] = {.Diam = 10, .yd = 0.05, .ey = 0.1, .Lb = 0.2, .Lh = 0.3, .Nb_ey = 2};
  Place();
  SubDessin::X = X;
  debut = f->Dim_Liste;
  CoupeFerraillageAttentes(t, *f);
  const auto l = Lignes(debut);
  ASSERT_EQ(l.size(), 6u);
  const double Y = SubDessin::Y, haut = Y - 0.3 * E;
  const double xs[] = {7.09, 21.26, 35.43};
  for (int j = 0; j < 3; ++j) {
    const Trait& crochet = l[std::size_t(2 * j)];
    const Trait& barre = l[std::size_t(2 * j + 1)];
    EXPECT_NEAR(barre.x1 - X, xs[j], 0.005) << j;
    Attendu(crochet, barre.x1, haut, barre.x1 + 0.04 * E, haut + 0.07 * E);
    Attendu(barre, barre.x1, haut, barre.x1, Y + 0.2 * E);
    EXPECT_EQ(barre.ep, 1.25);
  }

  // Groups in their order, an empty group skipped; a bar with nothing above the top face
  // hooks down into the beam.
  t.Attentes[0] = {.Diam = 10, .yd = 0.05, .Lb = 0.2, .Lh = 0};
  t.Attentes[1] = {.Diam = 0, .yd = 0.1, .Lb = 0.2, .Lh = 0.3};
  t.Attentes[2] = {.Diam = 12, .yd = 0.15, .Lb = 0.2, .Lh = 0.3};
  debut = f->Dim_Liste;
  CoupeFerraillageAttentes(t, *f);
  const auto g = Lignes(debut);
  ASSERT_EQ(g.size(), 4u);
  Attendu(g[0], X + 0.05 * E, Y, X + 0.09 * E, Y + 0.07 * E);
  Attendu(g[3], X + 0.15 * E, Y - 0.3 * E, X + 0.15 * E, Y + 0.2 * E);
}

TEST_F(Barres, TransverseShapes) {
  SubDessin::E = E;
  const double x1 = 100, y1 = 50, x2 = 140, y2 = 150, r = 0.08 * E;
  const struct {
    const char* name;
    void (*forme)(WDessin&, double, double, double, double);
    std::size_t lignes;
    double plume_rrect;  // 0: no rounded rectangle
    std::vector<Trait> quelques;  // lines from the first, in order
  } cases[] = {
      {"closed stirrup", SubDessin::Coupe_Cadre, 2, 1.25,
       {{x1 + 8, y1, x1 + 8 + 0.04 * E, y1 + 0.07 * E, 0}, {x1, y1 + 8, x1 + 0.04 * E, y1 + 8 + 0.07 * E, 0}}},
      {"open stirrup", SubDessin::Coupe_Etrier, 2, 1,
       {{x2 - 1, y1 + 6, x2 - 5, y1 + 10, 0}, {x1, y1 + 8, x1 + 4, y1 + 12, 0}}},
      {"pin, 8 points wide whatever x2", SubDessin::Coupe_Epingle, 9, 0,
       {{x1 + 8, y2 - 2, x1 + 8, y1 + 2, 0}, {x1, y1 + 2, x1 + 2, y1, 0}, {x1 + 2, y1, x1 + 6, y1, 0},
        {x1 + 6, y1, x1 + 8, y1 + 2, 0}, {x1, y1 + 2, x1, y1 + 2 + r, 0}, {x1, y2 - 2, x1 + 2, y2, 0},
        {x1 + 2, y2, x1 + 6, y2, 0}, {x1 + 6, y2, x1 + 8, y2 - 2, 0}, {x1, y2 - 2, x1, y2 - 2 - r, 0}}},
      {"U bar", SubDessin::Coupe_Caval, 13, 0,
       {{x1, y1 + 2, x1 + 2, y1, 0}, {x1 + 2, y1, x1 + 6, y1, 0}, {x1 + 6, y1, x1 + 8, y1 + 2, 0},
        {x1 + 8, y1 + 2, x1 + 8, y1 + r, 0}, {x1, y1 + 2, x1, y2 - 2, 0}, {x1, y2 - 2, x1 + 2, y2, 0},
        {x1 + 2, y2, x2 - 2, y2, 0}, {x2 - 2, y2, x2, y2 - 2, 0}, {x2, y2 - 2, x2, y1 + 2, 0},
        {x2 - 8, y1 + 2, x2 - 6, y1, 0}, {x2 - 6, y1, x2 - 2, y1, 0}, {x2 - 2, y1, x2, y1 + 2, 0},
        {x2 - 8, y1 + 2, x2 - 8, y1 + r, 0}}},
  };
  for (const auto& c : cases) {
    debut = f->Dim_Liste;
    c.forme(*f, x1, y1, x2, y2);
    const auto l = Lignes(debut);
    ASSERT_EQ(l.size(), c.lignes) << c.name;
    for (std::size_t i = 0; i < c.quelques.size(); ++i) {
      SCOPED_TRACE(std::string(c.name) + ", line " + std::to_string(i));
      Attendu(l[i], c.quelques[i].x1, c.quelques[i].y1, c.quelques[i].x2, c.quelques[i].y2);
      EXPECT_EQ(l[i].ep, 1.25);
    }
    const auto rr = Objets<Objet_RRect>(debut);
    ASSERT_EQ(rr.size(), c.plume_rrect > 0 ? 1u : 0u) << c.name;
    if (!rr.empty()) {
      EXPECT_EQ(rr[0]->Ep_Trait, c.plume_rrect) << c.name;
      EXPECT_FALSE(rr[0]->Rempli);
      EXPECT_DOUBLE_EQ(rr[0]->LPoints[0].x, x1);
      EXPECT_DOUBLE_EQ(rr[0]->LPoints[1].y, y2);
    }
  }
}
