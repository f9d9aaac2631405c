#pragma once
// Where an unbounded straight line meets the ellipse inscribed in a box, or the four edges of a
// rectangle. The line is given by two of its points; the crossings come back in the same four
// numbers (the sheet hands them over through Geometrie::CX1 … CY2). A false result leaves them
// as they were.
#include "drawing/geometry/Boite.h"

namespace Hachure {

struct Ligne {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A line that is not vertical and cuts the ellipse at two distinct points: the crossing with
// the larger x first. A vertical line (x1 == x2) within the box's x range: the crossing with
// the smaller y first. A line that misses or only touches the ellipse gives false. A box of
// zero width or height holds no ellipse to cut: false.
bool Intersection_Ligne_Oval(Ligne& l, const Geometrie::Boite& b);

// The rectangle's edges are the lines through its two opposite corners c0 and c1; a crossing
// counts only within the box, bounds included. Crossings are tried on x = c0.x, x = c1.x,
// y = c0.y, y = c1.y in that order: the first found is the first result, the last found the
// second (with one crossing only, the second given point stays). A corner found again on its
// other edge is not taken twice, so that it cannot replace the line's other crossing. A
// vertical line within the box gives y1 = c0.y and y2 = c1.y, its x unchanged. `trouves`, when
// given, receives how many distinct crossings were taken (0, 1 or 2).
bool Intersection_Ligne_Rect(Ligne& l, const Geometrie::Boite& b, double c0x, double c0y, double c1x,
                             double c1y, int* trouves = nullptr);

}  // namespace Hachure

#include <vector>

#include "drawing/geometry/Geometrie.h"

namespace Hachure {

// Whether (x, y) lies on the segment from (x1, y1) to (x2, y2): in the segment's closed box,
// and, unless the segment is vertical, nearer than tol to its line. The box is widened by a
// billionth of the coordinates only, which keeps a crossing of a horizontal or vertical segment
// that rounding put a hair outside it; tol never widens the box.
bool Sur_Segment(double x, double y, double x1, double y1, double x2, double y2, double tol);

// An arc as the hatching reads it: its sector (centre, radius, start and signed sweep in
// degrees) and its box in x as its last Min_Max left it.
struct ArcHachure {
  Geometrie::ArcGeom geom;
  double Min_x = 0, Max_x = 0;
};

// Where the unbounded line through l's two points meets the arc's curve within its span and,
// with `avecRayons`, its two radii (the start radius first) within `tolRayon`: the arc then
// bounds its sector, a pie. The solutions come in that order, unmerged; a line whose circle
// crossings were not computed (it misses or touches the circle, or is vertical outside the
// arc's box) has its own two points tested for the sector instead. l holds afterwards the two
// circle crossings (or the given points), its first point overwritten by every radius crossing
// found, as the sheet's registers are left.
std::vector<Geometrie::XY> Intersection_Ligne_Arc(Ligne& l, const ArcHachure& arc,
                                                  bool avecRayons, double tolRayon);

}  // namespace Hachure
