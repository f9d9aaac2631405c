#pragma once
// Where an unbounded straight line meets the ellipse inscribed in a box, or the four edges of a
// rectangle. The line is given by two of its points; the crossings come back in the same four
// numbers (the sheet hands them over through Geometrie::CX1 … CY2). A false result leaves them
// as they were.

namespace Hachure {

struct Ligne {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct Boite {
  double Min_x = 0, Min_y = 0, Max_x = 0, Max_y = 0;
};

// A line that is not vertical and cuts the ellipse at two distinct points: the crossing with
// the larger x first. A vertical line (x1 == x2) within the box's x range: the crossing with
// the smaller y first. A line that misses or only touches the ellipse gives false. A box of
// zero width or height holds no ellipse to cut: false.
bool Intersection_Ligne_Oval(Ligne& l, const Boite& b);

// The rectangle's edges are the lines through its two opposite corners c0 and c1; a crossing
// counts only within the box, bounds included. Crossings are tried on x = c0.x, x = c1.x,
// y = c0.y, y = c1.y in that order: the first found is the first result, the last found the
// second (with one crossing only, the second given point stays). A corner found again on its
// other edge is not taken twice, so that it cannot replace the line's other crossing. A
// vertical line within the box gives y1 = c0.y and y2 = c1.y, its x unchanged.
bool Intersection_Ligne_Rect(Ligne& l, const Boite& b, double c0x, double c0y, double c1x,
                             double c1y);

}  // namespace Hachure
