/*
 * Clips hatch segments against a rectangle, an oval or a pie, editing the caller's coordinate
 * arrays in place. The three list clippers compare a segment's ends with the crossings of its line
 * and the outline, then move, split or drop it through Liste. Drops are only noted during the walk
 * and carried out when Compactage goes out of scope, so indexes hold meanwhile. cutOutside matters
 * only where no crossing is found; cutInside decides the rest. Decoupe_Arc_Aux_Coupures instead
 * takes one segment and returns its kept pieces.
 */
#include "drawing/geometry/Hachure_Decoupe.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "drawing/geometry/Geometrie.h"

namespace Hachure {

void Liste::Supprime(long n) {
  if (n < 1 || n > Haut()) throw std::out_of_range("segment " + std::to_string(n));
  supprimes_.push_back(n);
}

void Liste::Compacte() {
  if (supprimes_.empty()) return;
  std::vector<char> garde(x_.size(), 1);
  for (long n : supprimes_) garde[std::size_t(n)] = garde[std::size_t(n - 1)] = 0;
  supprimes_.clear();
  std::size_t j = 0;
  // Survivors slide down in place; j never passes i, so no entry is overwritten before it is read.
  for (std::size_t i = 0; i < x_.size(); ++i) {
    if (!garde[i]) continue;
    x_[j] = x_[i];
    y_[j] = y_[i];
    ++j;
  }
  x_.resize(j);
  y_.resize(j);
}

void Liste::Deplace(long i, Pt p) {
  x_.at(std::size_t(i)) = p.x;
  y_.at(std::size_t(i)) = p.y;
}

void Liste::Ajoute(Pt s, Pt t) {
  x_.push_back(s.x);
  x_.push_back(t.x);
  y_.push_back(s.y);
  y_.push_back(t.y);
}

void Liste::Coupe(long n, Pt P, Pt Q, Pt A, double tol) {
  const bool pProche = Sur_Segment(P.x, P.y, A.x, A.y, Q.x, Q.y, tol);
  const Pt proche = pProche ? P : Q, loin = pProche ? Q : P;
  // The old first end is read before Deplace overwrites it. With A at 10, the first end at 0 and
  // cuts at 4 and 6, the piece 4–0 is appended and 10–6 stays.
  Ajoute(loin, At(n - 1));
  Deplace(n - 1, proche);
}

namespace {

// Puts the dropped segments out of the list when a clipping ends, however it ends.
struct Compactage {
  Liste& l;
  ~Compactage() { l.Compacte(); }
};

bool SurSegment(Pt p, Pt e2, Pt e1, double tol) { return Sur_Segment(p.x, p.y, e2.x, e2.y, e1.x, e1.y, tol); }

}  // namespace

void Decoupe_Rect(Liste& l, const Geometrie::Boite& b, Pt c0, Pt c1, bool cutInside, bool cutOutside,
                  double tol) {
  Compactage fin{l};
  const auto dedans = [&](Pt p) { return Geometrie::inBox(p.x, p.y, b.x1, b.y1, b.x2, b.y2); };
  for (long n = l.Haut(); n >= 1; n -= 2) {
    const Pt E2 = l.At(n), E1 = l.At(n - 1);
    const bool I2 = dedans(E2), I1 = dedans(E1);
    if (I2 && I1) {
      if (cutInside) l.Supprime(n);
      continue;
    }
    Ligne ligne{E2.x, E2.y, E1.x, E1.y};
    if (!Intersection_Ligne_Rect(ligne, b, c0.x, c0.y, c1.x, c1.y)) {
      if (cutOutside) l.Supprime(n);
      continue;
    }
    // The call has put the crossings into ligne; they belong to the unbounded line, so either may
    // lie beyond the segment's ends.
    const Pt C1{ligne.x1, ligne.y1}, C2{ligne.x2, ligne.y2};
    const bool A1 = SurSegment(C1, E2, E1, tol);
    if (cutInside) {
      if (I2 || I1) {
        // The inside end moves to the crossing on the segment: with ends at 0 and 10 and crossings
        // at 4 and 20, the end at 10 goes to 4 and 0–4 remains.
        l.Deplace(I2 ? n : n - 1, A1 ? C1 : C2);
      } else if (A1 && SurSegment(C2, E2, E1, tol)) {
        l.Coupe(n, C1, C2, E2, tol);
      }
    } else {
      const bool A2 = SurSegment(C2, E2, E1, tol);
      if (A1 && A2) {
        l.Deplace(n, C1);
        l.Deplace(n - 1, C2);
      } else if (A1 || A2) {
        l.Deplace(I2 ? n - 1 : n, A1 ? C1 : C2);
      } else {
        l.Supprime(n);
      }
    }
  }
}

void Decoupe_Ovale(Liste& l, const Geometrie::Boite& b, bool cutInside, bool cutOutside, double tol) {
  Compactage fin{l};
  const auto dedans = [&](Pt p) {
    return Geometrie::inEllipse(p.x, p.y, b.x1, b.y1, b.x2, b.y2);
  };
  for (long n = l.Haut(); n >= 1; n -= 2) {
    const Pt E2 = l.At(n), E1 = l.At(n - 1);
    Ligne ligne{E2.x, E2.y, E1.x, E1.y};
    if (!Intersection_Ligne_Oval(ligne, b)) {
      if (cutOutside) l.Supprime(n);
      continue;
    }
    const Pt C1{ligne.x1, ligne.y1}, C2{ligne.x2, ligne.y2};
    const bool I2 = dedans(E2), I1 = dedans(E1);
    if (cutInside) {
      if (I2 && I1) {
        l.Supprime(n);
      } else if (I2 || I1) {
        l.Deplace(I2 ? n : n - 1, SurSegment(C1, E2, E1, tol) ? C1 : C2);
      } else if (SurSegment(C1, E2, E1, tol) && SurSegment(C2, E2, E1, tol)) {
        l.Coupe(n, C1, C2, E2, tol);
      }
    } else {
      const bool A1 = SurSegment(C1, E2, E1, tol), A2 = SurSegment(C2, E2, E1, tol);
      if (A1 && A2) {
        l.Deplace(n, C1);
        l.Deplace(n - 1, C2);
      } else if (A1 || A2) {
        l.Deplace(I2 ? n - 1 : n, A1 ? C1 : C2);
      } else if (!(I2 && I1)) {
        // Two inside ends with no crossing on the segment mean that it lies wholly in the ellipse,
        // so it stays.
        l.Supprime(n);
      }
    }
  }
}

void Decoupe_Arc(Liste& l, const ArcHachure& arc, bool cutInside, bool cutOutside, double tol,
                 double tolZoom) {
  Compactage fin{l};
  const auto& g = arc.geom;
  const auto dedans = [&](Pt p) {
    return Geometrie::inSector(p.x, p.y, g.cx, g.cy, g.r, g.startDeg, g.sweepDeg);
  };
  for (long n = l.Haut(); n >= 1; n -= 2) {
    const Pt E2 = l.At(n), E1 = l.At(n - 1);
    // The scratch line carries the segment, second end first; one case cuts it back as it goes.
    Pt el0 = E2, el1 = E1;
    Ligne ligne{E2.x, E2.y, E1.x, E1.y};
    const std::vector<Geometrie::XY> sol = Intersection_Ligne_Arc(ligne, arc, true, tolZoom);
    // The last index, −1 for no crossing. The cases below treat 0 and 1 as one pair and 2 and 3 as
    // another, so the order of sol matters.
    const long u = long(sol.size()) - 1;
    if (u == -1) {
      if (cutOutside) l.Supprime(n);
      continue;
    }
    const auto S = [&](long i) { return Pt{sol[std::size_t(i)].x, sol[std::size_t(i)].y}; };
    // The index test comes first so that S never reads past the end. el0 and el1 are captured by
    // reference: changing them changes what later calls test.
    const auto sur = [&](long i, double t) { return i <= u && SurSegment(S(i), el0, el1, t); };
    const bool I2 = dedans(E2), I1 = dedans(E1);

    if (cutInside && I2 && I1) {  // case A
      if (u <= 1) {
        l.Supprime(n);
      } else if (u == 3) {
        // A pie wider than a half turn can hold both ends and still leave a gap between them; only
        // that gap, S(2) to S(3), is kept.
        if (sur(2, tol) || sur(3, tol)) {
          l.Deplace(n, S(2));
          l.Deplace(n - 1, S(3));
        } else {
          l.Supprime(n);
        }
      }
    } else if (cutInside) {  // case B
      std::vector<long> H;
      for (long i = 0; i <= u; ++i)
        if (sur(i, tol)) H.push_back(i);
      const long h = long(H.size());
      if (I2 || I1) {  // B1: cut the inside end back to the outline
        const long dedansFin = I2 ? n : n - 1;
        if (h == 1) {
          l.Deplace(dedansFin, S(H[0]));
        } else if (h >= 2) {
          // Tested before the loop shortens the segment, which could leave these two crossings off
          // it.
          if (u >= 3 && sur(2, tol) && sur(3, tol)) l.Ajoute(S(2), S(3));
          // Each hit shortens the segment the next test uses, so the end finishes at whichever of
          // the two crossings is nearer the outside end: with 0 outside and 10 inside, hits at 7
          // then 3 finish at 3, and so do 3 then 7.
          for (long i : {0L, 1L}) {
            if (!sur(i, tol)) continue;
            (I2 ? el0 : el1) = S(i);
            l.Deplace(dedansFin, S(i));
          }
        }
      } else if (h >= 2) {  // B2: passing through
        l.Coupe(n, S(H[0]), S(H[1]), el0, tol);
        // Coupe has removed the whole stretch between the first two crossings; this puts back the
        // part between the other two.
        if (u == 3 && h == 4) l.Ajoute(S(2), S(3));
      }
    } else if (I2 && I1) {  // case C
      if (u == 3 && sur(3, tol)) l.Coupe(n, S(3), S(2), el0, tol);
    } else if (I2 || I1) {  // case D1: cut the outside end back to the outline
      const long dehorsFin = I2 ? n - 1 : n;
      if (u == 1) {
        if (sur(0, tol))
          l.Deplace(dehorsFin, S(0));
        else if (sur(1, tol))
          l.Deplace(dehorsFin, S(1));
      } else if (u == 0) {
        if (sur(0, tol)) l.Deplace(dehorsFin, S(0));
      } else {
        const bool a0 = sur(0, tolZoom), a1 = !a0 && sur(1, tolZoom);
        if (a0 || a1) {
          const Pt K = a0 ? S(0) : S(1);
          // The end moves before Coupe, which copies the current first end into the piece it
          // appends; in the other order that piece could still reach the old outside end.
          l.Deplace(dehorsFin, K);
          if (sur(2, tolZoom) && u == 3) l.Coupe(n, S(3), S(2), el0, tolZoom);
        } else if (sur(2, tolZoom)) {
          l.Deplace(dehorsFin, S(2));
        } else if (u == 3) {
          l.Deplace(dehorsFin, S(3));
        }
      }
    } else {  // case D2: both ends outside
      bool touche = false;
      for (long i = 0; i <= u && !touche; ++i) touche = sur(i, tol);
      if (!touche) {
        l.Supprime(n);
        continue;
      }
      const bool a0 = sur(0, tolZoom), a1 = a0 && sur(1, tolZoom);
      if (a0 && a1) {
        l.Deplace(n, S(0));
        l.Deplace(n - 1, S(1));
        if (u == 3) l.Coupe(n, S(3), S(2), S(0), tolZoom);
      } else if (u >= 2) {
        const Pt bout = u == 3 && sur(3, tolZoom) ? S(3) : S(2);
        l.Deplace(n, a0 ? S(0) : S(1));
        l.Deplace(n - 1, bout);
      }
    }
  }
}

}  // namespace Hachure

