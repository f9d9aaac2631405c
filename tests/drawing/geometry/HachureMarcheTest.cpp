/*
 * Checks the walk that lays parallel hatch lines over a box, and the functions that cut a line to
 * an ellipse or a rectangle. Marche passes the ends of each line to a callback; the helpers
 * collect them, and for the oval the callback first shortens the line to its chord. The tests pin
 * the order and number of lines, including a last line that some directions lay twice. The
 * intersection tests then check the cutting on its own, where the line is changed in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/geometry/Hachure_Marche.h"
#include "drawing/geometry/Intersection_Contour.h"

using namespace Hachure;
using Geometrie::Boite;

namespace {

constexpr double Pi = 3.141592653589793;

struct Seg {
  double ax, ay, bx, by;
};

std::vector<Seg> Boite100x50(double angle, double space1, double space2 = 0,
                             bool flDouble = false, double x2 = 100, double y2 = 50) {
  std::vector<Seg> out;
  Marche(0, 0, x2, y2, angle, space1, space2, flDouble, Variante::Boite,
         [&](double ax, double ay, double bx, double by) { out.push_back({ax, ay, bx, by}); });
  return out;
}

std::vector<Seg> Ovale100x50(double angle, double space1) {
  std::vector<Seg> out;
  const Boite b{0, 0, 100, 50};
  Marche(0, 0, 100, 50, angle, space1, 0, false, Variante::Ovale,
         [&](double ax, double ay, double bx, double by) {
           // A local line is needed because the intersection overwrites its ends with the chord;
           // lines that miss the ellipse are dropped here and not by the walk.
           Ligne l{ax, ay, bx, by};
           if (Intersection_Ligne_Oval(l, b)) out.push_back({l.x1, l.y1, l.x2, l.y2});
         });
  return out;
}

void ExpectSeg(const Seg& s, double ax, double ay, double bx, double by, const char* what) {
  EXPECT_NEAR(s.ax, ax, 0.01) << what;
  EXPECT_NEAR(s.ay, ay, 0.01) << what;
  EXPECT_NEAR(s.bx, bx, 0.01) << what;
  EXPECT_NEAR(s.by, by, 0.01) << what;
}

}  // namespace

// The beam drawings' own hatch: π/4, spacing 10, over a 100 × 50 box.
TEST(HachureMarche, QuarterTurnOverABoxEndsOnItsRepeatedLastLine) {
  const auto s = Boite100x50(Pi / 4, 10);
  ASSERT_EQ(s.size(), 11u);
  ExpectSeg(s[0], 0, 14.14, 14.14, 0, "first");
  ExpectSeg(s[1], 0, 28.28, 28.28, 0, "second");
  ExpectSeg(s[3], 6.57, 50, 56.57, 0, "fourth");
  ExpectSeg(s[7], 63.14, 50, 100, 13.14, "eighth");
  ExpectSeg(s[9], 91.42, 50, 100, 41.42, "tenth");
  ExpectSeg(s[10], 91.42, 50, 100, 41.42, "eleventh, repeated");

  // The second family follows the complete first one and mirrors it in y: its first line starts at
  // 50 - 14.14 = 35.86. It repeats its last line too, hence 2 * 11.
  const auto d = Boite100x50(Pi / 4, 10, 0, true);
  ASSERT_EQ(d.size(), 22u);
  ExpectSeg(d[11], 0, 35.86, 14.14, 50, "first falling");
  ExpectSeg(d[14], 6.57, 0, 56.57, 50, "fourth falling");
  ExpectSeg(d[20], 91.42, 0, 100, 8.58, "last falling");
  ExpectSeg(d[21], 91.42, 0, 100, 8.58, "last falling, repeated");

  // The two spacings alternate, so the steps along the axis are 14.14 and 7.07 in turn: 14.14,
  // 21.21, 35.36. The fourteenth line lies on 148.49, still short of 150, and is then repeated.
  const auto two = Boite100x50(Pi / 4, 10, 5);
  ASSERT_EQ(two.size(), 15u);
  EXPECT_NEAR(two[0].ay, 14.14, 0.01);
  EXPECT_NEAR(two[1].ay, 21.21, 0.01);
  EXPECT_NEAR(two[2].ay, 35.36, 0.01);
  ExpectSeg(two[13], 98.49, 50, 100, 48.49, "last");
  ExpectSeg(two[14], 98.49, 50, 100, 48.49, "last, repeated");
}

// Lines on the box edges are not laid: a height of 50 with spacing 10 gives four horizontals, from
// y = 40 up the page. With both families the verticals come first, nine plus a repeated x = 90,
// and 10 + 4 makes 14.
TEST(HachureMarche, HorizontalAndVerticalFamilies) {
  const auto h = Boite100x50(0, 10);
  ASSERT_EQ(h.size(), 4u);
  const double ys[] = {40, 30, 20, 10};
  for (int i = 0; i < 4; ++i) ExpectSeg(h[i], 0, ys[i], 100, ys[i], "horizontal");

  const auto both = Boite100x50(0, 10, 0, true);
  ASSERT_EQ(both.size(), 14u);
  for (int i = 0; i < 9; ++i) ExpectSeg(both[i], 10.0 * (i + 1), 50, 10.0 * (i + 1), 0, "vertical");
  ExpectSeg(both[9], 90, 50, 90, 0, "vertical, repeated");
  ExpectSeg(both[10], 0, 40, 100, 40, "then horizontal");

  // The same verticals number ten for π/2, which repeats the last, and nine for -π/2, which does
  // not and also runs from y = 0 to y = 50.
  EXPECT_EQ(Boite100x50(Pi / 2, 10).size(), 10u);
  const auto down = Boite100x50(-Pi / 2, 10);
  ASSERT_EQ(down.size(), 9u);
  for (int i = 0; i < 9; ++i) ExpectSeg(down[i], 10.0 * (i + 1), 0, 10.0 * (i + 1), 50, "−π/2");
}

TEST(HachureMarche, BoxesAndSpacingsThatLayNothing) {
  EXPECT_TRUE(Boite100x50(Pi / 4, 10, 0, true, 0, 0).empty());  // a box of zero size
  std::vector<Seg> out;
  const auto pose = [&](double ax, double ay, double bx, double by) { out.push_back({ax, ay, bx, by}); };
  // Laying nothing is no failure: an empty box returns true, while a zero, negative or NaN spacing
  // returns false.
  EXPECT_TRUE(Marche(5, 5, 5, 5, Pi / 4, 10, 0, true, Variante::Boite, pose));
  // The diagonal of a 5 × 5 box is 7.07, shorter than the spacing of 10, so even the first line
  // falls beyond the far corner.
  EXPECT_TRUE(Boite100x50(Pi / 4, 10, 0, false, 5, 5).empty());  // far corner nearer than a spacing
  EXPECT_TRUE(Boite100x50(-Pi / 4, 10, 0, false, 5, 5).empty());
  for (double bad : {0.0, -10.0, std::nan("")})
    EXPECT_FALSE(Marche(0, 0, 100, 50, Pi / 4, bad, 0, false, Variante::Boite, pose)) << bad;
  EXPECT_TRUE(out.empty());
}

// Angles of 91 degrees and more would walk forever; folded by half turns they lay the lines of
// the same direction.
TEST(HachureMarche, WideAnglesAreFoldedAndEnd) {
  // π/4 + π folds back to π/4, so the lines must match one by one. For the two angles further down
  // it is enough that the walk ends and lays something.
  const auto folded = Boite100x50(Pi / 4 + Pi, 10);
  const auto plain = Boite100x50(Pi / 4, 10);
  ASSERT_EQ(folded.size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) ExpectSeg(folded[i], plain[i].ax, plain[i].ay, plain[i].bx, plain[i].by, "folded");
  EXPECT_FALSE(Boite100x50(100.0 / 180 * Pi, 10).empty());
  EXPECT_FALSE(Boite100x50(-3.0, 10, 0, true).empty());
}

TEST(HachureMarche, OvalKeepsTheChordsInsideTheEllipse) {
  const auto q = Ovale100x50(Pi / 4, 10);
  // A 45 degree line cuts this ellipse if x + y lies within 75 ± 55.9. Of the walk's lines that
  // leaves k = 2 to 9, from 28.28 to 127.28; the first line and the repeated last one miss.
  ASSERT_EQ(q.size(), 8u);
  ExpectSeg(q[0], 24.91, 3.38, 0.35, 27.94, "first chord");

  const auto h = Ovale100x50(0, 10);
  ASSERT_EQ(h.size(), 4u);
  ExpectSeg(h[0], 90, 40, 10, 40, "y = 40");
  ExpectSeg(h[1], 98.99, 30, 1.01, 30, "y = 30");

  const auto v = Ovale100x50(Pi / 2, 10);
  ASSERT_EQ(v.size(), 9u);  // x = 90 walked once only
  for (int i = 0; i < 9; ++i) {
    const double x = 10.0 * (i + 1), hh = 25 * std::sqrt(1 - std::pow((x - 50) / 50, 2));
    ExpectSeg(v[i], x, 25 - hh, x, 25 + hh, "vertical chord");
  }
}

// The ends given only define an infinite line: from y = 0 to 10 at x = 50, the result reaches y =
// 50. Horizontal chords come back with the larger x first, whichever way the line ran. A vertical
// tangent succeeds with both ends on the touching point, while a horizontal tangent fails. Two
// equal ends are taken as a vertical line, so x = 7 still gives a chord.
TEST(IntersectionContour, LineAndEllipse) {
  const Boite b{0, 0, 100, 50};
  struct Cas {
    Ligne in;
    bool ok;
    Ligne out;
  };
  const Cas cas[] = {
      {{0, 40, 100, 40}, true, {90, 40, 10, 40}},
      {{100, 40, 0, 40}, true, {90, 40, 10, 40}},
      {{0, 0, 100, 50}, true, {85.36, 42.68, 14.64, 7.32}},
      {{0, 0, 100, 0}, false, {0, 0, 100, 0}},  // tangent: unchanged
      {{50, 0, 50, 10}, true, {50, 0, 50, 50}},
      {{0, 3, 0, 7}, true, {0, 25, 0, 25}},
      {{120, 0, 120, 1}, false, {120, 0, 120, 1}},
      {{7, 7, 7, 7}, true, {7, 25 - 25 * std::sqrt(1 - 0.86 * 0.86), 7, 25 + 25 * std::sqrt(1 - 0.86 * 0.86)}},
  };
  for (const Cas& c : cas) {
    Ligne l = c.in;
    EXPECT_EQ(Intersection_Ligne_Oval(l, b), c.ok);
    for (auto [got, want] : {std::pair{l.x1, c.out.x1}, {l.y1, c.out.y1}, {l.x2, c.out.x2}, {l.y2, c.out.y2}})
      EXPECT_NEAR(got, want, 0.01) << c.in.x1 << "," << c.in.y1 << " " << c.in.x2 << "," << c.in.y2;
  }
  Ligne flat{0, 5, 10, 5};
  EXPECT_FALSE(Intersection_Ligne_Oval(flat, Boite{0, 0, 100, 0}));  // no ellipse to cut
}

// The order in which the corners are passed sets the direction of the result: the vertical at x =
// 30 runs from y = 0 to 50, or from 50 to 0 with the corners swapped. A line that misses the box
// returns false and keeps its ends.
TEST(IntersectionContour, LineAndRectangle) {
  const Boite b{0, 0, 100, 50};
  struct Cas {
    Ligne in;
    bool ok;
    Ligne out;
    bool coinsInverses = false;
  };
  const Cas cas[] = {
      {{-10, 10, 110, 10}, true, {0, 10, 100, 10}},
      {{0, 0, 100, 50}, true, {0, 0, 100, 50}},
      {{0, 70, 100, 70}, false, {0, 70, 100, 70}},
      {{30, 5, 30, 6}, true, {30, 0, 30, 50}},
      {{30, 5, 30, 6}, true, {30, 50, 30, 0}, true},
      // Through a corner: the corner is not taken twice, so the other crossing stays.
      {{0, 0, 100, 25}, true, {0, 0, 100, 25}},
  };
  for (const Cas& c : cas) {
    Ligne l = c.in;
    const bool ok = c.coinsInverses ? Intersection_Ligne_Rect(l, b, 100, 50, 0, 0)
                                    : Intersection_Ligne_Rect(l, b, 0, 0, 100, 50);
    EXPECT_EQ(ok, c.ok);
    for (auto [got, want] : {std::pair{l.x1, c.out.x1}, {l.y1, c.out.y1}, {l.x2, c.out.x2}, {l.y2, c.out.y2}})
      EXPECT_NEAR(got, want, 1e-9) << c.in.x1 << "," << c.in.y1 << " " << c.in.x2 << "," << c.in.y2;
  }
}
