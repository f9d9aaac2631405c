// Parallel copies of lines, arcs and boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_RRect.h"
#include "drawing/model/Objet_Rect.h"
#include "tests/drawing/editing/Parallele.h"

using Segments = std::vector<std::vector<Point>>;

// Copy number i lies i steps away, at right angles to the line, and the copies of the first side
// are appended before those of the second. For a direction (dx, dy) the first side lies along (dy,
// −dx): a line running towards positive x gets it at y −5, then −10. Reversing the ends swaps the
// sides, and a line of zero length has no direction, so its copies fall on it.
TEST_F(Parallele, LinesMoveSquareToThemselvesEachSideItsWay) {
  const struct {
    const char* name;
    Point a, b;
    std::int64_t nb1;
    double d1;
    std::int64_t nb2;
    double d2;
    Segments copies;
  } cases[] = {
      {"horizontal", {0, 0}, {10, 0}, 2, 5, 1, 5, {{{0, -5}, {10, -5}}, {{0, -10}, {10, -10}}, {{0, 5}, {10, 5}}}},
      {"the same reversed: the sides follow the direction", {10, 0}, {0, 0}, 2, 5, 0, 5,
       {{{10, 5}, {0, 5}}, {{10, 10}, {0, 10}}}},
      {"vertical", {0, 0}, {0, 10}, 1, 5, 1, 5, {{{5, 0}, {5, 10}}, {{-5, 0}, {-5, 10}}}},
      {"vertical reversed", {0, 10}, {0, 0}, 1, 5, 1, 5, {{{-5, 10}, {-5, 0}}, {{5, 10}, {5, 0}}}},
      {"zero length", {3, 3}, {3, 3}, 1, 5, 1, 5, {{{3, 3}, {3, 3}}, {{3, 3}, {3, 3}}}},
      {"a negative step: the other side", {0, 0}, {10, 0}, 1, -5, 0, 0, {{{0, 5}, {10, 5}}}},
      {"no count on either side", {0, 0}, {10, 0}, 0, 5, -1, 5, {}},
  };
  for (const auto& c : cases) {
    f->Add_Line(c.a.x, c.a.y, c.b.x, c.b.y, 1, 7, false, false);
    const std::int64_t k = f->Dim_Liste;
    // The source is selected so that the checks below can tell the two apart: the copies must come
    // out unselected while the source stays selected.
    f->Selectionne_Objet(k, false);
    DoParalleleLine(*f, g, k, c.nb1, c.d1, c.nb2, c.d2);
    const Segments s = Copies(k);
    ASSERT_EQ(s.size(), c.copies.size()) << c.name;
    for (std::size_t i = 0; i < s.size(); ++i) Proches(s[i], c.copies[i], 2e-15, c.name);  // sin(pi) is not 0
    Finies(k);
    EXPECT_TRUE(f->Liste_Objet[std::size_t(k)]->Selected) << c.name;
    EXPECT_EQ(f->Liste_Objet[std::size_t(k)]->LPoints, (std::vector<Point>{c.a, c.b})) << c.name;
    f->Deselect_All();
  }
  // A vertical line's copies keep its y exactly.
  f->Add_Line(0, 0, 0, 10, 1, 7, false, false);
  DoParalleleLine(*f, g, f->Dim_Liste, 1, 5, 0, 0);
  EXPECT_EQ(f->Liste_Objet.back()->LPoints, (std::vector<Point>{{5, 0}, {5, 10}}));
}

// The inner copies have radius 10 − i × d1 and the outer ones 10 + i × d2. With a step of 4 the
// inner radii are 6 and 2, and the third, −2, is dropped; a radius of exactly 0 is kept. Dropped
// inner copies do not prevent the outer ones from following.
TEST_F(Parallele, ArcsShrinkAndGrowAboutTheirCentreAndNoneIsNegative) {
  const struct {
    const char* name;
    std::int64_t nb1;
    double d1;
    std::int64_t nb2;
    double d2;
    std::vector<double> rayons;
  } cases[] = {
      {"inside to 2, the third dropped", 3, 4, 0, 0, {6, 2}},
      {"a radius of 0 is kept", 2, 5, 0, 0, {5, 0}},
      {"outside", 0, 0, 2, 4, {14, 18}},
      {"a negative outside step", 0, 0, 2, -6, {4}},
      {"both sides, three dropped between", 5, 4, 1, 4, {6, 2, 14}},
      {"a negative inside step grows", 1, -3, 0, 0, {13}},
      {"no count", 0, 4, 0, 4, {}},
  };
  for (const auto& c : cases) {
    f->Add_Arc(50, 50, 10, 30, 60, 1, 7, 0, false);
    const std::int64_t k = f->Dim_Liste;
    DoParalleleArc(*f, g, k, c.nb1, c.d1, c.nb2, c.d2);
    ASSERT_EQ(f->Dim_Liste - k, std::int64_t(c.rayons.size())) << c.name;
    // The list holds one entry more than Dim_Liste, for object 0, so a dropped copy must leave
    // neither an empty slot nor a wrong count.
    ASSERT_EQ(f->Liste_Objet.size(), std::size_t(f->Dim_Liste + 1)) << c.name;
    for (std::size_t i = 0; i < c.rayons.size(); ++i) {
      const auto& p = f->Liste_Objet[std::size_t(k) + 1 + i]->LPoints;
      // An arc keeps its centre in point 0 and its radius in the x of point 1; the two angles
      // passed to Add_Arc sit in the y of point 1 and the x of point 2, and must not change.
      EXPECT_EQ(p[1].x, c.rayons[i]) << c.name;
      EXPECT_EQ(p[0], (Point{50, 50})) << c.name;
      EXPECT_EQ(p[1].y, 30) << c.name;
      EXPECT_EQ(p[2].x, 60) << c.name;
      EXPECT_NE(dynamic_cast<Objet_Arc*>(f->Liste_Objet[std::size_t(k) + 1 + i].get()), nullptr);
    }
    Finies(k);
  }
}

