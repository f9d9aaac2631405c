#pragma once
// The outlines that the sheet's shape conversions lay down, as plain values: the vertices of
// the polygon that replaces a box, rounded box, oval or arc, and the segments of the lines into
// which a shape explodes. The sheet wraps them with the shapes' styles and its object list.
#include <span>
#include <vector>

#include "drawing/geometry/Point.h"

namespace Conversion {

struct Segment {
  Point a;
  Point b;
};

// ---- Polygons: closed by a last vertex on the first, except an open arc ------------------

// Corners a, (b.x, a.y), b, (a.x, b.y), a: in the order the shape's corners were given.
std::vector<Point> Sommets_Rect(const Point& a, const Point& b);
// 149 vertices: the sides and four quarter ellipses of diameters diam1 by diam2, each in 35
// steps of 0.044 rad and its end; starting on the side at a.y next to corner a.
std::vector<Point> Sommets_RRect(const Point& a, const Point& b, double diam1, double diam2);
// 145 vertices in 144 equal steps of angle from (cx + rx, cy), the last back on the first.
std::vector<Point> Sommets_Oval(const Point& a, const Point& b);
// The start, a vertex every whole 0.1 rad of the sweep, and the end computed from the end
// angle; a filled sector adds the centre before and after. Angles in degrees.
std::vector<Point> Sommets_Arc(const Point& centre, double rayon, double debut, double balayage,
                               bool rempli);

// ---- Lines ---------------------------------------------------------------------------------

// The four sides of the box, from a along y = a.y, then through b, back to a.
std::vector<Segment> Cotes_Rect(const Point& a, const Point& b);
// The 63 sides of a polygon on the inscribed ellipse, from (cx + rx, cy) by increasing angle.
std::vector<Segment> Cotes_Oval(const Point& a, const Point& b);
// Chords of 0.1 rad from the start angle, then one to the end point taking what remains.
std::vector<Segment> Cordes_Arc(const Point& centre, double rayon, double debut,
                                double balayage);
// From debut to points[1], then along points[2..]: one segment a pair, nothing closing it.
std::vector<Segment> Segments_Chaine(const Point& debut, std::span<const Point> points);
// Segment k from entry 2k to entry 2k + 1; an entry without a partner in both arrays is
// dropped.
std::vector<Segment> Segments_Texture(const std::vector<double>& tabx,
                                      const std::vector<double>& taby);

}  // namespace Conversion
