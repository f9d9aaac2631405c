/*
 * Checks the containment tests for box, ellipse and sector, then the stopping rules of the Newton
 * solver. The containment tests are tables of points placed on or just beside a boundary. The
 * solver runs on an artificial system whose behaviour depends on the global arret, so a test sets
 * arret before it calls newton.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/geometry/Geometrie.h"

using namespace Geometrie;

TEST(GeometrieInBox, BoundsIncludedAndNeverReordered) {
  EXPECT_TRUE(inBox(0, 0, 0, 0, 10, 5));
  EXPECT_TRUE(inBox(10, 5, 0, 0, 10, 5));
  EXPECT_FALSE(inBox(10.001, 5, 0, 0, 10, 5));
  // The x bounds run from 10 down to 0, so no x can satisfy both, although 5 lies between them.
  EXPECT_FALSE(inBox(5, 2, 10, 0, 0, 5));
}

TEST(GeometrieInEllipse, AxisEndsInsideCornerOutsideFlatBoxEmpty) {
  struct Case { double x, y; bool in; };
  const Case cases[] = {{50, 25, true}, {0, 25, true},    {100, 25, true}, {50, 0, true},
                        {50, 50, true}, {100, 50, false}, {-0.01, 25, false}};
  for (const auto& c : cases)
    EXPECT_EQ(inEllipse(c.x, c.y, 0, 0, 100, 50), c.in) << c.x << "," << c.y;
  // A box without height holds nothing, not even the points on its own line; the next check says
  // the same for a box without width.
  for (double x : {0.0, 50.0, 100.0}) EXPECT_FALSE(inEllipse(x, 10, 0, 10, 100, 10)) << x;
  EXPECT_FALSE(inEllipse(5, 5, 5, 0, 5, 10));
}

TEST(GeometrieInSector, RadiusSlackAndAngularSpan) {
  // Points built here lie at radius 5, well within the sector's 10, so only the angle decides
  // their cases.
  const auto at = [](double deg, double r) {
    const double a = deg / 180 * 3.141592653589793;
    return std::pair{r * std::cos(a), r * std::sin(a)};
  };
  // Angles grow from +x toward +y, downward on the page, and are compared modulo a full turn: 5
  // degrees lies in 350..370 as 365, and 355 lies in -10..10 as -5. The centre counts as angle 0,
  // so the start of the span decides whether it is inside.
  struct Case { double x, y, start, sweep; bool in; const char* why; };
  const auto [x355, y355] = at(355, 5);
  const auto [x5, y5] = at(5, 5);
  const auto [x180, y180] = at(180, 5);
  const Case cases[] = {
      {5, 5, 0, 90, true, "below right on the page"},
      {5, -5, 0, 90, false, "above right"},
      {10.0000005, 0, 0, 90, true, "within the radius slack"},
      {10.00001, 0, 0, 90, false, "past the slack"},
      {0, 0, 0, 90, true, "centre, span starting at 0"},
      {0, 0, 90, 90, false, "centre, span away from 0"},
      {x355, y355, 350, 20, true, "355 in 350..370"},
      {x5, y5, 350, 20, true, "5 in 350..370"},
      {x180, y180, 350, 20, false, "180 outside 350..370"},
      {x355, y355, 10, -20, true, "negative sweep -10..10"},
      {x180, y180, 0, 360, true, "a full turn"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(inSector(c.x, c.y, 0, 0, 10, c.start, c.sweep), c.in) << c.why;
}

namespace {

// A system whose Newton step moves X by exactly 1 until X reaches `arret`, then by 0, so
// that a run converges on a known step.
double arret = 0;
double pasUn(double X, double) { return X < arret ? -1 : 0; }
double zero(double, double) { return 0; }
double un(double, double) { return 1; }
// The last four functions form the identity matrix, so the step is the negated residual: -1 from
// pasUn moves X by +1, and 0 leaves Y alone.
constexpr NewtonSystem compteur{pasUn, zero, un, zero, zero, un};

}  // namespace

TEST(GeometrieNewton, ConvergesWithinOneHundredStepsAndFailsOnTheHundredAndFirst) {
  arret = 99;  // steps 1..99 move, step 100 moves by 0
  // The tolerance 0.5 lies between the two possible moves, 1 and 0, so a run converges on the
  // first step that does not move.
  auto run = newton(compteur, {0, 0}, 0.5);
  EXPECT_EQ(run.end, NewtonEnd::Converged);
  EXPECT_EQ(run.steps, 100);
  EXPECT_EQ(run.solution.x, 99);

  arret = 100;  // the first step without a move is the 101st
  run = newton(compteur, {0, 0}, 0.5);
  EXPECT_EQ(run.end, NewtonEnd::StepLimit);
  EXPECT_EQ(run.steps, 101);
}

// The first step moves X from 0 to 1, a change of exactly the tolerance 1. A strict comparison
// would need a second step.
TEST(GeometrieNewton, AChangeEqualToTheToleranceHasConverged) {
  arret = 1;
  const auto run = newton(compteur, {0, 0}, 1);
  EXPECT_EQ(run.end, NewtonEnd::Converged);
  EXPECT_EQ(run.steps, 1);
}
