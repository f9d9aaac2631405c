#pragma once
// The foot of the perpendicular from a point to an ellipse whose axes are parallel to x and y,
// by Newton's method. The caller sets a, b, cc (a² − b²), xc and yc, calls PO_Resolution and
// reads PO_solx, PO_soly. The previous solution is both the usual start guess and the answer
// kept when a solve fails.

namespace Perp_Oval {

inline double a = 0;   // semi-axis along x
inline double b = 0;   // semi-axis along y
inline double cc = 0;  // a² − b²
inline double xc = 0;  // centre
inline double yc = 0;
inline double x1 = 0;  // the given point, relative to the centre
inline double y1 = 0;
inline double PO_solx = 0;  // the solution, absolute
inline double PO_soly = 0;

// Equations and partial derivatives in the centre-relative unknowns X, Y.
double fonction1(double X, double Y);
double fonction2(double X, double Y);
double df1x(double X, double Y);
double df1y(double X, double Y);
double df2x(double X, double Y);
double df2y(double X, double Y);

// True when the solve converged (the point is in PO_solx, PO_soly). False when the Jacobian
// was singular (silently) or it did not converge in 100 steps (with the beep): the previous
// solution is then left in place.
bool PO_Resolution(double x, double y, double departX, double departY, double tol);

}  // namespace Perp_Oval
