// Point tests on plain values: a box, the ellipse inscribed in a box, the sector of an arc.
#include <cmath>

#include "drawing/geometry/Geometrie.h"

namespace Geometrie {

bool inBox(double x, double y, double minX, double minY, double maxX, double maxY) {
  return minX <= x && x <= maxX && minY <= y && y <= maxY;
}

bool inEllipse(double x, double y, double minX, double minY, double maxX, double maxY) {
  const double cx = (minX + maxX) / 2;
  const double cy = (minY + maxY) / 2;
  const double a = (maxX - minX) / 2;
  const double b = (maxY - minY) / 2;
  const double dx = x - cx;
  const double dy = y - cy;
  // A flat box gives an infinite or undefined value here, which the comparison refuses.
  const double v = dx * dx / a / a + dy * dy / b / b;
  return v <= 1;
}

bool inSector(double x, double y, double cx, double cy, double r, double startDeg,
              double sweepDeg) {
  // The radius gets a little slack so that points computed on the curve stay inside.
  if (Distance(x, y, cx, cy) - 1e-6 > r) return false;
  const double theta = Angle2Pt(cx, cy, x, y);
  const double start = startDeg / 180 * Pi;
  const double end = (sweepDeg + startDeg) / 180 * Pi;
  return Angle_In_Two_Other(theta, start, end, 0);
}

}  // namespace Geometrie