// Each side moves by the step, so a box of 100 by 60 inset by 10 becomes 80 by 40. The third inset
// is 40 by 0 and is kept as a flat box; the fourth would have its top at 40 and its bottom at 20,
// so it is dropped.
TEST_F(Parallele, BoxesInsetAndOutsetAboutTheirCentre) {
  using Coins = std::vector<std::vector<Point>>;
  const struct {
    const char* name;
    std::int64_t nb1;
    double d1;
    std::int64_t nb2;
    double d2;
    Coins copies;
  } cases[] = {
      {"80 x 40, 60 x 20, 40 x 0, then 110 x 70", 3, 10, 1, 5,
       {{{10, 10}, {90, 50}}, {{20, 20}, {80, 40}}, {{30, 30}, {70, 30}}, {{-5, -5}, {105, 65}}}},
      {"a fourth inset would turn inside out: dropped", 4, 10, 0, 0,
       {{{10, 10}, {90, 50}}, {{20, 20}, {80, 40}}, {{30, 30}, {70, 30}}}},
      {"a negative inside step grows", 1, -10, 0, 0, {{{-10, -10}, {110, 70}}}},
      {"a negative outside step shrinks", 0, 0, 1, -10, {{{10, 10}, {90, 50}}}},
      {"a step of 0 copies the box", 1, 0, 0, 0, {{{0, 0}, {100, 60}}}},
  };
  for (const auto& c : cases) {
    // The three shapes share the box rule; a rounded rectangle keeps its corner diameters.
    f->Add_Rect(0, 0, 100, 60, 1, 7, 0, false);
    const std::int64_t rect = f->Dim_Liste;
    DoParalleleRect(*f, g, rect, c.nb1, c.d1, c.nb2, c.d2);
    // Compared before the next shape is added, because Copies reads up to the end of the list.
    EXPECT_EQ(Copies(rect), c.copies) << c.name;
    Finies(rect);
    f->Add_Oval(0, 0, 100, 60, 1, 7, 0, false);
    const std::int64_t oval = f->Dim_Liste;
    DoParalleleOval(*f, g, oval, c.nb1, c.d1, c.nb2, c.d2);
    EXPECT_EQ(Copies(oval), c.copies) << c.name;
    f->Add_RRect(0, 0, 100, 60, 20, 20, 1, 7, 0, false);
    const std::int64_t rrect = f->Dim_Liste;
    DoParalleleRRect(*f, g, rrect, c.nb1, c.d1, c.nb2, c.d2);
    EXPECT_EQ(Copies(rrect), c.copies) << c.name;
    for (std::int64_t i = rrect + 1; i <= f->Dim_Liste; ++i) {
      auto* r = dynamic_cast<Objet_RRect*>(f->Liste_Objet[std::size_t(i)].get());
      ASSERT_NE(r, nullptr);
      // The corner diameters stay at 20 instead of growing or shrinking with the box.
      EXPECT_EQ(r->Diam1, 20);
      EXPECT_EQ(r->Diam2, 20);
    }
  }
}

TEST_F(Parallele, ABoxGivenCornersReversedOrFlatGetsTheSameCopies) {
  f->Add_Rect(0, 0, 100, 60, 1, 7, 0, false);
  // Written straight into the points, bypassing the ordering a normal creation gives. The copies
  // must still come out with the smaller corner first, and an inset must shrink the box rather
  // than enlarge it.
  f->Liste_Objet.back()->LPoints = {{100, 60}, {0, 0}};  // as a drag may leave it, unordered
  const std::int64_t k = f->Dim_Liste;
  DoParalleleRect(*f, g, k, 1, 10, 1, 5);
  EXPECT_EQ(Copies(k), (std::vector<std::vector<Point>>{{{10, 10}, {90, 50}}, {{-5, -5}, {105, 65}}}));

  // A box of no width: inset it is no box, outset it is 2t wide.
  f->Add_Oval(50, 0, 50, 60, 1, 7, 0, false);
  const std::int64_t plat = f->Dim_Liste;
  // The inset would be 0 − 2 × 5 = −10 wide and is dropped, while the outset runs from 45 to 55
  // and from −5 to 65.
  DoParalleleOval(*f, g, plat, 1, 5, 1, 5);
  EXPECT_EQ(Copies(plat), (std::vector<std::vector<Point>>{{{45, -5}, {55, 65}}}));
}
