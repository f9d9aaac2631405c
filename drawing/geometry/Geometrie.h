#pragma once
// Plane geometry of the drawing, knowing no drawing object. Coordinates are points, y grows down the page; angles
// are radians from +x toward +y (clockwise on the page), in [0, 2π) where a routine returns one.
//
// The drawing code hands points back through the six registers below: a routine that finds a
// point writes CX1 then CY1 and nothing else; one that reports false leaves them alone; the
// caller reads them right after the call, before any other writer runs. Under the registers
// sits a layer of pure functions taking and returning values, which is what the routines
// compute with and what new code should prefer.
#include <numbers>
#include <optional>

#include "platform/core/Graphics.h"

struct Point;

namespace Geometrie {

// Result registers. CX1, CY1: the point a routine hands back (crossing, nearer point, turned
// point). CX2, CY2: the sheet's line-and-shape intersections only. M_x, M_y: the snap point
// of the objects' Extremite_Near and Centre_Near.
inline double CX1 = 0;
inline double CY1 = 0;
inline double CX2 = 0;
inline double CY2 = 0;
inline double M_x = 0;
inline double M_y = 0;

// The one π of the drawing, the standard library's. The drawing files and the hatching depend
// on these exact doubles, which are the ones the constants were always written with.
inline constexpr double Pi = std::numbers::pi;
inline constexpr double DeuxPi = 2 * Pi;
inline constexpr double PiSur2 = Pi / 2;
inline constexpr double TroisPiSur2 = 3 * Pi / 2;
static_assert(Pi == 3.141592653589793 && DeuxPi == 6.283185307179586 &&
              PiSur2 == 1.5707963267948966 && TroisPiSur2 == 4.71238898038469);

// ---- Pure layer -------------------------------------------------------------------------

using XY = platform::PointF;

// The two ways two lines are told vertical and two ends told shared: the routine on
// coordinates and the one on line objects differ only there.
struct CrossingRules {
  double verticalWithin;  // a segment whose ends differ in x by at most this is vertical
  bool exactSharedEnds;   // parallel segments share an end only when equal, else within 1e-7
};
inline constexpr CrossingRules OnCoordinates{1e-7, false};
inline constexpr CrossingRules OnLineObjects{1e-6, true};

// The crossing of the infinite lines through (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4); for
// parallel lines, the first shared end (of the first segment) or nothing.
std::optional<XY> crossing(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, CrossingRules rules = OnCoordinates);
// Of (x1, y1) and (x2, y2), the one nearer to (x, y); the second at equal distances.
XY nearer(double x, double y, double x1, double y1, double x2, double y2);
// (x, y) turned about (cx, cy) by angle, in polar form.
XY turned(double cx, double cy, double x, double y, double angle);

// A band of a thick line drawn from a start point along (dx, dy), the direction measured as
// the angle t of the unit vector (sin t, cos t) from the y axis toward the x axis. Its normal
// is the angle a quarter turn on; a direction of no y is ±π/2, by the sign of dx.
double normaleBande(double dx, double dy);
// The band's two corners beside (x, y) at half width h: (x, y) + h (sin n, cos n) first, then
// the one at n − π.
struct CoinsBande {
  XY a, b;
};
CoinsBande coinsBande(double x, double y, double normale, double h);

// Point tests on plain values. Boxes are taken as given, never reordered.
bool inBox(double x, double y, double minX, double minY, double maxX, double maxY);
// Inside or on the ellipse inscribed in the box; a box of no width or height holds nothing.
bool inEllipse(double x, double y, double minX, double minY, double maxX, double maxY);
// Inside the sector of an arc (centre, radius, start and signed sweep in degrees): within the
// radius plus 1e-6 of the centre and within the span, bounds included. The centre itself is
// seen at angle 0.
bool inSector(double x, double y, double cx, double cy, double r, double startDeg,
              double sweepDeg);

// An arc as the containment tests see it: centre, radius, start and signed sweep in degrees.
struct ArcGeom {
  double cx = 0, cy = 0, r = 0, startDeg = 0, sweepDeg = 0;
};
// Whether an arc lies in a box (its whole circle, by the ends of the axes), in the ellipse
// inscribed in a box (its whole circle, by the ends of the axes and the 45° points), or in the
// sector of another arc (by its centre, its two ends and those of the eight points it reaches).
bool arcInBox(const ArcGeom& arc, double minX, double minY, double maxX, double maxY);
bool arcInEllipse(const ArcGeom& arc, double minX, double minY, double maxX, double maxY);
bool arcInSector(const ArcGeom& arc, const ArcGeom& conteneur);

// Newton's method in two unknowns, as the ellipse solvers run it: the larger of J11 and J21 is
// the pivot (partial pivoting); a pivot (or the reduced J22) that is 0 or not a number abandons
// the run, which happens only where the Jacobian itself is singular or undefined.
// It has converged when both changes of a step are within tol; a run that has not converged
// after maxSteps steps has failed (one more step is taken and not kept).
struct NewtonSystem {
  double (*fonction1)(double X, double Y);
  double (*fonction2)(double X, double Y);
  double (*df1x)(double X, double Y);
  double (*df1y)(double X, double Y);
  double (*df2x)(double X, double Y);
  double (*df2y)(double X, double Y);
};
enum class NewtonEnd { Converged, Abandoned, StepLimit };
struct NewtonRun {
  NewtonEnd end;
  XY solution;  // meaningful only when converged
  int steps;
};
NewtonRun newton(const NewtonSystem& s, XY start, double tol, int maxSteps = 100);
// A run of an ellipse solver about its centre (xc, yc): the start and the answer are absolute,
// the system sees centre-relative unknowns. Beeps when the steps run out; sets solx, soly only
// on convergence, so that a failed run keeps the previous solution.
bool newtonAutour(const NewtonSystem& s, double xc, double yc, double departX, double departY,
                  double tol, double& solx, double& soly);

// ---- Routines on coordinates and points --------------------------------------------------

bool Test_PtInRect(double x, double y, double x1, double y1, double x2, double y2);
double Distance(double x1, double y1, double x2, double y2);
double Distance(const Point& p1, const Point& p2);
double Angle2Pt(double x1, double y1, double x2, double y2);
double Angle2Pt(const Point& p1, const Point& p2);
// Whether a lies between b and c (either order) widened by m, the span followed once across 0
// or 2π.
bool Angle_In_Two_Other(double a, double b, double c, double m);
bool Points_egal(double x1, double y1, double x2, double y2);
void PointPlusProche(double x, double y, double x1, double y1, double x2, double y2);  // → CX1, CY1
void Rotate_Point(double cx, double cy, double x, double y, double angle);            // → CX1, CY1
bool Point_In_Line(double x, double y, double x1, double y1, double x2, double y2, double tol);
// True with the crossing in CX1, CY1; false leaves the registers.
bool Intersection_Ligne_Ligne(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4);

}  // namespace Geometrie
