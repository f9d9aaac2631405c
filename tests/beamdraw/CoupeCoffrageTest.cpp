// The formwork of the section: outline, slabs, planks, wall starters, facing bricks, hatching.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tests/beamdraw/Coupe.h"

namespace {

// Draws the section's formwork with CoupeCoffrage and compares the objects it adds with
// coordinates worked out by hand. Each test fills the record's fields, calls Dessine, which places
// the section and stores the sheet's object count in `debut`, then reads what was added after that
// mark. The sheet is not emptied between two drawings of a test and the record keeps its values,
// so `debut` separates the drawings and a test resets the fields it no longer wants. Lines are
// sorted by pen width and mostly compared by position, so changing the order of drawing breaks
// these tests. y grows downwards.
struct CoupeCoffrage_ : Coupe {
  // The section at 0.20 x 0.50 from X = 530: its corners and faces.
  static constexpr double X = 530, Y = 40, x0 = X + 100, Lc = 0.2 * E, Hc = 0.5 * E, yB = Y + Hc;

  // Exact comparison of pen widths works because 0.75, like 0.25 below, has an exact binary value.
  std::vector<Trait> Contour() const {  // the outline pen's lines
    std::vector<Trait> r;
    for (const auto& l : Lignes(debut))
      if (l.ep == 0.75) r.push_back(l);
    return r;
  }
  std::vector<Trait> Fines() const {  // the thin pen's lines
    std::vector<Trait> r;
    for (const auto& l : Lignes(debut))
      if (l.ep == 0.25) r.push_back(l);
    return r;
  }
  std::vector<std::string> Mots() const {
    std::vector<std::string> r;
    for (const auto& e : Textes(debut)) r.push_back(e.texte);
    return r;
  }
  // Null for no hatching as well as for several, so a non-null result proves there is exactly one.
  const Objet_Texture* Hachure() const {
    const auto h = Objets<Objet_Texture>(debut);
    return h.size() == 1 ? h[0] : nullptr;
  }
};

// Compares a run of consecutive lines starting at index `depuis`. Lines beyond the run are
// accepted, so a test that needs an exact number checks it itself. The pen width in a Trait is not
// compared.
void Attendus(const std::vector<Trait>& l, std::size_t depuis, const std::vector<Trait>& attendu,
              const char* cas) {
  // A failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_GE(l.size(), depuis + attendu.size()) << cas;
  for (std::size_t i = 0; i < attendu.size(); ++i) {
    SCOPED_TRACE(std::string(cas) + ", line " + std::to_string(depuis + i));
    Attendu(l[depuis + i], attendu[i].x1, attendu[i].y1, attendu[i].x2, attendu[i].y2);
  }
}

}  // namespace

TEST_F(CoupeCoffrage_, APlainBeamIsFourLines) {
  Dessine(CoupeCoffrage);
  // Counts objects of every kind, so a stray text or hatching would fail here too.
  ASSERT_EQ(f->Dim_Liste - debut, 4);
  Attendus(Lignes(debut), 0,
           {{x0, Y, x0 + Lc, Y}, {x0 + Lc, Y, x0 + Lc, yB}, {x0, yB, x0 + Lc, yB}, {x0, yB, x0, Y}},
           "plain");
  EXPECT_EQ(Contour().size(), 4u);
}

TEST_F(CoupeCoffrage_, APrecastBeamIsHatchedInsideItsOutlineOnce) {
  t.Fl_Prefa = true;
  Dessine(CoupeCoffrage);
  EXPECT_EQ(Contour().size(), 4u);
  EXPECT_EQ(f->Nb_groupe, 1);  // one hatching
  const Objet_Texture* h = Hachure();
  ASSERT_NE(h, nullptr);
  ASSERT_GE(h->Tabx.size(), 4u);
  for (std::size_t k = 0; k < h->Tabx.size(); ++k) {
    EXPECT_GE(h->Tabx[k], x0 - 0.01);
    EXPECT_LE(h->Tabx[k], x0 + Lc + 0.01);
    EXPECT_GE(h->Taby[k], Y - 0.01);
    EXPECT_LE(h->Taby[k], yB + 0.01);
  }
  EXPECT_EQ(f->NbSelected, 0);
  for (std::int64_t i = 1; i <= f->Dim_Liste; ++i) EXPECT_FALSE(f->Liste_Objet[std::size_t(i)]->Selected);
}

