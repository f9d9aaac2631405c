/*
 * Checks how a dash pattern is laid along thin lines and thick edges, by comparing recorded draw
 * calls with worked positions. A pattern is loaded first, then segments are drawn one after
 * another. The phase lives in the globals encours, the running element, and L_Des, how much of it
 * is used up, so a segment continues where the previous one stopped. Both case tables reload the
 * pattern for each case, so a case does not inherit the phase of the one before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/model/Dessine_Pointille.h"
#include "drawing/model/TPointille.h"
#include "platform/core/RecordingGraphics.h"

using namespace Dessine_Pointille;
using Lignes = std::vector<std::string>;

namespace {

// Loading also resets the phase: call it before a chain of segments and not between them, or the
// next segment would begin a new period.
void charge(double dl1, double de1, double dl2, double de2) {
  TPointille motif;
  motif.Affecte(dl1, de1, dl2, de2);
  Init_Dessin_Pointille(motif);
}

// An edge of a thick outline given by its four corners, A0 B0 A1 B1.
struct Bord {
  double x1, y1, x2, y2, x3, y3, x4, y4;
};

Lignes epais(const Bord& b, double echelle = 1, double largeur = 4) {
  platform::RecordingGraphics g;
  Dessine_Ligne_epaisse_Pointille_Old(g, b.x1, b.y1, b.x2, b.y2, b.x3, b.y3, b.x4, b.y4, echelle,
                                      largeur);
  EXPECT_TRUE(MPointsdou.empty());
  EXPECT_TRUE(MPointsint.empty());
  return g.lines();
}

Lignes fin(double x1, double y1, double x2, double y2, double echelle = 1) {
  platform::RecordingGraphics g;
  Dessine_Ligne_fine_Pointille_Old(g, x1, y1, x2, y2, echelle);
  return g.lines();
}

}  // namespace

TEST(DessinePointille, InitLoadsThePatternAndStartsAPeriod) {
  // Stale values on purpose: the zeros expected below then prove that loading resets them.
  encours = 3;
  L_Des = 1.5;
  charge(3, 2, 1, 4);
  EXPECT_EQ(LPointilleDP_dl1, 3);
  EXPECT_EQ(LPointilleDP_de1, 2);
  EXPECT_EQ(LPointilleDP_dl2, 1);
  EXPECT_EQ(LPointilleDP_de2, 4);
  EXPECT_EQ(Pas, 10);
  EXPECT_EQ(encours, 0);
  EXPECT_EQ(L_Des, 0);
}

TEST(DessinePointilleFin, WorkedExampleRunsOnAcrossTheCorner) {
  charge(3, 2, 3, 2);
  EXPECT_EQ(fin(0, 0, 25, 0), (Lignes{"drawLine 0 0 3 0", "drawLine 5 0 8 0", "drawLine 10 0 13 0",
                                      "drawLine 15 0 18 0", "drawLine 20 0 23 0"}));
  // 25 is two periods of 10 and a rest of 5, which the dash of 3 and the gap of 2 use up exactly.
  // The finished gap stays the current element at its full length, so the next segment opens with
  // the second dash at its very first point.
  EXPECT_EQ(encours, 2);
  EXPECT_DOUBLE_EQ(L_Des, 2);
  EXPECT_EQ(fin(25, 0, 25, 10), (Lignes{"drawLine 25 0 25 3", "drawLine 25 5 25 8"}));
  EXPECT_EQ(encours, 2);
  EXPECT_DOUBLE_EQ(L_Des, 2);
}

TEST(DessinePointilleFin, CarriedElementsAndPhaseCases) {
  struct Case {
    const char* why;
    double dl1, de1, dl2, de2;
    std::vector<std::array<double, 4>> segments;
    double echelle;
    Lignes drawn;  // of the last segment
    std::int64_t encours;
    double lDes;
  };
  // Elements count 1 dash, 2 gap, 3 second dash, 4 second gap. In the first case a segment of 2
  // leaves 1 of the dash over: the next draws 2 to 3, resumes from 5 to 8 and ends the second gap
  // at 10, hence 4 and 2. L_Des is a scaled length: at scale 2, 25 is one period of 20 and 5 of a
  // dash of 6. The slanted case is 9 long in direction (-0.6, -0.8), so its first dash ends at
  // (8.2, 7.6), drawn as 8 8.
  const Case cases[] = {
      {"short: drawn whole, the next finishes the dash and runs on", 3, 2, 3, 2,
       {{0, 0, 2, 0}, {2, 0, 10, 0}}, 1, {"drawLine 2 0 3 0", "drawLine 5 0 8 0"}, 4, 2},
      {"zero length keeps the phase", 3, 2, 3, 2, {{0, 0, 2, 0}, {2, 0, 2, 0}}, 1, {}, 1, 2},
      {"exact periods end on a zero-length dash", 3, 2, 3, 2, {{0, 0, 20, 0}}, 1,
       {"drawLine 0 0 3 0", "drawLine 5 0 8 0", "drawLine 10 0 13 0", "drawLine 15 0 18 0",
        "drawLine 20 0 20 0"}, 1, 0},
      {"plain dash and gap", 3, 2, 0, 0, {{0, 0, 12, 0}}, 1,
       {"drawLine 0 0 3 0", "drawLine 5 0 8 0", "drawLine 10 0 12 0"}, 1, 2},
      {"a second gap alone still issues a zero-length second dash", 3, 2, 0, 2, {{0, 0, 14, 0}}, 1,
       {"drawLine 0 0 3 0", "drawLine 5 0 5 0", "drawLine 7 0 10 0", "drawLine 12 0 12 0",
        "drawLine 14 0 14 0"}, 1, 0},
      {"rounded only when drawn", 3, 2, 3, 2, {{0.4, 0, 10.4, 0}}, 1,
       {"drawLine 0 0 3 0", "drawLine 5 0 8 0", "drawLine 10 0 10 0"}, 1, 0},
      {"scale 2: dashes of 6, gaps of 4", 3, 2, 3, 2, {{0, 0, 25, 0}}, 2,
       {"drawLine 0 0 6 0", "drawLine 10 0 16 0", "drawLine 20 0 25 0"}, 1, 5},
      {"remainder ends in the second dash", 3, 2, 3, 2, {{0, 0, 7, 0}}, 1,
       {"drawLine 0 0 3 0", "drawLine 5 0 7 0"}, 3, 2},
      {"remainder ends in the second gap", 3, 2, 3, 2, {{0, 0, 9, 0}}, 1,
       {"drawLine 0 0 3 0", "drawLine 5 0 8 0"}, 4, 1},
      {"leftward and slanted", 3, 2, 3, 2, {{10, 10, 4.6, 2.8}}, 1,
       {"drawLine 10 10 8 8", "drawLine 7 6 5 4"}, 4, 1},
  };
  for (const auto& c : cases) {
    charge(c.dl1, c.de1, c.dl2, c.de2);
    Lignes last;
    // Each call overwrites last but inherits the phase, so the earlier segments only prepare the
    // one compared.
    for (const auto& s : c.segments) last = fin(s[0], s[1], s[2], s[3], c.echelle);
    EXPECT_EQ(last, c.drawn) << c.why;
    EXPECT_EQ(encours, c.encours) << c.why;
    EXPECT_NEAR(L_Des, c.lDes, 1e-12) << c.why;
  }
}

TEST(DessinePointilleFin, NoRunawayAndNothingUndefinedDrawn) {
  charge(-1, -1, -1, -1);  // a period that is not positive
  const Lignes drawn = fin(0, 0, 10, 0);
  EXPECT_LE(drawn.size(), 3u);
  charge(3, 2, 3, 2);
  EXPECT_TRUE(fin(0, 0, std::nan(""), 5).empty());
  EXPECT_TRUE(fin(0, 0, INFINITY, 0).empty());
  // The rejected segments left the phase as charge set it.
  EXPECT_EQ(encours, 0);
}

TEST(DessinePointilleEpais, WorkedExampleFollowsTheMitreOnTheNextEdge) {
  charge(3, 2, 3, 2);
  EXPECT_EQ(epais({0, 2, 0, -2, 25, 2, 25, -2}),
            (Lignes{"fillPolygon 0 2 3 2 3 -2 0 -2", "fillPolygon 5 2 8 2 8 -2 5 -2",
                    "fillPolygon 10 2 13 2 13 -2 10 -2", "fillPolygon 15 2 18 2 18 -2 15 -2",
                    "fillPolygon 20 2 23 2 23 -2 20 -2"}));
  EXPECT_EQ(encours, 2);
  EXPECT_DOUBLE_EQ(L_Des, 2);
  // The slanted start from (27, -2) to (23, 2) has its middle at (25, 0), and the length of 10
  // runs between the middles of the two ends. The carried gap is complete, so the first piece is
  // the second dash: it keeps the slanted corners and ends square at y = 3.
  EXPECT_EQ(epais({27, -2, 23, 2, 27, 10, 23, 10}),
            (Lignes{"fillPolygon 27 -2 27 3 23 3 23 2", "fillPolygon 27 5 27 8 23 8 23 5"}));
  EXPECT_EQ(encours, 2);
  EXPECT_DOUBLE_EQ(L_Des, 2);
}

TEST(DessinePointilleEpais, PhaseCases) {
  struct Case {
    const char* why;
    double dl1, de1, dl2, de2;
    std::vector<Bord> bords;
    double echelle;
    Lignes drawn;  // of the last edge
    std::int64_t encours;
    double lDes;
  };
  const Bord mitre10{27, -2, 23, 2, 27, 10, 23, 10};
  // The edge from middle (25, 0) to (25, 6) holds a dash of 3, a gap of 2 and 1 of the second
  // dash, hence 3 and 1. In the carried dash the first edge uses 2 and the second 1: the dash is
  // full, yet it stays element 1 with 3 used until more length comes.
  const Case cases[] = {
      {"exact periods end on a piece of zero area", 3, 2, 3, 2, {mitre10}, 1,
       {"fillPolygon 27 -2 27 3 23 3 23 2", "fillPolygon 27 5 27 8 23 8 23 5",
        "fillPolygon 27 10 27 10 23 10 23 10"}, 1, 0},
      {"shorter than a period: the correction restores the mitred start", 3, 2, 3, 2,
       {{27, -2, 23, 2, 27, 6, 23, 6}}, 1,
       {"fillPolygon 27 -2 27 3 23 3 23 2", "fillPolygon 27 5 27 6 23 6 23 5"}, 3, 1},
      {"inside a carried dash the edge is filled as given, mitre uncorrected", 3, 2, 3, 2,
       {{0, 2, 0, -2, 2, 2, 2, -2}, {2, 3, 2, -3, 3, 1, 3, -1}}, 1,
       {"fillPolygon 2 3 3 1 3 -1 2 -3"}, 1, 3},
      {"without a second dash a completed first gap starts a new period", 3, 2, 0, 2,
       {{0, 2, 0, -2, 4, 2, 4, -2}, {4, 2, 4, -2, 14, 2, 14, -2}}, 1,
       {"fillPolygon 5 2 8 2 8 -2 5 -2", "fillPolygon 10 2 10 2 10 -2 10 -2",
        "fillPolygon 12 2 14 2 14 -2 12 -2"}, 1, 2},
      {"plain dash and gap: one piece a period", 3, 2, 0, 0, {{0, 2, 0, -2, 12, 2, 12, -2}}, 1,
       {"fillPolygon 0 2 3 2 3 -2 0 -2", "fillPolygon 5 2 8 2 8 -2 5 -2",
        "fillPolygon 10 2 12 2 12 -2 10 -2"}, 1, 2},
      {"scale 2", 3, 2, 3, 2, {{0, 2, 0, -2, 25, 2, 25, -2}}, 2,
       {"fillPolygon 0 2 6 2 6 -2 0 -2", "fillPolygon 10 2 16 2 16 -2 10 -2",
        "fillPolygon 20 2 25 2 25 -2 20 -2"}, 1, 5},
      {"rounded only when filled", 3, 2, 3, 2, {{0.4, 2, 0.4, -2, 10.4, 2, 10.4, -2}}, 1,
       {"fillPolygon 0 2 3 2 3 -2 0 -2", "fillPolygon 5 2 8 2 8 -2 5 -2",
        "fillPolygon 10 2 10 2 10 -2 10 -2"}, 1, 0},
      {"zero length keeps the phase", 3, 2, 3, 2,
       {{0, 2, 0, -2, 2, 2, 2, -2}, {5, 2, 5, -2, 5, 2, 5, -2}}, 1, {}, 1, 2},
  };
  for (const auto& c : cases) {
    charge(c.dl1, c.de1, c.dl2, c.de2);
    Lignes last;
    for (const auto& b : c.bords) last = epais(b, c.echelle);
    EXPECT_EQ(last, c.drawn) << c.why;
    EXPECT_EQ(encours, c.encours) << c.why;
    EXPECT_NEAR(L_Des, c.lDes, 1e-12) << c.why;
  }
}

TEST(DessinePointilleEpais, CornerCorrectionMovesTheStrayCornerAndReflectsItsPartner) {
  // Corners are x, y pairs from index 1 on. (27, 0) moves to the side's end (27, -2), and its
  // partner (23, 0) becomes the mirror image of that end through the pair's middle (25, 0), which
  // is (23, 2).
  MPointsdou = {0, 27, 0, 27, 3, 23, 3, 23, 0};  // square start at S = (25, 0)
  TestMPoints(27, -2, 23, 2, 27, 10, 23, 10);
  EXPECT_EQ(MPointsdou, (std::vector<double>{0, 27, -2, 27, 3, 23, 3, 23, 2}));
  // A side-A corner a rounding residue off its horizontal side goes to the nearer end.
  MPointsdou = {0, 4, 2 + 1e-15, 7, 2, 7, -2, 4, -2};
  TestMPoints(0, 2, 0, -2, 10, 2, 10, -2);
  EXPECT_EQ(MPointsdou[1], 0);
  EXPECT_EQ(MPointsdou[2], 2);
  // The pair's middle was (4, 0), so moving one corner to (0, 2) sends the other to (8, -2).
  EXPECT_NEAR(MPointsdou[7], 8, 1e-12);
  EXPECT_NEAR(MPointsdou[8], -2, 1e-12);
  // The list is global and was filled by hand here, so the test has to empty it again.
  MPointsdou.clear();
}

TEST(DessinePointilleEpais, NothingUndefinedReachesTheRounding) {
  charge(3, 2, 3, 2);
  // Converting a NaN to an integer is undefined in C++, so the edge has to be dropped before its
  // corners are rounded.
  EXPECT_TRUE(epais({0, 2, 0, -2, NAN, 2, 25, -2}).empty());
  charge(-1, -1, -1, -1);
  EXPECT_LE(epais({0, 2, 0, -2, 25, 2, 25, -2}).size(), 3u);
}
