/*
 * Checks the cutting of a line by an oval, a rectangle and a rounded rectangle. The rows are
 * shared by way of two function parameters, one that draws the shape and one that cuts, so that
 * Verifie can run the same expectations on different shapes. A cut changes the line in place, may
 * append a second piece, and marks the line as Selected when nothing of it is to be kept.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "drawing/editing/Coupe_Lignes.h"
#include "tests/drawing/editing/FeuilleCoupe.h"

using namespace coupe_test;

namespace {

// One line cut by the shape at index 1: the line's new points, its mark, and the copies
// appended after it, in order.
struct Cas {
  const char* name;
  Seg ligne;
  // out keeps the part outside the shape, otherwise the inside is kept; missed marks a line that
  // misses the shape; ext moves ends to crossings that lie beyond the segment.
  bool out, missed, ext;
  Seg attendu;
  bool marque;
  std::vector<Seg> copies;
};

using Forme = std::function<void(WDessin&)>;
using Coupe = void (*)(WDessin&, std::int64_t, const Objet_Dessin*, bool, bool, bool, double);

// forme must add exactly one object, since the shape is expected at index 1. The line follows it,
// and the copies start at i + 1.
void Verifie(const Cas& c, const Forme& forme, Coupe coupe, const std::string& quoi) {
  FeuilleCoupe t;
  forme(*t.f);
  const std::int64_t i = t.Ligne(c.ligne);
  coupe(*t.f, i, &t.O(1), c.out, c.missed, c.ext, 0.5);
  EXPECT_TRUE(Proche(t.S(i), c.attendu)) << quoi << " " << c.name << ": " << t.S(i);
  EXPECT_EQ(t.O(i).Selected, c.marque) << quoi << " " << c.name;
  // Leaves the helper before the loop can index a copy that was not appended.
  ASSERT_EQ(t.f->Dim_Liste, i + std::int64_t(c.copies.size())) << quoi << " " << c.name;
  for (std::size_t k = 0; k < c.copies.size(); ++k)
    EXPECT_TRUE(Proche(t.S(i + 1 + std::int64_t(k)), c.copies[k])) << quoi << " " << c.name << ": " << t.S(i + 1 + std::int64_t(k));
  // A cut line's box follows its points.
  EXPECT_EQ(t.O(i).Min_x, std::min(t.S(i).x1, t.S(i).x2)) << quoi << " " << c.name;
}

// The shapes these are used with span 0 to 10 on both axes. dedans lies wholly inside, loin starts
// beyond the right side but points at the shape, and rate passes it at y = 20.
const Seg traverse{-5, 5, 15, 5}, inverse{15, 5, -5, 5}, dedans{3, 5, 7, 5}, loin{12, 5, 20, 5}, rate{-5, 20, 15, 20},
    verticale{5, -5, 5, 15}, point{8, 20, 8, 20};

}  // namespace

TEST(CutLinesWithOval, RowsOfTheCircleInABoxOfTen) {
  // The inside piece has a fixed direction, larger x first or, for a vertical line, smaller y
  // first, while outside pieces keep the direction of the line. The two kinds of tangent differ:
  // the vertical one at x = 0 is split at (0, 5), the horizontal one counts as a miss. For the
  // zero-length line at (8, 20), the circle is met at y = 5 ± 4; the nearer crossing, y = 9, goes
  // to the start because both ends are equally far.
  const Cas cas[] = {
      {"through, inside kept: the chord, reversed", traverse, false, false, false, {10, 5, 0, 5}, false, {}},
      {"through backwards, inside kept", inverse, false, false, false, {10, 5, 0, 5}, false, {}},
      {"through, outside kept: split", traverse, true, false, false, {-5, 5, 0, 5}, false, {{10, 5, 15, 5}}},
      {"through backwards, outside kept", inverse, true, false, false, {15, 5, 10, 5}, false, {{0, 5, -5, 5}}},
      {"start inside, outside kept", {5, 5, 15, 5}, true, false, false, {10, 5, 15, 5}, false, {}},
      {"start inside, inside kept", {5, 5, 15, 5}, false, false, false, {5, 5, 10, 5}, false, {}},
      {"end inside, outside kept", {15, 5, 5, 5}, true, false, false, {15, 5, 10, 5}, false, {}},
      {"outside on a crossing line", loin, true, false, false, loin, false, {}},
      {"outside, extended", loin, true, false, true, {10, 5, 20, 5}, false, {}},
      {"outside, inside kept: marked", loin, false, false, false, loin, true, {}},
      {"outside, inside kept, markMissed", loin, false, true, false, loin, true, {}},
      {"outside, inside kept, extended: the chord", loin, false, false, true, {10, 5, 0, 5}, false, {}},
      {"line missing the circle", rate, true, false, false, rate, false, {}},
      {"line missing the circle, markMissed", rate, true, true, false, rate, true, {}},
      {"line missing the circle, markMissed, inside kept", rate, false, true, false, rate, true, {}},
      {"wholly inside, outside kept", dedans, true, false, false, dedans, true, {}},
      {"wholly inside, inside kept", dedans, false, false, false, dedans, false, {}},
      {"wholly inside, extended", dedans, false, false, true, {10, 5, 0, 5}, false, {}},
      {"vertical: smaller y first", verticale, false, false, false, {5, 0, 5, 10}, false, {}},
      {"vertical tangent, outside kept", {0, -5, 0, 15}, true, false, false, {0, -5, 0, 5}, false, {{0, 5, 0, 15}}},
      {"vertical tangent, inside kept", {0, -5, 0, 15}, false, false, false, {0, 5, 0, 5}, false, {}},
      {"horizontal tangent: a miss", {-5, 0, 15, 0}, true, false, false, {-5, 0, 15, 0}, false, {}},
      {"horizontal tangent, markMissed", {-5, 0, 15, 0}, false, true, false, {-5, 0, 15, 0}, true, {}},
      {"zero length, extended: the start wins the tie", point, true, false, true, {8, 9, 8, 20}, false, {}},
      // An inside end on the outline goes across the shape, not onto itself.
      {"start on the outline, outside kept", {10, 5, -5, 5}, true, false, false, {0, 5, -5, 5}, false, {}},
  };
  for (const Cas& c : cas)
    Verifie(c, [](WDessin& w) { w.Add_Oval(0, 0, 10, 10, 1, 7, 0, false); }, CutLinesWithOval, "oval");
}

TEST(CutLinesWithOval, AHorizontalLineKeepsItsOwnY) {
  // The oval below has its centre at (10, 2.1) and half-axes 10 and 2.1. At y = 0.9 the crossings
  // are at x = 10 ± 10√(1 − (1.2 / 2.1)²), that is 1.793 and 18.207, and their y must come out as
  // the 0.9 of the line.
  const Seg l{-5, 0.9, 25, 0.9};
  const Cas cas[] = {
      {"inside kept", l, false, false, false, {18.207, 0.9, 1.793, 0.9}, false, {}},
      {"outside kept", l, true, false, false, {-5, 0.9, 1.793, 0.9}, false, {{18.207, 0.9, 25, 0.9}}},
  };
  for (const Cas& c : cas) {
    Verifie(c, [](WDessin& w) { w.Add_Oval(0, 0, 20, 4.2, 1, 7, 0, false); }, CutLinesWithOval, "flat oval");
  }
}

TEST(CutLinesWithRect, RowsOfTheBoxOfTenAlsoForARoundedOne) {
  // Here the inside piece runs from the smaller x, the reverse of the oval. The guard leaves a
  // line that barely touches an edge as it is, unmarked: for ends 0.01 either side of x = 10 the
  // product is 0.0001 and nothing is cut, while for 0.1 either side it is 0.01 and the line stops
  // at x = 10.
  const Cas cas[] = {
      {"through, inside kept", traverse, false, false, false, {0, 5, 10, 5}, false, {}},
      {"through backwards, inside kept", inverse, false, false, false, {0, 5, 10, 5}, false, {}},
      {"through, outside kept: split", traverse, true, false, false, {-5, 5, 0, 5}, false, {{10, 5, 15, 5}}},
      {"wholly inside, outside kept", dedans, true, false, false, dedans, true, {}},
      {"wholly inside, inside kept", dedans, false, false, false, dedans, false, {}},
      {"wholly inside, inside kept, markMissed", dedans, false, true, false, dedans, false, {}},
      {"wholly inside, extended", dedans, false, false, true, {0, 5, 10, 5}, false, {}},
      {"from the right edge outward: the guard", {10, 5, 20, 5}, false, false, false, {10, 5, 20, 5}, false, {}},
      {"to the left edge from outside: the guard", {-5, 5, 0, 5}, false, false, false, {-5, 5, 0, 5}, false, {}},
      {"to the left edge, outside kept", {-5, 5, 0, 5}, true, false, false, {-5, 5, 0, 5}, false, {}},
      {"astride an edge, product below the guard", {9.99, 5, 10.01, 5}, false, false, false, {9.99, 5, 10.01, 5}, false, {}},
      {"astride an edge", {9.9, 5, 10.1, 5}, false, false, false, {9.9, 5, 10, 5}, false, {}},
      {"outside, extended", loin, true, false, true, {10, 5, 20, 5}, false, {}},
      {"vertical", verticale, false, false, false, {5, 0, 5, 10}, false, {}},
      {"zero length, extended", point, true, false, true, {8, 10, 8, 20}, false, {}},
      {"start on the outline, outside kept", {0, 5, 15, 5}, true, false, false, {10, 5, 15, 5}, false, {}},
  };
  for (const Cas& c : cas) {
    // The same rows run on both shapes through the same function, so the corner sizes 4 and 6 of
    // the rounded box must not alter these results.
    Verifie(c, [](WDessin& w) { w.Add_Rect(0, 0, 10, 10, 1, 7, 0, false); }, CutLinesWithRect, "rect");
    Verifie(c, [](WDessin& w) { w.Add_RRect(0, 0, 10, 10, 4, 6, 1, 7, 0, false); }, CutLinesWithRect, "rrect");
  }
}