TEST_F(CoupeCoffrage_, AConcreteWallStarterBreaksTheTopFaceABlockWallOneDoesNot) {
  t.E_amorce_beton = 100;
  t.Dg_amorce_beton = 50;
  Dessine(CoupeCoffrage);
  // The starter's thickness and offset are in millimetres: 50 mm from the left face gives a = 630
  // + 7.09 = 637.09, and 100 mm more gives b = 651.26.
  const double a = x0 + 0.05 * E, b = a + 0.1 * E;
  // Seven lines: the top face in two pieces, the starter's two sides, and the web's other three
  // faces.
  ASSERT_EQ(Contour().size(), 7u);
  Attendus(Contour(), 0, {{x0, Y, a, Y}, {a, Y, a, Y - 30}, {b, Y, b, Y - 30}, {b, Y, x0 + Lc, Y}},
           "concrete");

  // The concrete starter must be cleared first, since the record still holds it from the previous
  // drawing.
  t.E_amorce_beton = 0;
  t.E_amorce_parpaings = 100;
  t.Dg_amorce_parpaings = 50;
  Dessine(CoupeCoffrage);
  const auto c = Contour();
  ASSERT_EQ(c.size(), 6u);
  Attendu(c[0], x0, Y, x0 + Lc, Y);
  // After the outline: the starter's hatching, then its two sides.
  Attendus(c, 4, {{a, Y - 30, a, Y}, {b, Y - 30, b, Y}}, "blocks");
  const auto h = Fines();
  ASSERT_FALSE(h.empty());
  for (const auto& l : h) {
    EXPECT_GE(std::min(l.x1, l.x2), a - 0.01);
    EXPECT_LE(std::max(l.x1, l.x2), b + 0.01);
    EXPECT_GE(std::min(l.y1, l.y2), Y - 30.01);
    EXPECT_LE(std::max(l.y1, l.y2), Y + 0.01);
  }
  // The object list counts from 1: debut + 1 to debut + 4 are the outline, so debut + 5 is the
  // first hatching line.
  EXPECT_EQ(dynamic_cast<Objet_Line*>(f->Liste_Objet[std::size_t(debut + 5)].get())->Ep_Trait, 0.25);
}

// A wall may pass an edge of the top face (flush with a facing brick, wider than the web): it is
// drawn where it stands, its underside shown past the edge.
TEST_F(CoupeCoffrage_, AWallPassingAnEdgeShowsItsUndersideThere) {
  // 200 mm of web plus 100 gives a 300 mm wall; starting 50 mm left of the web, it passes each
  // face by 50 mm, or 7.09 points. Rounding comes before the cast because the cast alone would cut
  // 199.99 down to 199.
  t.E_amorce_parpaings = static_cast<int>(std::round(1000 * SubCalcul::B0)) + 100;
  t.Dg_amorce_parpaings = -50;
  Dessine(CoupeCoffrage);
  const double a = x0 - 0.05 * E, b = x0 + Lc + 0.05 * E;
  const auto c = Contour();
  ASSERT_EQ(c.size(), 8u);
  Attendus(c, 4, {{a, Y - 30, a, Y}, {b, Y - 30, b, Y}, {a, Y, x0, Y}, {x0 + Lc, Y, b, Y}}, "blocks");

  t.E_amorce_parpaings = 0;
  t.E_amorce_beton = 200;
  t.Dg_amorce_beton = -50;
  Dessine(CoupeCoffrage);
  // This wall passes the left edge only: 200 mm from -50 ends 150 mm into the web, leaving 50 mm
  // of top face. The first line therefore runs leftwards from x0 to a.
  Attendus(Contour(), 0, {{x0, Y, a, Y}, {a, Y, a, Y - 30}, {a + 0.2 * E, Y, a + 0.2 * E, Y - 30}, {a + 0.2 * E, Y, x0 + Lc, Y}},
           "concrete");
}

TEST_F(CoupeCoffrage_, SlabLevelsAreDimensionedOnTheLeftAndOnTheRightOnlyWhenTheyDiffer) {
  // Values are in centimetres from the top face down: drop, slab, then what remains of the 50 cm.
  // A right slab dropped by 5 gives 5 + 12 + 33 = 50. A negative thickness means a separate slab,
  // dimensioned by its absolute value. In the last case the remaining 0.5 cm gets no value.
  const struct {
    const char* name;
    double gauche, droite, decalage_g, decalage_d;
    std::vector<std::string> textes;
  } cases[] = {
      {"the same slab both sides", 0.12, 0.12, 0, 0, {"12", "38"}},
      {"a deeper right slab", 0.12, 0.15, 0, 0, {"12", "38", "15", "35"}},
      {"a right slab dropped", 0.12, 0.12, 0, 0.05, {"12", "38", "5", "12", "33"}},
      {"a left slab dropped, separate right", 0.12, -0.12, 0.05, 0, {"5", "12", "33", "12", "38"}},
      {"the underside within a centimetre of the bottom", 0.495, 0, 0, 0, {"49.5"}},
  };
  for (const auto& c : cases) {
    t.Don[5] = c.gauche;
    t.Don[6] = c.droite;
    t.Don[9] = c.decalage_g;
    t.Don[10] = c.decalage_d;
    Dessine(CoupeCoffrage);
    EXPECT_EQ(Mots(), c.textes) << c.name;
    for (const auto& e : Textes(debut))
      EXPECT_TRUE(std::abs(e.droite - (X + 63)) < 1e-9 || e.x == X + 137 + Lc) << c.name << ": " << e.texte;
  }
}

