/*
 * Cuts straight segments against a rectangle, an ellipse and a polygon outline, and compares the
 * pieces kept with results worked by hand. The three cutters share one result form, a list of
 * pieces with ends a and b, so one helper compares them all, while the order of pieces and ends
 * differs from cutter to cutter and is part of what is checked. Outline cuts also depend on an
 * equation table built from the same points, on a containment callback, and on where along a piece
 * that callback is asked. The last test covers the tile counts for filling an area with cells,
 * including sizes for which no count is given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/geometry/Geometrie_Polygone.h"
#include "drawing/geometry/Texture_Decoupe.h"

using Texture::Piece;
using Texture::Pt;

namespace {

struct Cas {
  const char* name;
  Pt p1, p2;
  std::vector<Piece> attendu;
};

// Compares by position, so the right pieces in another order, or one piece with its ends swapped,
// count as a failure.
void ExpectPieces(const std::vector<Piece>& got, const std::vector<Piece>& want, const char* name,
                  double prec = 1e-9) {
  // Guards the indexing of got below. A fatal assertion leaves only this helper, so the caller's
  // loop still goes on to its next row.
  ASSERT_EQ(got.size(), want.size()) << name;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].a.x, want[i].a.x, prec) << name << ", piece " << i;
    EXPECT_NEAR(got[i].a.y, want[i].a.y, prec) << name << ", piece " << i;
    EXPECT_NEAR(got[i].b.x, want[i].b.x, prec) << name << ", piece " << i;
    EXPECT_NEAR(got[i].b.y, want[i].b.y, prec) << name << ", piece " << i;
  }
}

}  // namespace

// An end inside keeps its place in the piece, but a segment crossing right through comes out the
// same from either direction: (15, 5)-(-5, 5) and its reverse both give (0, 5)-(10, 5). Touching a
// corner gives a piece of no length, not an empty list.
TEST(TextureDecoupe, RectangleKeepsTheWorkedPieces) {
  const Cas cas[] = {
      {"inside", {2, 2}, {8, 3}, {{{2, 2}, {8, 3}}}},
      {"along an edge, ends on it", {0, 0}, {10, 0}, {{{0, 0}, {10, 0}}}},
      {"first end inside", {5, 5}, {15, 5}, {{{5, 5}, {10, 5}}}},
      {"second end inside: crossing first", {15, 5}, {5, 5}, {{{10, 5}, {5, 5}}}},
      {"through", {-5, 5}, {15, 5}, {{{0, 5}, {10, 5}}}},
      {"through, reversed: the search order", {15, 5}, {-5, 5}, {{{0, 5}, {10, 5}}}},
      {"vertical through", {5, 15}, {5, -5}, {{{5, 0}, {5, 10}}}},
      {"vertical beside", {12, -5}, {12, 15}, {}},
      {"line cuts it beyond the segment", {12, 5}, {20, 5}, {}},
      {"line misses", {-5, 12}, {15, 14}, {}},
      {"touches a corner only", {5, -5}, {15, 5}, {{{10, 0}, {10, 0}}}},
      {"along the top edge, half in", {-5, 10}, {5, 10}, {{{0, 10}, {5, 10}}}},
      {"vertical along an edge", {0, -5}, {0, 15}, {{{0, 0}, {0, 10}}}},
      {"starts on the left edge", {0, 5}, {15, 5}, {{{0, 5}, {10, 5}}}},
      {"a point inside", {3, 3}, {3, 3}, {{{3, 3}, {3, 3}}}},
      {"a point outside", {13, 3}, {13, 3}, {}},
  };
  for (const Cas& c : cas) {
    // A new line for each row, so that nothing a call may leave in it reaches the next one.
    Hachure::Ligne l;
    ExpectPieces(Texture::Decoupe_Rect(c.p1, c.p2, {0, 0, 10, 10}, {0, 0}, {10, 10}, 3, l), c.attendu, c.name);
  }
}

// Unlike the rectangle, a horizontal chord right through lists its larger x first, and an inside
// end comes first even when it is the segment's second end. The tangents differ too: the
// horizontal one keeps nothing, the vertical one a piece of no length.
TEST(TextureDecoupe, OvalKeepsTheWorkedPiecesAndAnEndOnTheOutlineKeepsTheChord) {
  const Cas cas[] = {
      {"inside", {8, 4}, {12, 6}, {{{8, 4}, {12, 6}}}},
      {"from the centre out", {10, 5}, {30, 5}, {{{10, 5}, {20, 5}}}},
      {"in to the centre: the inside end first", {30, 5}, {10, 5}, {{{10, 5}, {20, 5}}}},
      {"through: larger x first", {-5, 5}, {25, 5}, {{{20, 5}, {0, 5}}}},
      {"through, reversed", {25, 5}, {-5, 5}, {{{20, 5}, {0, 5}}}},
      {"vertical through", {10, -5}, {10, 15}, {{{10, 0}, {10, 10}}}},
      {"tangent", {-5, 0}, {25, 0}, {}},
      {"vertical tangent", {0, -5}, {0, 15}, {{{0, 5}, {0, 5}}}},
      {"beyond the segment", {25, 5}, {40, 5}, {}},
      {"a point in the box's corner", {1, 1}, {1, 1}, {}},
      {"a point at the centre", {10, 5}, {10, 5}, {{{10, 5}, {10, 5}}}},
      // An end on the ellipse is inside and a crossing too: the chord is kept, not a point.
      {"starts on the left of the outline", {0, 5}, {30, 5}, {{{0, 5}, {20, 5}}}},
      {"starts on the right of the outline", {20, 5}, {-10, 5}, {{{20, 5}, {0, 5}}}},
  };
  for (const Cas& c : cas) {
    Hachure::Ligne l;
    ExpectPieces(Texture::Decoupe_Ovale(c.p1, c.p2, {0, 0, 20, 10}, 3, l), c.attendu, c.name);
  }
  // A horizontal line keeps its own y, so its crossings lie on a segment of no height.
  Hachure::Ligne l;
  // The centre is (10, 2.1) with half-axes 10 and 2.1, so at y = 0.9 the crossings are 10 ± 10·√(1
  // − (1.2/2.1)²), about 18.2065 and 1.7935. The expected values are rounded to three decimals,
  // hence the wider tolerance.
  ExpectPieces(Texture::Decoupe_Ovale({-5, 0.9}, {25, 0.9}, {0, 0, 20, 4.2}, 3, l),
               {{{18.207, 0.9}, {1.793, 0.9}}}, "flat oval", 1e-3);
}

TEST(TextureDecoupe, OutlinePiecesFollowTheSegmentFromItsFirstEnd) {
  const std::vector<Point> ferme = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  const std::vector<Point> ouvert = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // A U shape whose notch spans x from 10 to 20 above y = 5. At y = 8 the sides cross at 0, 10, 20
  // and 30, and the stretch from 10 to 20 is dropped as outside.
  const std::vector<Point> concave = {{0, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 5}, {10, 5}, {10, 10}, {0, 10}, {0, 0}};
  struct CasContour {
    const char* name;
    const std::vector<Point>* contour;
    Pt p1, p2;
    std::vector<Piece> attendu;
  } const cas[] = {
      {"inside, once", &ferme, {2, 2}, {8, 8}, {{{2, 2}, {8, 8}}}},
      {"outside", &ferme, {20, 20}, {30, 30}, {}},
      {"outside to inside", &ferme, {-5, 5}, {5, 5}, {{{0, 5}, {5, 5}}}},
      {"through", &ferme, {-5, 5}, {15, 5}, {{{0, 5}, {10, 5}}}},
      {"through, reversed", &ferme, {15, 5}, {-5, 5}, {{{10, 5}, {0, 5}}}},
      {"vertical through", &ferme, {5, -5}, {5, 15}, {{{5, 0}, {5, 10}}}},
      {"an open outline gets its closing edge", &ouvert, {-5, 5}, {5, 5}, {{{0, 5}, {5, 5}}}},
      {"two pieces across the notch", &concave, {-5, 8}, {35, 8},
       {{{0, 8}, {10, 8}}, {{20, 8}, {30, 8}}}},
  };
  for (const auto& c : cas) {
    // The table belongs to one outline, so it is rebuilt for each row and serves both the edges
    // and the containment test.
    const auto table = Geometrie::tableEquations(*c.contour);
    const auto dedans = [&](double x, double y) {
      Geometrie::Registres reg;
      return Geometrie::pointDansContour(x, y, *c.contour, table, 15, 5, reg);
    };
    ExpectPieces(Texture::Decoupe_Contour(c.p1, c.p2, Hachure::Aretes(*c.contour, table), dedans, Hachure::Jugement::AuTiers),
                 c.attendu, c.name);
  }
  // A one-point outline has no edge: only the test of the ends decides.
  const std::vector<Point> point = {{5, 5}};
  const auto table = Geometrie::tableEquations(point);
  // Constant answers take the geometry out of the question: the same segment is kept whole or
  // dropped by the callback alone.
  const auto oui = [](double, double) { return true; };
  const auto non = [](double, double) { return false; };
  ExpectPieces(Texture::Decoupe_Contour({0, 0}, {1, 1}, Hachure::Aretes(point, table), oui, Hachure::Jugement::AuTiers),
               {{{0, 0}, {1, 1}}}, "one point, an end inside");
  ExpectPieces(Texture::Decoupe_Contour({0, 0}, {1, 1}, Hachure::Aretes(point, table), non, Hachure::Jugement::AuTiers), {},
               "one point, no end inside");
}

TEST(TextureDecoupe, PiecesAreJudgedAtAThirdOrAtTheirMiddle) {
  // The segment (0, 0)-(3, 0) meets the edge x = 0 (and its closing edge, the same one back) at
  // its first end: two empty pieces there, then the real one, inside only left of x = 1.2.
  const std::vector<Point> contour = {{0, -5}, {0, 5}};
  const auto table = Geometrie::tableEquations(contour);
  // The limit 1.2 lies between the third (1) and the middle (1.5) of the real piece, so the two
  // judgements must disagree on it. The empty pieces at x = 0 pass under both.
  const auto gauche = [](double x, double) { return x < 1.2; };
  ExpectPieces(Texture::Decoupe_Contour({0, 0}, {3, 0}, Hachure::Aretes(contour, table), gauche, Hachure::Jugement::AuTiers),
               {{{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}, {{0, 0}, {3, 0}}}, "at a third: (1, 0)");
  ExpectPieces(Texture::Decoupe_Contour({0, 0}, {3, 0}, Hachure::Aretes(contour, table), gauche, Hachure::Jugement::AuMilieu),
               {{{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}}, "at the middle: (1.5, 0)");
}

// A count of zero is still an answer: 5 wide with cells of 10 gives 0 columns, whereas a width of
// 0 gives no value at all. Truncation turns 25 / 10 into 2.
TEST(TextureDecoupe, TileCountsAreTruncatedAndBounded) {
  struct CasPaves {
    const char* name;
    double w, h, cw, ch;
    bool pose;
    std::int64_t colonnes, rangees;
  } const cas[] = {
      {"worked example", 25, 10, 10, 4, true, 2, 2},
      {"an exact multiple gets one more column", 20, 3, 10, 4, true, 2, 0},
      {"narrower than a cell", 5, 3, 10, 4, true, 0, 0},
      {"no width", 0, 10, 10, 4, false, 0, 0},
      {"negative width", -5, 10, 10, 4, false, 0, 0},
      {"a cell of no width", 25, 10, 0, 4, false, 0, 0},
      {"not a number", NAN, 10, 10, 4, false, 0, 0},
      {"a count past any integer", 1e300, 10, 1e-300, 4, false, 0, 0},
      {"more tiles than the bound", 1e5, 1e5, 1, 1, false, 0, 0},
      {"just under the bound", 1999, 1999, 1, 1, true, 1999, 1999},
  };
  // NaN fails every ordered comparison, and 1e300 / 1e-300 overflows to infinity. Neither can be
  // converted to an integer with a defined result, so such sizes have to be refused before the
  // conversion.
  for (const auto& c : cas) {
    const auto p = Texture::Paves(c.w, c.h, c.cw, c.ch);
    ASSERT_EQ(p.has_value(), c.pose) << c.name;
    // Refused sizes have no counts to read, so the row ends here.
    if (!p) continue;
    EXPECT_EQ(p->colonnes, c.colonnes) << c.name;
    EXPECT_EQ(p->rangees, c.rangees) << c.name;
  }
}
