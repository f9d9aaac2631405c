/*
 * Checks how CutLinesWithArc cuts a line by a circular sector, whose outline is the curve and its
 * two radii. A row describes the arc, the line, the flags and the outcome; Verifie builds a new
 * sheet for it, makes the cut and compares the line, its mark and the pieces appended. The two
 * tests run much the same shapes, once keeping the outside and once the inside.
 */
#include <gtest/gtest.h>

#include <vector>

#include "drawing/editing/Coupe_Lignes.h"
#include "tests/drawing/editing/FeuilleCoupe.h"

using namespace coupe_test;

namespace {

struct Arc {
  double cx, cy, r, debut, balayage;
};

// out keeps what lies outside the sector, otherwise the inside is kept; missed marks a line
// without a crossing; ext lets an end move to a crossing beyond it. The copies are compared in the
// order in which they were appended.
struct Cas {
  const char* name;
  Arc arc;
  Seg ligne;
  bool out, missed, ext;
  double tol;
  Seg attendu;
  bool marque;
  std::vector<Seg> copies;
};

void Verifie(const Cas& c) {
  FeuilleCoupe t;
  t.f->Add_Arc(c.arc.cx, c.arc.cy, c.arc.r, c.arc.debut, c.arc.balayage, 1, 7, 0, false);
  const std::int64_t i = t.Ligne(c.ligne);
  CutLinesWithArc(*t.f, i, &t.O(1), c.out, c.missed, c.ext, c.tol);
  EXPECT_TRUE(Proche(t.S(i), c.attendu)) << c.name << ": " << t.S(i);
  EXPECT_EQ(t.O(i).Selected, c.marque) << c.name;
  // Stops here if the count is wrong, so that the loop does not index pieces that do not exist.
  // This leaves the helper alone, and the remaining rows still run.
  ASSERT_EQ(t.f->Dim_Liste, i + std::int64_t(c.copies.size())) << c.name;
  for (std::size_t k = 0; k < c.copies.size(); ++k)
    EXPECT_TRUE(Proche(t.S(i + 1 + std::int64_t(k)), c.copies[k])) << c.name << ": " << t.S(i + 1 + std::int64_t(k));
}

// Covers 45° to 315°, which leaves an open wedge facing +x.
const Arc pie{50, 50, 10, 45, 270};
// travers enters at y = 41.596, crosses the open wedge between 44.737 and 54.762, and leaves at
// 58.902. cote ends before the curve, which it would meet at x = 50 − √(100 − 4) = 40.202.
const Seg travers{56, 30, 54, 70}, cote{20, 52, 30, 52};

}  // namespace

TEST(CutLinesWithArc, KeepingTheOutside) {
  // The open wedge counts as outside, so the four crossings leave three pieces: the line keeps the
  // first, and the copies hold the last piece and then the one in the wedge.
  const Cas cas[] = {
      {"four crossings on the line: three pieces", pie, travers, true, false, false, 0.5, {56, 30, 55.420, 41.596}, false,
       {{54.555, 58.902, 54, 70}, {54.762, 54.762, 55.263, 44.737}}},
      {"crossings beyond the end, extended", pie, cote, true, false, true, 0.5, {20, 52, 40.202, 52}, false, {}},
      {"crossings beyond the end", pie, cote, true, false, false, 0.5, cote, false, {}},
      {"no crossing at all", pie, {100, 100, 110, 100}, true, false, false, 0.5, {100, 100, 110, 100}, false, {}},
      {"no crossing at all, markMissed", pie, {100, 100, 110, 100}, true, true, false, 0.5, {100, 100, 110, 100}, true, {}},
      {"wholly inside a narrow sector", {0, 0, 10, 0, 90}, {2, 2, 4, 3}, true, false, false, 0.5, {2, 2, 4, 3}, true, {}},
      // The crossings of a horizontal line lie on it exactly.
      {"horizontal line through a half circle", {10, 2.1, 5, 180, 180}, {-5, 0.9, 25, 0.9}, true, false, false, 0.5,
       {-5, 0.9, 5.146, 0.9}, false, {{14.854, 0.9, 25, 0.9}}},
      // Through the centre, where both radii are met: cut where the crossings are.
      {"through the centre", {0, 0, 10, 45, 270}, {-5, 0, 15, 0}, true, false, false, 0.5, {0, 0, 15, 0}, false, {}},
  };
  for (const Cas& c : cas) Verifie(c);
}

TEST(CutLinesWithArc, KeepingTheInside) {
  const Cas cas[] = {
      {"four crossings on the line: two pieces", pie, travers, false, false, false, 0.5, {55.420, 41.596, 55.263, 44.737},
       false, {{54.762, 54.762, 54.555, 58.902}}},
      {"whatever the tolerance", pie, travers, false, false, false, 100, {55.420, 41.596, 55.263, 44.737}, false,
       {{54.762, 54.762, 54.555, 58.902}}},
      {"nothing inside: marked", pie, cote, false, false, false, 0.5, cote, true, {}},
      {"nothing inside: marked, markMissed or not", pie, cote, false, true, false, 0.5, cote, true, {}},
      // The start lies on the curve: the outside end stops where the line leaves, not on it.
      {"start on the curve", {0, 0, 10, 180, 180}, {6, -8, -12, -8}, false, false, false, 0.5, {6, -8, -6, -8}, false, {}},
      {"through the centre", {0, 0, 10, 45, 270}, {-5, 0, 15, 0}, false, false, false, 0.5, {-5, 0, 0, 0}, false, {}},
  };
  for (const Cas& c : cas) Verifie(c);
}
