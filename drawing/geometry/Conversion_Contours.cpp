// The vertex and segment lists of the shape conversions. The step sizes, the running sums of
// angles and the end points computed from their own angle are those the drawing files have
// always received, so a converted shape lands on the same points as before.
#include "drawing/geometry/Conversion_Contours.h"

#include <cmath>

#include "drawing/geometry/Geometrie.h"
#include <cstddef>

namespace Conversion {

namespace {

using Geometrie::Pi;

double radians(double degres) { return degres / 180 * Pi; }

// The whole 0.1-rad steps in a sweep; a sweep that is not a number has none.
std::size_t pasEntiers(double balayageRad) {
  // A sweep of 90 degrees is 1.5708 rad, hence 15.7 steps, cut to 15; callers add the remainder as
  // a last, shorter step.
  const double n = std::fabs(balayageRad / 0.1);
  // Converting an infinite or NaN value to an integer would be undefined behaviour.
  if (!std::isfinite(n)) return 0;
  return static_cast<std::size_t>(n);
}

}  // namespace

// Five vertices for four corners: the first is repeated to close the outline.
std::vector<Point> Sommets_Rect(const Point& a, const Point& b) {
  return {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}, {a.x, a.y}};
}

// Walks the outline from the left end of the top edge, a straight edge then a quarter ellipse at
// each corner. The insets suppose that a holds the smaller x and y.
std::vector<Point> Sommets_RRect(const Point& a, const Point& b, double diam1, double diam2) {
  const double rx = diam1 / 2;
  const double ry = diam2 / 2;
  const double xL = a.x + rx;
  const double xR = b.x - rx;
  const double yT = a.y + ry;
  const double yB = b.y - ry;
  const int n = static_cast<int>(std::fabs(1.5707963267948966 / 0.044));  // 35
  std::vector<Point> s;
  // Four quarters of 35 + 1 points make 144, and the five straight-edge points bring it to 149.
  s.reserve(149);
  auto quart = [&](double cx, double cy, double debut, Point fin) {
    for (int k = 1; k <= n; ++k) {
      // The last step stops at 35 x 0.044 = 1.54 rad, short of the quarter's 1.5708, so the exact
      // end is pushed separately as fin.
      const double t = debut + 0.044 * static_cast<double>(k);
      s.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    s.push_back(fin);
  };
  s.push_back({xL, a.y});
  s.push_back({xR, a.y});
  // Three quarters of a turn points to smaller y, so this corner starts at the top edge and runs
  // round to the right one.
  quart(xR, yT, 4.71238898038469, {xR + rx, yT});
  s.push_back({b.x, yB});
  quart(xR, yB, 0, {xR, yB + ry});
  s.push_back({xL, b.y});
  quart(xL, yB, 1.5707963267948966, {xL - rx, yB});
  s.push_back({a.x, yT});
  quart(xL, yT, Pi, {xL, yT - ry});
  return s;
}

std::vector<Point> Sommets_Oval(const Point& a, const Point& b) {
  const double cx = (b.x + a.x) / 2;
  const double cy = (b.y + a.y) / 2;
  // Absolute values let the two corners come in either order.
  const double rx = std::fabs((a.x - b.x) / 2);
  const double ry = std::fabs((a.y - b.y) / 2);
  constexpr int N = 144;
  const double pas = 6.283185307179586 / N;
  std::vector<Point> s;
  s.reserve(N + 1);
  s.push_back({cx + rx, cy});
  double t = 0;
  for (int i = 1; i <= N; ++i) {
    t += pas;  // accumulated: the last vertex falls back on the first up to rounding
    s.push_back({std::cos(t) * rx + cx, std::sin(t) * ry + cy});
  }
  return s;
}

// Steps of 0.1 rad from the start angle, then the exact end. A sweep of 90 degrees gives 1 + 15 +
// 1 = 17 vertices, or 19 when filled, the centre being put first and last to close the sector.
std::vector<Point> Sommets_Arc(const Point& c, double r, double debut, double balayage,
                               bool rempli) {
  const double a0 = radians(debut);
  const double s = radians(balayage);
  const std::size_t n = pasEntiers(s);
  // A sweep of 0 takes the negative step, without effect since n is then 0.
  const double d = balayage > 0 ? 0.1 : -0.1;
  std::vector<Point> v;
  v.reserve(n + 4);
  if (rempli) v.push_back(c);
  v.push_back({c.x + std::cos(a0) * r, c.y + std::sin(a0) * r});
  double t = a0;
  for (std::size_t i = 0; i < n; ++i) {
    t += d;
    v.push_back({std::cos(t) * r + c.x, std::sin(t) * r + c.y});
  }
  // Computed from the whole sweep and not from t, which carries the rounding of its additions and
  // stops before the remainder.
  v.push_back({std::cos(a0 + s) * r + c.x, std::sin(a0 + s) * r + c.y});
  if (rempli) v.push_back(c);
  return v;
}

std::vector<Segment> Cotes_Rect(const Point& a, const Point& b) {
  const Point p1{a.x, a.y};
  const Point p2{b.x, a.y};
  const Point p3{b.x, b.y};
  const Point p4{a.x, b.y};
  return {{p1, p2}, {p2, p3}, {p3, p4}, {p4, p1}};
}

// The ellipse as 63 chords, each starting where the previous one ended; the last meets the first
// point up to rounding.
std::vector<Segment> Cotes_Oval(const Point& a, const Point& b) {
  const double cx = (b.x + a.x) / 2;
  const double cy = (b.y + a.y) / 2;
  const double rx = std::fabs((a.x - b.x) / 2);
  const double ry = std::fabs((a.y - b.y) / 2);
  const double pas = 2 * Pi / 63;
  std::vector<Segment> s;
  s.reserve(63);
  Point prec{cx + rx, cy};
  double t = 0;
  for (int i = 1; i <= 63; ++i) {
    t += pas;
    const Point p{std::cos(t) * rx + cx, std::sin(t) * ry + cy};
    s.push_back({prec, p});
    prec = p;
  }
  return s;
}

// The same walk as Sommets_Arc without the centre, given as n + 1 chords: 16 for a sweep of 90
// degrees.
std::vector<Segment> Cordes_Arc(const Point& c, double r, double debut, double balayage) {
  double a = radians(debut);
  const std::size_t n = pasEntiers(radians(balayage));
  const double pas = balayage > 0 ? 0.1 : -0.1;
  std::vector<Segment> s;
  s.reserve(n + 1);
  Point prec{c.x + std::cos(a) * r, c.y + std::sin(a) * r};
  for (std::size_t i = 0; i < n; ++i) {
    a += pas;
    const Point p{c.x + std::cos(a) * r, c.y + std::sin(a) * r};
    s.push_back({prec, p});
    prec = p;
  }
  // The end from the end angle, added up in degrees, whatever the running sum gathered.
  const double e = radians(balayage + debut);
  s.push_back({prec, {c.x + std::cos(e) * r, c.y + std::sin(e) * r}});
  return s;
}

// The chain starts at debut, which stands in for points[0]: with points A, B, C the segments are
// debut to B, then B to C.
std::vector<Segment> Segments_Chaine(const Point& debut, std::span<const Point> points) {
  std::vector<Segment> s;
  // Also keeps size() - 1 below from wrapping round on an empty span.
  if (points.size() < 2) return s;
  s.reserve(points.size() - 1);
  Point prec = debut;
  for (std::size_t i = 1; i < points.size(); ++i) {
    s.push_back({prec, points[i]});
    prec = points[i];
  }
  return s;
}

// Takes the points two by two as separate segments, not as a chain.
std::vector<Segment> Segments_Texture(const std::vector<double>& tabx,
                                      const std::vector<double>& taby) {
  // The shorter list sets the limit, and an odd last point is dropped: 5 points give 2 segments.
  const std::size_t m = tabx.size() < taby.size() ? tabx.size() : taby.size();
  std::vector<Segment> s;
  for (std::size_t i = 0; i + 1 < m; i += 2)
    s.push_back({{tabx[i], taby[i]}, {tabx[i + 1], taby[i + 1]}});
  return s;
}

}  // namespace Conversion
