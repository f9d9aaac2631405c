// Distances, angles, rotation, point on segment and line crossings on plain coordinates.
// Nothing here can fail at run time (every division is guarded), so these routines carry no
// crash handler.
#include <algorithm>
#include <cmath>

#include "drawing/geometry/Geometrie.h"

namespace Geometrie {

// Edges count as inside. The corners must come ordered, since a box with x1 > x2 or y1 > y2 holds
// no point.
bool Test_PtInRect(double x, double y, double x1, double y1, double x2, double y2) {
  return !(x1 > x || x > x2 || y1 > y || y > y2);
}

double Distance(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// The arctangent of |dy / dx| gives an angle within the quarter turn, and the signs of dx and dy
// then place it: from (0, 0) to (-1, 1), t is π/4 and the result 3π/4. Equal points give 0.
double Angle2Pt(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  if (dx == 0) {
    if (dy == 0) return 0;
    return dy > 0 ? PiSur2 : TroisPiSur2;
  }
  const double t = std::fabs(std::atan(dy / dx));
  if (dx > 0) return dy < 0 ? DeuxPi - t : t;
  return dy > 0 ? Pi - t : Pi + t;
}

double normaleBande(double dx, double dy) {
  double theta;
  if (dy != 0) {
    theta = std::atan(dx / dy);
    // The arctangent covers only directions with dy > 0, so the opposite half needs a half turn
    // more. For (0, -1) the normal is 3π/2, and coinsBande then puts its first corner at x - h.
    if (dy < 0) theta += Pi;
  } else {
    theta = dx > 0 ? Pi / 2 : -Pi / 2;
  }
  return theta + Pi / 2;
}

CoinsBande coinsBande(double x, double y, double normale, double h) {
  return {{x + h * std::sin(normale), y + h * std::cos(normale)},
          {x + h * std::sin(normale - Pi), y + h * std::cos(normale - Pi)}};
}

// Expects a in [0, 2π], as Angle2Pt returns it. With b = 6.1, c = 6.5 and m = 0, hi passes 2π by
// about 0.217, so a = 0.1 is accepted by the wrapped part.
bool Angle_In_Two_Other(double a, double b, double c, double m) {
  double lo = std::min(b, c) - m;
  double hi = std::max(b, c) + m;
  if (lo < 0) {
    if (lo + DeuxPi <= a && a <= DeuxPi) return true;
    lo = 0;
  }
  if (hi > DeuxPi) {
    if (0 <= a && a <= hi - DeuxPi) return true;
    hi = DeuxPi;
  }
  return lo <= a && a <= hi;
}

bool Points_egal(double x1, double y1, double x2, double y2) {
  if (std::fabs(x1 - x2) > 1e-7) return false;
  if (std::fabs(y1 - y2) > 1e-7) return false;
  return true;
}

XY nearer(double x, double y, double x1, double y1, double x2, double y2) {
  const double d1 = Distance(x, y, x1, y1);
  const double d2 = Distance(x, y, x2, y2);
  return d1 < d2 ? XY{x1, y1} : XY{x2, y2};
}

void PointPlusProche(double x, double y, double x1, double y1, double x2, double y2) {
  const XY p = nearer(x, y, x1, y1, x2, y2);
  CX1 = p.x;
  CY1 = p.y;
}

XY turned(double cx, double cy, double x, double y, double angle) {
  const double theta = Angle2Pt(cx, cy, x, y) + angle;
  const double r = Distance(cx, cy, x, y);
  return {cx + r * std::cos(theta), cy + r * std::sin(theta)};
}

void Rotate_Point(double cx, double cy, double x, double y, double angle) {
  const XY p = turned(cx, cy, x, y, angle);
  CX1 = p.x;
  CY1 = p.y;
}

// The box test has no slack, so tol matters only on slanted segments. For (0, 0)-(4, 3) and the
// point (2, 2), the residual 0.5 over 1.25 gives a distance of 0.4.
bool Point_In_Line(double x, double y, double x1, double y1, double x2, double y2, double tol) {
  if (!(std::min(x1, x2) <= x && x <= std::max(x1, x2) && std::min(y1, y2) <= y &&
        y <= std::max(y1, y2)))
    return false;
  // The box test has already pinned x to x1, and the slope below would divide by zero.
  if (x1 == x2) return true;
  const double m = (y2 - y1) / (x2 - x1);
  const double p = y1 - m * x1;
  return std::fabs(y - m * x - p) / std::sqrt(m * m + 1) < tol;
}

std::optional<XY> crossing(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, CrossingRules rules) {
  const bool vertical1 = std::fabs(x1 - x2) <= rules.verticalWithin;
  const bool vertical2 = std::fabs(x3 - x4) <= rules.verticalWithin;
  double m1 = 0, p1 = 0, m2 = 0, p2 = 0;
  if (!vertical1) {
    m1 = (y2 - y1) / (x2 - x1);
    p1 = y1 - m1 * x1;
  }
  if (!vertical2) {
    m2 = (y4 - y3) / (x4 - x3);
    p2 = y3 - m2 * x3;
  }
  // A vertical line keeps slope 0 like a horizontal one, so the flags must agree too. Past this
  // test, the slopes of two non-vertical lines differ enough to divide by.
  if (std::fabs(m1 - m2) < 1e-8 && vertical1 == vertical2) {
    const auto same = [&](double ax, double ay, double bx, double by) {
      if (rules.exactSharedEnds) return ax == bx && ay == by;
      return std::fabs(ax - bx) < 1e-7 && std::fabs(ay - by) < 1e-7;
    };
    if (same(x1, y1, x3, y3) || same(x1, y1, x4, y4)) return XY{x1, y1};
    if (same(x2, y2, x3, y3) || same(x2, y2, x4, y4)) return XY{x2, y2};
    return std::nullopt;
  }
  if (!vertical1 && !vertical2) {
    const double x = (p2 - p1) / (m1 - m2);
    return XY{x, m2 == 0 ? p2 : m1 * x + p1};
  }
  if (!vertical1) return XY{x3, m1 * x3 + p1};
  // Only the first line can be vertical here, as two vertical ones returned above.
  return XY{x1, m2 * x1 + p2};
}

// The crossing may lie outside both segments, since the lines are taken as infinite.
bool Intersection_Ligne_Ligne(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4) {
  const auto p = crossing(x1, y1, x2, y2, x3, y3, x4, y4, OnCoordinates);
  if (!p) return false;
  CX1 = p->x;
  CY1 = p->y;
  return true;
}

}  // namespace Geometrie