TEST_F(CoupeCoffrage_, ASeparateSlabStandsOnePointClear) {
  t.Don[5] = -0.2;
  Dessine(CoupeCoffrage);
  const double Yg = 0.2 * E, Xg = X + 80;
  EXPECT_EQ(SubDessin::Xg, Xg);
  EXPECT_EQ(SubDessin::Xd, X + 100 + Lc);
  EXPECT_EQ(Mots(), (std::vector<std::string>{"20", "30"}));
  const auto c = Contour();
  ASSERT_EQ(c.size(), 7u);
  // Index 0, the top face, is skipped; the slab's three lines follow it, its end at x0 - 1 instead
  // of on the web's face.
  Attendus(c, 1,
           {{x0 - 1, Y, x0 - 1, Y + Yg},
            {Xg, Y, x0 - 1, Y},
            {Xg, Y + Yg, x0 - 1, Y + Yg},
            {x0, Y, x0, yB},  // the beam's face in one piece
            {x0, yB, x0 + Lc, yB},
            {x0 + Lc, yB, x0 + Lc, Y}},
           "separate slab");
  // The left level dimension: its line and ticks at the top, the slab's underside, the bottom.
  Attendus(Fines(), 0,
           {{X + 70, Y - 5, X + 70, yB + 5},
            {X + 65, Y, X + 75, Y},
            {X + 65, Y + Yg, X + 75, Y + Yg},
            {X + 65, yB, X + 75, yB}},
           "levels");
}

TEST_F(CoupeCoffrage_, APrecastBeamStopsUnderTheSlabsCastAgainstIt) {
  const double yG = Y + 0.12 * E, yD = Y + 0.16 * E;
  // With one cast-in slab, the joint stays level with the top face for 80 mm, then slopes over 20
  // mm to the slab's underside. With two depths, the change takes the middle quarter of the width,
  // from 3/8 to 5/8. Separate slabs leave no joint.
  const struct {
    const char* name;
    double gauche, droite;
    std::vector<Trait> joint;
  } cases[] = {
      {"cast-in on the right only", 0, 0.16,
       {{x0, Y, x0 + 0.08 * E, Y, 0}, {x0 + 0.08 * E, Y, x0 + 0.1 * E, yD, 0},
        {x0 + 0.1 * E, yD, x0 + Lc, yD, 0}}},
      {"cast-in on the left only", 0.12, 0,
       {{x0, yG, x0 + Lc - 0.1 * E, yG, 0}, {x0 + Lc - 0.1 * E, yG, x0 + Lc - 0.08 * E, Y, 0},
        {x0 + Lc - 0.08 * E, Y, x0 + Lc, Y, 0}}},
      {"both, at different depths", 0.12, 0.16,
       {{x0, yG, x0 + 3 * Lc / 8, yG, 0}, {x0 + 3 * Lc / 8, yG, x0 + 5 * Lc / 8, yD, 0},
        {x0 + 5 * Lc / 8, yD, x0 + Lc, yD, 0}}},
      {"both, at one depth", 0.12, 0.12, {{x0, yG, x0 + Lc, yG, 0}}},
      {"separate slabs", -0.12, -0.16, {}},
  };
  t.Fl_Prefa = true;
  for (const auto& c : cases) {
    t.Don[5] = c.gauche;
    t.Don[6] = c.droite;
    // Groups add up over the cases on the same sheet, so only the increase is checked.
    const auto hachures = f->Nb_groupe;
    Dessine(CoupeCoffrage);
    EXPECT_EQ(f->Nb_groupe, hachures + 1) << c.name;
    // The joint is drawn after the outline and before the hatch, the thin pen's last lines.
    std::vector<Trait> fines = Fines();
    ASSERT_GE(fines.size(), c.joint.size()) << c.name;
    Attendus(fines, fines.size() - c.joint.size(), c.joint, c.name);
    const Objet_Texture* h = Hachure();
    ASSERT_NE(h, nullptr) << c.name;
    // Nothing is hatched above the joint, nor above the top face where there is none.
    auto haut = [&](double x) {
      // Interpolates the joint's height at x. In the first case, halfway down the slope at x0 +
      // 0.09 E, it gives Y + 0.08 E = 51.34. The test on j.x1 and j.x2 prevents a division by
      // zero.
      for (const auto& j : c.joint)
        if (x >= std::min(j.x1, j.x2) && x <= std::max(j.x1, j.x2) && j.x1 != j.x2)
          return j.y1 + (x - j.x1) / (j.x2 - j.x1) * (j.y2 - j.y1);
      return Y;
    };
    for (std::size_t k = 0; k < h->Tabx.size(); ++k) {
      const double x = h->Tabx[k], y = h->Taby[k];
      EXPECT_GE(x, x0 - 0.01) << c.name;
      EXPECT_LE(x, x0 + Lc + 0.01) << c.name;
      EXPECT_LE(y, yB + 0.01) << c.name;
      // The tolerance is wider than for the faces because the steepest joint falls 8 points per
      // point across: an error of 0.005 in x already moves the limit by 0.04.
      EXPECT_GE(y, haut(x) - 0.05) << c.name << " at x " << x;
    }
    EXPECT_EQ(f->NbSelected, 0) << c.name;
  }
}

