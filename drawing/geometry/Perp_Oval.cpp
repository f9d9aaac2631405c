/*
 * Hands Newton's method two equations and their partial derivatives, which read the ellipse and
 * the given point from shared namespace variables.
 */
#include "drawing/geometry/Perp_Oval.h"

#include "base/Garde.h"
#include "drawing/geometry/Geometrie.h"

namespace Perp_Oval {

// Zero where the vector from (X, Y) to (x1, y1) is parallel to the ellipse's normal (X/a², Y/b²).
double fonction1(double X, double Y) { return a * a * x1 * Y - b * b * y1 * X - X * cc * Y; }
double fonction2(double X, double Y) { return X * X / a / a + Y * Y / b / b - 1; }
double df1x(double, double Y) { return -(b * b * y1 + Y * cc); }
double df1y(double X, double) { return a * a * x1 - X * cc; }
double df2x(double X, double) { return 2 * X / a / a; }
double df2y(double, double Y) { return 2 * Y / b / b; }

bool PO_Resolution(double x, double y, double departX, double departY, double tol) {
  return Garde("Perp_Oval:PO_Resolution", [&] {
    // Set before the solve, since fonction1 and its derivatives read them.
    x1 = x - xc;
    y1 = y - yc;
    static constexpr Geometrie::NewtonSystem systeme{fonction1, fonction2, df1x,
                                                     df1y,      df2x,      df2y};
    return Geometrie::newtonAutour(systeme, xc, yc, departX, departY, tol, PO_solx, PO_soly);
  });
}

}  // namespace Perp_Oval
