#pragma once
// The sheet's one box, axis-aligned, in points, y downwards, and what the drawing asks of boxes
// and segments: their union, whether a segment passes through a box, whether two segments
// cross, what is left of a segment outside some boxes. The text placer, the hatching clips and
// the beam drawings all test with these, so that a text kept clear and a line stopped at it
// agree on where its box is. Value in, value out.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/geometry/Point.h"

namespace Geometrie {

// (x1, y1) the top-left corner, (x2, y2) the bottom-right one. A box whose x2 < x1 or y2 < y1
// (inverted) covers nothing: it touches no box and no segment passes through it.
struct Boite {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double Largeur() const { return x2 - x1; }
  double Hauteur() const { return y2 - y1; }
  // All four coordinates finite.
  bool Finie() const {
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
  }
  // Whether p lies in the box, its edges included.
  bool Contient(Point p) const { return x1 <= p.x && p.x <= x2 && y1 <= p.y && p.y <= y2; }
  // Whether the boxes share more than `marge` points on both axes: with 0, an overlap of some
  // width (boxes meeting along an edge do not touch); with a negative marge, a gap narrower
  // than -marge.
  // Defined here: the placer asks it of every box near every place it tries.
  bool Touche(const Boite& b, double marge = 0) const {
    return std::min(x2, b.x2) - std::max(x1, b.x1) > marge &&
           std::min(y2, b.y2) - std::max(y1, b.y1) > marge;
  }
  // Whether the segment (a, b) passes through the inside of the box shrunk by `marge` on every
  // side (grown, when negative): a segment along an edge or ending on it does not, a point
  // inside does. A box shrunk to nothing, or inverted, is passed through by none.
  // The tests that settle most segments are here, where the placer's loops can inline them.
  bool Coupe(Point a, Point b, double marge = 0) const;
  friend bool operator==(const Boite&, const Boite&) = default;

 private:
  // The clipping of the segment by the box from (bx1, by1) to (bx2, by2).
  static bool Coupe_Dedans(Point a, Point b, double bx1, double by1, double bx2, double by2);
};

// The box that covers nothing, from which a union starts.
inline constexpr Boite Boite_Vide{INFINITY, INFINITY, -INFINITY, -INFINITY};

// The least box holding both, taken coordinate by coordinate (a NaN in b is passed over, one in
// a kept). The union of a box with Boite_Vide is the box.
// Inline: the placer takes unions over every candidate of every mark.
inline Boite Union(const Boite& a, const Boite& b) {
  return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}
// The box grown by dx on the left and right and by dy above and below (shrunk when negative).
// Inline, as the union: the placer grows the boxes near every place it tries.
inline Boite Elargie(const Boite& b, double dx, double dy) { return {b.x1 - dx, b.y1 - dy, b.x2 + dx, b.y2 + dy}; }

inline bool Boite::Coupe(Point a, Point b, double marge) const {
  const auto [bx1, by1, bx2, by2] = Elargie(*this, -marge, -marge);
  if (!(bx1 < bx2) || !(by1 < by2)) return false;
  // A segment wholly to one side of the box, or ending on its edge, does not pass through it:
  // what the clipping finds too, rounding being monotonic, at a fraction of its cost. Only
  // where the clipping's steps are finite along that axis (its NaNs let a side pass).
  const double dx = b.x - a.x, dy = b.y - a.y;
  if ((std::isfinite(dx) && ((a.x <= bx1 && b.x <= bx1) || (a.x >= bx2 && b.x >= bx2))) ||
      (std::isfinite(dy) && ((a.y <= by1 && b.y <= by1) || (a.y >= by2 && b.y >= by2))))
    return false;
  return Coupe_Dedans(a, b, bx1, by1, bx2, by2);
}

// The box a segment spans; all NaN when one of its ends is not finite.
Boite Boite_Segment(Point a, Point b);

// Whether the segments (a, b) and (c, d) cross at a point inside both: each end of either lies
// strictly on one side of the other's line, a millionth of a square point or more off it.
// Segments that only touch (one ends on the other, they share an end), run along the same line,
// or of which one has no length, do not cross.
bool Se_Croisent(Point a, Point b, Point c, Point d);

// A piece of segment.
struct Troncon {
  Point a, b;
  friend bool operator==(const Troncon&, const Troncon&) = default;
};
// What is left of the segment from p to q outside every box (closed: a piece along an edge
// goes), in order from p. The pieces are reckoned as fractions u of p to q, each end being
// p + u (q - p), and those that span no fraction are dropped: a segment through a box's corner
// stays whole, and a zero-length one is one piece, kept unless a box holds it. An inverted or
// not finite box takes nothing.
std::vector<Troncon> Hors_Des_Boites(Point p, Point q, const std::vector<Boite>& boites);

}  // namespace Geometrie