TEST_F(CoupeCoffrage_, APlankIsTheBottomOfItsSlab) {
  t.Don[5] = 0.2;
  t.Don[11] = 0.05;
  Dessine(CoupeCoffrage);
  const double yG = Y + 0.2 * E, Pg = 0.05 * E, Xg = X + 80, e = x0 + 2;
  const auto c = Contour();
  // The plank's lines come last in the outline pen, hence the index from the end. Its top is at yG
  // - Pg = 61.26 and it reaches 2 points into the web.
  Attendus(c, c.size() - 3, {{Xg, yG - Pg, e, yG - Pg}, {e, yG - Pg, e, yG}, {e, yG, x0, yG}}, "plank");
  const auto avec = f->Dim_Liste - debut;
  t.Don[11] = 0;
  Dessine(CoupeCoffrage);
  // More than 3 extra objects means something besides the plank's three lines was drawn.
  EXPECT_GT(avec, f->Dim_Liste - debut + 3);  // the plank's hatching too

  // Under a side without a slab, a plank draws nothing.
  t.Don[5] = 0;
  // The slab is now on the right only, while Don[11] gives the left plank; the two object counts
  // must match.
  t.Don[6] = 0.2;
  Dessine(CoupeCoffrage);
  const auto sans = f->Dim_Liste - debut;
  t.Don[11] = 0.05;
  Dessine(CoupeCoffrage);
  EXPECT_EQ(f->Dim_Liste - debut, sans);
}

TEST_F(CoupeCoffrage_, FacingBricksStandAgainstTheBottomCorners) {
  // Thicknesses are in centimetres, in the order left, bottom, right. With {4, 3, 5} the underside
  // widens by 0.04 E on the left and 0.05 E on the right, at yB + 0.03 E = 115.12.
  const struct {
    const char* name;
    std::array<int, 3> planelles;
    Trait dessous;  // the bottom bricks' underside
  } cases[] = {
      {"bottom only", {0, 3, 0}, {x0, yB + 0.03 * E, x0 + Lc, yB + 0.03 * E, 0}},
      {"all three", {4, 3, 5}, {x0 - 0.04 * E, yB + 0.03 * E, x0 + Lc + 0.05 * E, yB + 0.03 * E, 0}},
  };
  for (const auto& c : cases) {
    t.Planelles = c.planelles;
    Dessine(CoupeCoffrage);
    const auto l = Contour();
    // The underside is searched for among all the outline lines, so its place in the drawing order
    // is left free here.
    bool trouve = false;
    for (const auto& e : l)
      trouve = trouve || (std::abs(e.x1 - c.dessous.x1) < 0.01 && std::abs(e.y1 - c.dessous.y1) < 0.01 &&
                          std::abs(e.x2 - c.dessous.x2) < 0.01 && std::abs(e.y2 - c.dessous.y2) < 0.01);
    EXPECT_TRUE(trouve) << c.name;
  }
  // The left bricks from the slab's underside down, beside the bottom corner whatever the batter.
  t.Planelles = {4, 0, 0};
  t.Fruit_g = 0.03;
  t.Don[5] = 0.12;
  Dessine(CoupeCoffrage);
  const auto c = Contour();
  // The outer face runs from the slab's underside, y = 57.01, to yB, and the brick's underside
  // then returns to x0, not to a point moved by the batter.
  Attendus(c, c.size() - 2,
           {{x0 - 0.04 * E, Y + 0.12 * E, x0 - 0.04 * E, yB}, {x0 - 0.04 * E, yB, x0, yB}}, "left");
}
