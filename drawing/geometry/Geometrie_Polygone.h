#pragma once
// Containment in polygon and spline outlines. An outline is turned once into a table of edge
// equations (Tab_EquaDroite) that every later point test on it reads, so a loop over many
// points computes no edge line twice. Crossings come back through CX1, CY1 like every geometry
// routine's result point; the pure functions below return them instead.
#include <optional>
#include <span>
#include <vector>

#include "drawing/geometry/EquationDroite.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Point.h"

namespace Geometrie {

// Entry j holds the edge from point j-1 to point j of the outline last built; entry 0 never
// holds one, and there is no closing edge. Upper bound 0 at start, -1 once a user empties it.
using TableEquations = std::vector<std::optional<EquationDroite>>;
inline TableEquations Tab_EquaDroite(1);

// ---- Pure layer -------------------------------------------------------------------------

// The equation of the edge from p to q: vertical exactly when their x are equal.
EquationDroite equationArete(const Point& p, const Point& q);
TableEquations tableEquations(std::span<const Point> contour);

// What an intersection in equation form reports: its result, and the coordinates it writes
// (a case may write one, both or neither; the registers keep what is not written).
struct Croisement {
  bool resultat = false;
  std::optional<double> x;
  std::optional<double> y;
};
// Lines in equation form: abscissa (used when vertical), slope, intercept, not-vertical flag.
// Here, to be inlined in the loops over every edge of an outline for every hatch line.
inline Croisement croisementEquations(double x1, double m1, double p1, bool d1, double x2, double m2,
                                      double p2, bool d2) {
  // Parallel or identical lines, of either kind: the slope slots and the flags compare.
  if (m1 == m2 && d1 == d2) return {p1 == p2, {}, {}};
  if (d1 && d2) {
    const double x = (p2 - p1) / (m1 - m2);
    // On a horizontal second line the crossing's y is its intercept itself, so that it lands
    // exactly on a horizontal edge.
    return {true, x, m2 == 0 ? p2 : m1 * x + p1};
  }
  if (d1) return {true, x2, x2 * m1 + p1};
  if (d2) return {true, x1, x1 * m2 + p2};
  return {x2 == x1, x1, {}};
}
// A line in equation form and the infinite line through (xa, ya), (xb, yb).
Croisement croisementSegment(double x0, double m, double p, bool d, double xa, double ya,
                             double xb, double yb);

// The two registers as a point test leaves them.
struct Registres {
  double x = 0;
  double y = 0;
};
// Even-odd containment of (x, y) in the outline through the points, by a ray along an axis
// leaving (x, y) away from the centre (cx, cy) of the outline's box; the edge lines come from
// the table built for the same points. The outline is closed when its last point equals its
// first, else the edge from its last point back to its first closes it.
// A vertex on the ray's line, and a run of edges lying along it, count as the outline passing
// that line there: one crossing when the points just before and just after the run lie on
// opposite sides of the ray's line, none when on the same side, and only when the run's last
// vertex lies strictly beyond (x, y). The outline is followed around its first point as
// around any other, so how a closed outline is listed does not change the answer.
bool pointDansContour(double x, double y, std::span<const Point> contour,
                      const TableEquations& table, double cx, double cy, Registres& reg);

// ---- Routines ----------------------------------------------------------------------------

bool Intersection3_Ligne_Ligne(double x1, double m1, double p1, bool d1, double x2, double m2,
                               double p2, bool d2);
bool Intersection2_Ligne_Ligne(double x0, double m, double p, bool d, double xa, double ya,
                               double xb, double yb);
// Within the closed box of the segment (xa, ya)-(xb, yb); writes nothing.
bool Point2_In_Line(double x, double y, double xa, double ya, double xb, double yb);

}  // namespace Geometrie
