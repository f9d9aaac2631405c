/*
 * Finds where a tangent from a given point touches an ellipse, by solving two equations that share
 * both through namespace variables.
 */
#include "drawing/geometry/Tang_Oval.h"

#include "base/Garde.h"
#include "drawing/geometry/Geometrie.h"

namespace Tang_Oval {

// The line through both contact points: with a = b = 1 and x1 = 2, y1 = 0, X is 0.5 and Y is
// ±√0.75.
double fonction1(double X, double Y) { return X * x1 / a / a + Y * y1 / b / b - 1; }
double fonction2(double X, double Y) { return X * X / a / a + Y * Y / b / b - 1; }
double df1x(double, double) { return x1 / a / a; }
double df1y(double, double) { return y1 / b / b; }
double df2x(double X, double) { return 2 * X / a / a; }
double df2y(double, double Y) { return 2 * Y / b / b; }

bool TO_Resolution(double x, double y, double departX, double departY, double tol) {
  return Garde("Tang_Oval:TO_Resolution", [&] {
    // The equations hold for an ellipse centred on the origin.
    x1 = x - xc;
    y1 = y - yc;
    static constexpr Geometrie::NewtonSystem systeme{fonction1, fonction2, df1x,
                                                     df1y,      df2x,      df2y};
    return Geometrie::newtonAutour(systeme, xc, yc, departX, departY, tol, TO_solx, TO_soly);
  });
}

}  // namespace Tang_Oval