namespace Hachure {

std::vector<Morceau> Decoupe_Arc_Aux_Coupures(Geometrie::XY a, Geometrie::XY b,
                                              const std::vector<Geometrie::XY>& coupures,
                                              const Geometrie::ArcGeom& arc, bool garderExterieur,
                                              double tol) {
  std::vector<Geometrie::XY> points;
  for (const auto& c : coupures)
    if (Geometrie::Point_In_Line(c.x, c.y, a.x, a.y, b.x, b.y, tol)) points.push_back(c);
  const auto d = [&](const Geometrie::XY& p) { return std::hypot(p.x - a.x, p.y - a.y); };
  std::stable_sort(points.begin(), points.end(),
                   [&](const Geometrie::XY& p, const Geometrie::XY& q) { return d(p) < d(q); });
  // The ends join after the sort, so they stay first and last even when a crossing coincides with
  // one; the zero-length piece this makes is skipped below.
  points.insert(points.begin(), a);
  points.push_back(b);
  std::vector<Morceau> gardes;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Geometrie::XY p = points[i], q = points[i + 1];
    if (p.x == q.x && p.y == q.y) continue;
    // From 0 to 10 with cuts at 7 and 3, the points are 0, 3, 7, 10 and the midpoints tested 1.5,
    // 5 and 8.5. Without cuts the whole segment is judged by its midpoint.
    const bool dedans = Geometrie::inSector((p.x + q.x) / 2, (p.y + q.y) / 2, arc.cx, arc.cy, arc.r,
                                            arc.startDeg, arc.sweepDeg);
    if (dedans != garderExterieur) gardes.push_back({p, q});
  }
  return gardes;
}

}  // namespace Hachure
