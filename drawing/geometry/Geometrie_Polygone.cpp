// The edge equation table of an outline and the intersections of lines in equation form, with
// which the containment tests and the sheet's edge loops find where a line crosses an edge.
// Every comparison is exact: the edge loops rely on a crossing with an axis-parallel edge
// landing exactly on that edge's coordinate.
#include "drawing/geometry/Geometrie_Polygone.h"

namespace Geometrie {

EquationDroite equationArete(const Point& p, const Point& q) {
  if (p.x != q.x) {
    const double pente = (q.y - p.y) / (q.x - p.x);
    return {pente, p.y - p.x * pente, true};
  }
  return {p.x, 0, false};
}

TableEquations tableEquations(std::span<const Point> contour) {
  TableEquations table(contour.size());
  for (std::size_t i = 1; i < contour.size(); ++i)
    table[i] = equationArete(contour[i - 1], contour[i]);
  return table;
}

Croisement croisementSegment(double x0, double m, double p, bool d, double xa, double ya,
                             double xb, double yb) {
  double g = 0;
  double f = xa;
  const bool dSeg = xa != xb;
  if (dSeg) {
    g = (yb - ya) / (xb - xa);
    f = ya - g * xa;
  }
  if (m == g && d == dSeg) {
    if (p == f) return {true, xa, ya};
    return {};
  }
  if (d && dSeg) {
    const double x = (f - p) / (m - g);
    return {true, x, g == 0 ? f : m * x + p};
  }
  if (d) return {true, xa, xa * m + p};
  if (dSeg) return {true, x0, x0 * g + f};
  // Two vertical lines: only the abscissa of the given line is handed back, and no crossing
  // is reported even where they coincide.
  return {false, x0, {}};
}

namespace {

bool appliquer(const Croisement& c) {
  if (c.x) CX1 = *c.x;
  if (c.y) CY1 = *c.y;
  return c.resultat;
}

}  // namespace

bool Intersection3_Ligne_Ligne(double x1, double m1, double p1, bool d1, double x2, double m2,
                               double p2, bool d2) {
  return appliquer(croisementEquations(x1, m1, p1, d1, x2, m2, p2, d2));
}

bool Intersection2_Ligne_Ligne(double x0, double m, double p, bool d, double xa, double ya,
                               double xb, double yb) {
  return appliquer(croisementSegment(x0, m, p, d, xa, ya, xb, yb));
}

bool Point2_In_Line(double x, double y, double xa, double ya, double xb, double yb) {
  if (x < xa && x < xb) return false;
  if (x > xa && x > xb) return false;
  if (y < ya && y < yb) return false;
  if (y > ya && y > yb) return false;
  return true;
}

}  // namespace Geometrie
