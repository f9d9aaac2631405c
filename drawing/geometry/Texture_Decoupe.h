#pragma once
// Clipping of one texture segment by a shape: the pieces of the segment from p1 to p2 that lie
// inside, in the order they are to be appended to the segment list. Unlike hatching's clips,
// which edit a list in place, these only say what to append: 0, 1 or 2 pieces a segment.
//
// Crossings lie on the segment when Sur_Segment accepts them within the tolerance: the
// segment's own box, forgiving only rounding, and the tolerance off its line.
#include <cstdint>
#include <optional>
#include <vector>

#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Geometrie_Polygone.h"
#include "drawing/geometry/Hachure_Decoupe.h"
#include "drawing/geometry/Intersection_Contour.h"

namespace Texture {

using Hachure::Pt;

struct Piece {
  Pt a, b;
};

// By the rectangle of a box whose edge lines run through the corners c0 and c1. Both ends in
// the box (bounds included): the segment whole. Else the crossings: both on the segment, the
// chord in the order the crossings were found; one, from the first end to it when that end is
// inside, else from it to the second end. A line that touches the rectangle only at a corner
// has that corner for both crossings. `l` comes back as the crossing search left it.
std::vector<Piece> Decoupe_Rect(Pt p1, Pt p2, const Geometrie::Boite& b, Pt c0, Pt c1, double tol,
                                Hachure::Ligne& l);

// By the ellipse inscribed in a box. The line must cut the ellipse (else nothing); both ends
// inside or on it: the segment whole. One end inside: from that end to the crossing on the
// segment, the one farther from that end when both are, so that an end lying on the ellipse
// keeps the chord. No end inside: the chord, the crossing with the larger x first.
std::vector<Piece> Decoupe_Ovale(Pt p1, Pt p2, const Geometrie::Boite& b, double tol, Hachure::Ligne& l);

// By the edges of an outline (a polygon's points or a spline's computed outline): cut at every
// crossing with an edge, ordered from p1, each piece kept when its point a third of the way
// along (a polygon) or its midpoint (a spline) lies inside. No crossing: the whole segment when
// either end lies inside.
std::vector<Piece> Decoupe_Contour(Pt p1, Pt p2, const Hachure::Aretes& aretes, const Hachure::Contient& dedans,
                                   Hachure::Jugement jugement);

// By the sector of an arc, from the crossings `sol` that Hachure::Intersection_Ligne_Arc found
// with the radii (the curve's first, then the start radius's, then the end radius's). `tol` is
// the caller's tolerance, `tolZoom` the sheet's own, which the order tests use. A case that
// would read a crossing that was not found cuts the segment at the crossings on it and keeps
// the pieces whose midpoint lies in the sector.
std::vector<Piece> Decoupe_Arc(Pt p1, Pt p2, const std::vector<Geometrie::XY>& sol,
                               const Geometrie::ArcGeom& arc, double tol, double tolZoom);

// The tiles of a cell of cw × ch laid from the corner of a box of w × h: columns 0 to
// colonnes and rows 0 to rangees, the counts truncated. None when a size is not above 0, when a
// count is not finite, or when there would be more than Tuiles_Max tiles.
struct Pavage {
  std::int64_t colonnes = 0, rangees = 0;
};
inline constexpr double Tuiles_Max = 4e6;
std::optional<Pavage> Paves(double w, double h, double cw, double ch);

}  // namespace Texture
