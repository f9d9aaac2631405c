// Containment of an arc in a box, an ellipse or another arc's sector, judged by a few points
// of its circle.
#include <array>
#include <cmath>
#include <numbers>

#include "drawing/geometry/Geometrie.h"

namespace Geometrie {

namespace {

// The ends of the horizontal and vertical axes of the circle, left, right, top, bottom.
std::array<XY, 4> axes(const ArcGeom& a) {
  return {XY{a.cx - a.r, a.cy}, XY{a.cx + a.r, a.cy}, XY{a.cx, a.cy - a.r}, XY{a.cx, a.cy + a.r}};
}

// The four points of the circle at 45° from the axes. The exact √2 puts them on the circle:
// a truncated constant put them just outside it, so that past a radius of about 22.67 they
// failed the arc's own span test and the arc was judged by its axis points alone.
std::array<XY, 4> diagonales(const ArcGeom& a) {
  const double d = a.r / std::numbers::sqrt2;
  return {XY{a.cx - d, a.cy - d}, XY{a.cx - d, a.cy + d}, XY{a.cx + d, a.cy + d},
          XY{a.cx + d, a.cy - d}};
}

XY pointA(const ArcGeom& a, double deg) {
  const double t = deg / 180 * Pi;
  return {a.cx + a.r * std::cos(t), a.cy + a.r * std::sin(t)};
}

bool dansSecteur(XY p, const ArcGeom& c) {
  return inSector(p.x, p.y, c.cx, c.cy, c.r, c.startDeg, c.sweepDeg);
}

}  // namespace

bool arcInBox(const ArcGeom& arc, double minX, double minY, double maxX, double maxY) {
  for (const XY p : axes(arc))
    if (!inBox(p.x, p.y, minX, minY, maxX, maxY)) return false;
  return true;
}

bool arcInEllipse(const ArcGeom& arc, double minX, double minY, double maxX, double maxY) {
  for (const XY p : axes(arc))
    if (!inEllipse(p.x, p.y, minX, minY, maxX, maxY)) return false;
  for (const XY p : diagonales(arc))
    if (!inEllipse(p.x, p.y, minX, minY, maxX, maxY)) return false;
  return true;
}

bool arcInSector(const ArcGeom& arc, const ArcGeom& conteneur) {
  if (!dansSecteur({arc.cx, arc.cy}, conteneur)) return false;
  if (!dansSecteur(pointA(arc, arc.startDeg), conteneur)) return false;
  if (!dansSecteur(pointA(arc, arc.sweepDeg + arc.startDeg), conteneur)) return false;
  // Of the extreme points of the circle, only those the arc actually reaches.
  const auto extremes = [&](const std::array<XY, 4>& points) {
    for (const XY p : points)
      if (dansSecteur(p, arc) && !dansSecteur(p, conteneur)) return false;
    return true;
  };
  return extremes(axes(arc)) && extremes(diagonales(arc));
}

}  // namespace Geometrie
