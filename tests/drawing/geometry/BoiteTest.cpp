// The sheet's box and the segments it meets: each routine by a table of named rows, its
// degenerate cases among them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "drawing/geometry/Boite.h"

using Geometrie::Boite;
using Geometrie::Troncon;

namespace Geometrie {
// So that a failing row shows the boxes and pieces it compared.
void PrintTo(const Boite& b, std::ostream* o) {
  *o << "{" << b.x1 << ", " << b.y1 << ", " << b.x2 << ", " << b.y2 << "}";
}
// gtest finds these printers through the namespace of their argument, so they must stay in the one
// that holds the types.
void PrintTo(const Troncon& t, std::ostream* o) {
  *o << "(" << t.a.x << ", " << t.a.y << ")-(" << t.b.x << ", " << t.b.y << ")";
}
}  // namespace Geometrie

namespace {

// Just past and just short of v.
double Apres(double v) { return std::nextafter(v, INFINITY); }
double Avant(double v) { return std::nextafter(v, -INFINITY); }

// The box shared by the tables below: 20 wide and 10 high. y grows downwards, so its top side is y
// = 10.
const Boite B{10, 10, 30, 20};

// Coupe asks for a stretch through the open inside: running along a side, ending on it or brushing
// a corner does not count. One ulp decides, as the rows just above and just below the top side
// show.
TEST(Boite, SegmentThroughTheInsideOnly) {
  const struct {
    const char* name;
    Boite b;
    Point a, c;
    // A positive margin draws each side in, a negative one pushes it out. At 0.5 the top side lies
    // at 10.5 and a line on 10.4 misses it; at 5 the height of 10 is used up and nothing can be
    // cut.
    double marge;
    bool coupe;
  } rows[] = {
      {"across", B, {0, 15}, {40, 15}, 0, true},
      {"diagonal into a corner's region", B, {5, 5}, {15, 15}, 0, true},
      {"ends inside", B, {20, 0}, {20, 12}, 0, true},
      {"starts inside, leaves", B, {20, 15}, {50, 15}, 0, true},
      {"wholly inside", B, {12, 12}, {28, 18}, 0, true},
      {"along the top side", B, {0, 10}, {40, 10}, 0, false},
      {"along the left side, overlapping it", B, {10, 0}, {10, 15}, 0, false},
      {"top side one ulp off axis, dipping in", B, {0, 10}, {40, Apres(10)}, 0, true},
      {"top side one ulp off axis, staying above", B, {0, 10}, {40, Avant(10)}, 0, false},
      {"ends at the left side", B, {0, 15}, {10, 15}, 0, false},
      {"through the top-left corner only", B, {0, 20}, {20, 0}, 0, false},
      {"through two opposite corners", B, {10, 10}, {30, 20}, 0, true},
      {"passes above", B, {0, 5}, {40, 9}, 0, false},
      {"a point inside", B, {20, 15}, {20, 15}, 0, true},
      {"a point on a side", B, {20, 10}, {20, 10}, 0, false},
      {"a point at a corner", B, {10, 10}, {10, 10}, 0, false},
      {"a point outside", B, {50, 15}, {50, 15}, 0, false},
      {"0.4 inside the top", B, {0, 10.4}, {40, 10.4}, 0, true},
      {"0.4 inside the top, box shrunk by 0.5", B, {0, 10.4}, {40, 10.4}, 0.5, false},
      {"0.4 above the top, box grown by 0.5", B, {0, 9.6}, {40, 9.6}, -0.5, true},
      {"box shrunk to nothing", B, {0, 15}, {40, 15}, 5, false},
      {"empty box (no height)", {10, 15, 30, 15}, {20, 0}, {20, 40}, 0, false},
      {"empty box (a point)", {20, 15, 20, 15}, {0, 0}, {40, 30}, 0, false},
      {"inverted box", {30, 20, 10, 10}, {0, 15}, {40, 15}, 0, false},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(r.b.Coupe(r.a, r.c, r.marge), r.coupe) << r.name;
    // The answer must not depend on the direction of the segment, so each row is run both ways.
    EXPECT_EQ(r.b.Coupe(r.c, r.a, r.marge), r.coupe) << r.name << ", ends swapped";
  }
}

// The overlap must be greater than the margin on both axes. The box starting at (29, 19) shares 1
// by 1 with B, which passes a margin of 0 but not of 1.
TEST(Boite, BoxesTouchWhenTheyShareMoreThanTheMargin) {
  const struct {
    const char* name;
    Boite a, b;
    // A negative margin accepts a gap smaller than its size: at -1, a gap of 0.5 still touches and
    // one of 1.5 does not. It also lets in a box of no width, whose overlap of 0 exceeds -1.
    double marge;
    bool touche;
  } rows[] = {
      {"overlapping by a point", B, {29, 19, 40, 30}, 0, true},
      {"overlapping by a point, margin 1", B, {29, 19, 40, 30}, 1, false},
      {"side by side", B, {30, 10, 40, 20}, 0, false},
      {"corner to corner", B, {30, 20, 40, 30}, 0, false},
      {"the same box", B, B, 0, true},
      {"one inside the other", B, {15, 12, 20, 18}, 0, true},
      {"a gap of 0.5, margin -1", B, {30.5, 10, 40, 20}, -1, true},
      {"a gap of 1.5, margin -1", B, {31.5, 10, 40, 20}, -1, false},
      {"side by side, margin -1", B, {30, 10, 40, 20}, -1, true},
      {"an empty box within", B, {20, 12, 20, 18}, 0, false},
      {"an empty box within, margin -1", B, {20, 12, 20, 18}, -1, true},
      {"an inverted box over it", B, {25, 18, 15, 12}, 0, false},
      {"apart on one axis only", B, {15, 25, 20, 30}, 0, false},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(r.a.Touche(r.b, r.marge), r.touche) << r.name;
    EXPECT_EQ(r.b.Touche(r.a, r.marge), r.touche) << r.name << ", boxes swapped";
  }
}

// Sides and corners belong to the box here, unlike in Coupe, so a box reduced to a point still
// contains that point. An inverted box would need an x both at least 30 and at most 10. A NaN
// fails any ordered comparison and so lies outside.
TEST(Boite, ContainsItsEdgesAndAnInvertedBoxNothing) {
  const struct {
    const char* name;
    Boite b;
    Point p;
    bool dedans;
  } rows[] = {
      {"inside", B, {20, 15}, true},
      {"a corner", B, {30, 20}, true},
      {"on a side", B, {10, 15}, true},
      {"an ulp past a side", B, {Avant(10), 15}, false},
      {"a point box, its point", {5, 5, 5, 5}, {5, 5}, true},
      {"inverted box", {30, 20, 10, 10}, {20, 15}, false},
      {"a NaN point", B, {NAN, 15}, false},
  };
  for (const auto& r : rows) EXPECT_EQ(r.b.Contient(r.p), r.dedans) << r.name;
}

// The union takes the smaller x1 and y1 and the larger x2 and y2, without putting an inverted box
// in order first: B with {5, 25, 0, 0} gives {5, 10, 30, 20}. The empty box changes nothing on
// either side, so a running union can start from it without a special case for the first box.
TEST(Boite, UnionTakesEachCoordinateAndStartsFromTheEmptyBox) {
  const Boite vide = Geometrie::Boite_Vide;
  const struct {
    const char* name;
    Boite a, b, u;
  } rows[] = {
      {"apart", B, {40, 0, 50, 5}, {10, 0, 50, 20}},
      {"one inside the other", B, {15, 12, 20, 18}, B},
      {"the empty box first", vide, B, B},
      {"the empty box second", B, vide, B},
      {"two empty boxes", vide, vide, vide},
      {"a point box (coincident corners)", B, {0, 25, 0, 25}, {0, 10, 30, 25}},
      {"an inverted box counts by its coordinates", B, {5, 25, 0, 0}, {5, 10, 30, 20}},
  };
  for (const auto& r : rows) EXPECT_EQ(Geometrie::Union(r.a, r.b), r.u) << r.name;
  // Even a huge negative margin must not make the empty box touch itself, or an empty union would
  // seem to meet something.
  EXPECT_FALSE(vide.Touche(vide, -1e300));
  EXPECT_FALSE(vide.Coupe({0, 0}, {1, 1}));
  // A NaN in the second box is passed over, one in the first kept: the grid of the placer
  // unites only finite boxes.
  const Boite n = Geometrie::Union(B, {NAN, 0, 40, NAN});
  // The two sound coordinates of the second box still count: y1 drops to 0 and x2 rises to 40,
  // while x1 and y2 stay B's. The order of the arguments therefore matters when a NaN may occur.
  EXPECT_EQ(n.x1, 10);
  EXPECT_EQ(n.y1, 0);
  EXPECT_EQ(n.x2, 40);
  EXPECT_EQ(n.y2, 20);
  EXPECT_TRUE(std::isnan(Geometrie::Union({NAN, 0, 0, 0}, B).x1));
}

TEST(Boite, SegmentBoxAndGrowth) {
  const struct {
    const char* name;
    Point a, b;
    Boite boite;
  } rows[] = {
      {"down and right", {1, 2}, {5, 8}, {1, 2, 5, 8}},
      {"up and left", {5, 8}, {1, 2}, {1, 2, 5, 8}},
      {"zero length", {3, 4}, {3, 4}, {3, 4, 3, 4}},
      {"level", {3, 4}, {-1, 4}, {-1, 4, 3, 4}},
  };
  for (const auto& r : rows) EXPECT_EQ(Geometrie::Boite_Segment(r.a, r.b), r.boite) << r.name;
  // One bad coordinate spoils all four sides, including those the sound end could have given.
  // Finie then rejects the box as a whole, and no half-valid box passes for a real one.
  for (const Point& fou : {Point{INFINITY, 0}, Point{0, NAN}}) {
    const Boite b = Geometrie::Boite_Segment({1, 1}, fou);
    EXPECT_TRUE(std::isnan(b.x1) && std::isnan(b.y1) && std::isnan(b.x2) && std::isnan(b.y2));
    EXPECT_FALSE(b.Finie());
  }
  EXPECT_TRUE(B.Finie());
  // The first amount applies to x and the second to y, on both sides: 10 - 4 and 30 + 4, 10 - 1
  // and 20 + 1.
  EXPECT_EQ(Geometrie::Elargie(B, 4, 1), (Boite{6, 9, 34, 21}));
  // Taking 10 off each side uses up the width of 20 exactly, leaving both x at 20.
  EXPECT_EQ(Geometrie::Elargie(B, -10, 0), (Boite{20, 10, 20, 20}));
  EXPECT_EQ(B.Largeur(), 20);
  EXPECT_EQ(B.Hauteur(), 10);
}

// A crossing counts when it lies strictly within both segments. Shared ends, T joints, overlaps on
// one line and zero-length segments are all refused. The last two rows bracket the tolerance: an
// end 1e-3 past the other segment crosses it, an end 1e-8 past does not.
TEST(Boite, SegmentsCrossOnlyInsideBoth) {
  const struct {
    const char* name;
    Point a, b, c, d;
    bool croisent;
  } rows[] = {
      {"an X", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
      {"a cross, level and upright", {0, 5}, {10, 5}, {5, 0}, {5, 10}, true},
      {"one ends on the other (a T)", {0, 5}, {10, 5}, {5, 5}, {5, 10}, false},
      {"sharing an end", {0, 0}, {10, 0}, {10, 0}, {10, 10}, false},
      {"coincident points", {3, 3}, {3, 3}, {3, 3}, {3, 3}, false},
      {"a zero-length segment on the other", {0, 0}, {10, 10}, {5, 5}, {5, 5}, false},
      {"a zero-length segment off the other", {0, 0}, {10, 10}, {5, 0}, {5, 0}, false},
      {"collinear, overlapping", {0, 0}, {10, 0}, {5, 0}, {15, 0}, false},
      {"collinear, one inside the other", {0, 0}, {10, 10}, {2, 2}, {8, 8}, false},
      {"collinear, apart", {0, 0}, {10, 0}, {20, 0}, {30, 0}, false},
      {"parallel", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false},
      {"the lines cross beyond one segment", {0, 0}, {10, 0}, {20, -5}, {20, 5}, false},
      {"through the other's end", {0, -5}, {0, 5}, {0, 0}, {10, 0}, false},
      {"an end a hair across", {0, 0}, {10, 0}, {5, -1}, {5, 1e-3}, true},
      {"an end within the tolerance across", {0, 0}, {10, 0}, {5, -1}, {5, 1e-8}, false},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(Geometrie::Se_Croisent(r.a, r.b, r.c, r.d), r.croisent) << r.name;
    // Swapping the segments, or the ends of both, must give the same answer, the near-tolerance
    // rows included.
    EXPECT_EQ(Geometrie::Se_Croisent(r.c, r.d, r.a, r.b), r.croisent) << r.name << ", segments swapped";
    EXPECT_EQ(Geometrie::Se_Croisent(r.b, r.a, r.d, r.c), r.croisent) << r.name << ", ends swapped";
  }
}

// Hors_Des_Boites returns what is left of the segment, in order from p to q. Boxes count as closed
// here, so a run along a side is removed, whereas Coupe ignores it. Meeting a corner at a single
// point takes nothing away and does not split the segment.
TEST(Boite, SegmentLessTheBoxesItCrosses) {
  // One ulp above B's top side: the segment ending there touches no more than the side's line at
  // its start, outside the box, and stays whole.
  const double bas = Avant(10);
  const struct {
    const char* name;
    Point p, q;
    // Overlapping boxes act as one obstacle: 10 to 30 and 20 to 40 remove 10 to 40 and leave no
    // sliver between them. Empty, inverted and non-finite boxes remove nothing.
    std::vector<Boite> boites;
    std::vector<Troncon> restes;
  } rows[] = {
      {"no box", {0, 15}, {40, 15}, {}, {{{0, 15}, {40, 15}}}},
      {"through the middle of one", {0, 15}, {40, 15}, {B}, {{{0, 15}, {10, 15}}, {{30, 15}, {40, 15}}}},
      {"into one from its start", {20, 15}, {40, 15}, {B}, {{{30, 15}, {40, 15}}}},
      {"wholly inside", {12, 12}, {28, 18}, {B}, {}},
      {"along the top side (closed box)", {0, 10}, {40, 10}, {B}, {{{0, 10}, {10, 10}}, {{30, 10}, {40, 10}}}},
      {"top side one ulp off axis, above it", {0, 10}, {40, bas}, {B}, {{{0, 10}, {40, bas}}}},
      {"through a corner only", {0, 20}, {20, 0}, {B}, {{{0, 20}, {20, 0}}}},
      {"diagonal through two sides", {0, 0}, {40, 40}, {B}, {{{0, 0}, {10, 10}}, {{20, 20}, {40, 40}}}},
      {"two overlapping boxes", {0, 15}, {80, 15}, {B, {20, 0, 40, 30}},
       {{{0, 15}, {10, 15}}, {{40, 15}, {80, 15}}}},
      {"two boxes apart", {0, 15}, {80, 15}, {B, {50, 0, 60, 30}},
       {{{0, 15}, {10, 15}}, {{30, 15}, {50, 15}}, {{60, 15}, {80, 15}}}},
      {"a zero-length segment outside", {5, 5}, {5, 5}, {B}, {{{5, 5}, {5, 5}}}},
      {"a zero-length segment inside", {20, 15}, {20, 15}, {B}, {}},
      {"an empty box (no width) on its way", {0, 15}, {40, 15}, {{20, 10, 20, 20}}, {{{0, 15}, {40, 15}}}},
      {"an inverted box", {0, 15}, {40, 15}, {{30, 20, 10, 10}}, {{{0, 15}, {40, 15}}}},
      {"a box that is not finite", {0, 15}, {40, 15}, {{NAN, 10, 30, 20}}, {{{0, 15}, {40, 15}}}},
  };
  // The comparison has no tolerance, so cut points must fall exactly on the sides: the diagonal
  // from (0, 0) enters B at (10, 10) and leaves it at (20, 20).
  for (const auto& r : rows) EXPECT_EQ(Geometrie::Hors_Des_Boites(r.p, r.q, r.boites), r.restes) << r.name;
}

}  // namespace
