#pragma once
// Clipping of the hatch segment list by an outline. The list is two arrays of reals, x and y,
// segment k being entries 2k (its first end) and 2k + 1 (its second end). Each routine walks the
// segments that were in the list when it began, from the last to the first, and edits the list
// only by dropping the segment, moving an end, appending a segment, or splitting it; pieces are
// appended behind the end and not visited again.
//
// The flags: `cutInside` cuts the outline's inside out of the hatching (a hole); `cutOutside`
// drops the segments whose line misses the outline. Hatching keeps only what lies inside an
// outline with (false, true) and cuts a hole with (true, false).
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "drawing/geometry/Geometrie_Polygone.h"
#include "drawing/geometry/Point.h"
#include "drawing/geometry/Intersection_Contour.h"

namespace Hachure {

struct Pt {
  double x = 0, y = 0;
};

class Liste {
 public:
  Liste(std::vector<double>& x, std::vector<double>& y) : x_(x), y_(y) {}
  long Haut() const { return long(x_.size()) - 1; }  // the upper bound; −1 when empty
  Pt At(long i) const { return {x_.at(std::size_t(i)), y_.at(std::size_t(i))}; }
  // Drops segment (n − 1, n). It leaves the arrays at the next Compacte, in one pass, so that
  // a walk dropping many segments stays linear; the segments still to visit keep their
  // indexes either way, and the order of the rest is the same.
  void Supprime(long n);
  void Compacte();
  void Deplace(long i, Pt p);
  void Ajoute(Pt s, Pt t);  // s its first end, t its second
  // Cuts the stretch between P and Q out of segment (n − 1, n), seen from A: the near point is
  // P when P lies on the stretch from A to Q within tol, else Q. A segment from the far point to
  // the first end is appended, then the first end moves to the near point.
  void Coupe(long n, Pt P, Pt Q, Pt A, double tol);

 private:
  std::vector<double>& x_;
  std::vector<double>& y_;
  std::vector<long> supprimes_;
};

// By a rectangle: its box (inside test, bounds included) and two opposite corners (edges).
void Decoupe_Rect(Liste& l, const Geometrie::Boite& b, Pt c0, Pt c1, bool cutInside, bool cutOutside,
                  double tol);
// By the ellipse inscribed in a box.
void Decoupe_Ovale(Liste& l, const Geometrie::Boite& b, bool cutInside, bool cutOutside, double tol);
// By the sector of an arc (a pie): crossings with the curve and both radii. `tolZoom` is the
// sheet's own 3 / zoom, which some cases use in place of `tol`. A case that would read a
// crossing the segment's line does not have (a line through the centre or an end of the arc,
// a tangent line) leaves that segment as it is.
void Decoupe_Arc(Liste& l, const ArcHachure& arc, bool cutInside, bool cutOutside, double tol,
                 double tolZoom);

// A segment from a to b cut by the sector of an arc (a pie) where the cases above would need
// a crossing the line does not have (a line through the centre, where it meets both radii, or
// near an end of the arc): it is cut at those of `coupures` that lie on it within tol, taken
// in order from a; of the pieces, those of non-zero length whose midpoint lies outside the
// sector (`garderExterieur`) or inside it are kept, in that order. None kept: the segment goes.
struct Morceau {
  Geometrie::XY a, b;
};
std::vector<Morceau> Decoupe_Arc_Aux_Coupures(Geometrie::XY a, Geometrie::XY b,
                                              const std::vector<Geometrie::XY>& coupures,
                                              const Geometrie::ArcGeom& arc, bool garderExterieur,
                                              double tol);

// The crossings of a line with the edges of the outline through `sommets` (and, for an open
// outline, the edge from its last point back to its first); `table` holds the edges' equations,
// built from the same points, and both must outlive this. Every comparison is exact but the
// edge's box, which forgives a billionth of its coordinates: an edge an ulp off an axis has a
// box an ulp wide and a slope of 1e16, and the crossing computed through that slope lands a few
// ulps beside it. A line through a vertex gets it from both edges.
struct Croisements {
  std::vector<Pt> segment;       // within the segment's closed box, in edge order
  std::vector<Pt> prolongement;  // beyond its ends, in edge order
};
class Aretes {
 public:
  Aretes(std::span<const Point> sommets, const Geometrie::TableEquations& table);
  Croisements Croisements_Ligne(Pt a, Pt b) const;  // the unbounded line through a and b
  // The same into `r`, emptied first: a caller walking many lines keeps one and its memory.
  void Croisements_Ligne(Pt a, Pt b, Croisements& r) const;

 private:
  std::span<const Point> sommets_;
  const Geometrie::TableEquations& table_;
  bool ferme_ = true;
  // The edges' boxes, each widened by its billionth: entry j for the edge that ends at vertex j,
  // 0 for the closing one.
  std::vector<Geometrie::Boite> boites_;
};
// Orders crossings by their distance from a, by exchanges: i against each later j, swapped when
// strictly farther.
void Ordonne_Depuis(std::vector<Pt>& croisements, Pt a);
// The same with the distances kept in `distances`, whose memory a caller walking many lines
// reuses.
void Ordonne_Depuis(std::vector<Pt>& croisements, Pt a, std::vector<double>& distances);
// The pieces of the segment from a to b cut at the ordered crossings, in order from a, each
// with whether its point a third of the way along (or its midpoint) lies inside.
// `dedans(x, y)` answers the test, `morceau(debut, fin, dedans)` takes each piece; both are
// called straight, not through a std::function: a hatching calls them for every piece.
enum class Jugement { AuTiers, AuMilieu };
template <class Dedans, class Morceau>
void Morceaux(Pt a, Pt b, const std::vector<Pt>& ordonnes, const Dedans& dedans, const Morceau& morceau,
              Jugement jugement = Jugement::AuTiers) {
  Pt debut = a;
  for (std::size_t i = 0; i <= ordonnes.size(); ++i) {
    const Pt fin = i < ordonnes.size() ? ordonnes[i] : b;
    const bool in = jugement == Jugement::AuTiers
                        ? dedans((fin.x - debut.x) / 3 + debut.x, (fin.y - debut.y) / 3 + debut.y)
                        : dedans((debut.x + fin.x) / 2, (debut.y + fin.y) / 2);
    morceau(debut, fin, in);
    debut = fin;
  }
}

// By the outline through `sommets` (a polygon's points, a spline's computed outline), closed by
// an edge from the last vertex back to the first unless the two are equal; `table` holds the
// equations of its edges (built from the same vertices). Each segment is cut at every crossing
// with an edge; each piece stays or goes by whether its point a third of the way along lies
// inside (`dedans`), and the kept pieces are appended while the segment is dropped. A segment
// that meets no edge stays or goes whole by its ends. Every comparison is exact but the edge's
// box, which forgives a billionth of its coordinates (an edge an ulp off an axis). An empty
// vertex list leaves the list as it is; a table that does not fit the vertices throws.
using Contient = std::function<bool(double x, double y)>;
void Decoupe_Polygone(Liste& l, std::span<const Point> sommets,
                      const Geometrie::TableEquations& table, const Contient& dedans,
                      bool cutInside, bool cutOutside);

}  // namespace Hachure
