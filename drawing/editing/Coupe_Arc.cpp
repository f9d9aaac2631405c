// One line cut by the sector of an arc: the crossings with its curve and its two radii, found
// once, then one case chosen by how many there are, which ends lie in the sector and which
// crossings lie on the line. Keeping the outside and keeping the inside are two tables.

#include <cstddef>
#include <vector>

#include "base/Garde.h"
#include "drawing/editing/Coupe_Commun.h"
#include "drawing/editing/Coupe_Lignes.h"
#include "drawing/geometry/Hachure_Decoupe.h"
#include "drawing/model/Geometrie_Objets.h"

namespace {

using namespace coupe;
using Geometrie::XY;

struct Coupe_Arc {
  WDessin& w;
  std::int64_t index;
  Objet_Dessin& l;
  const Objet_Dessin& arc;
  std::vector<XY> c;  // the crossings: the curve's first, then the start radius's, the end's
  int n;              // the last index of c
  bool keepOutside;
  double tolerance;

  Point& s() { return Debut(l); }
  Point& e() { return Fin(l); }
  bool dedans(const Point& p) const { return Geometrie::Point_In_Arc(p, arc); }
  // Keeping the inside, the sheet's own tolerance is read at each test.
  bool sur(int k) const {
    const XY p = c.at(static_cast<std::size_t>(k));
    return Geometrie::Point_In_Line(p.x, p.y, l, keepOutside ? tolerance : w.Tolerance_Hachure());
  }
  void va(Point& p, int k) const { Va(p, c.at(static_cast<std::size_t>(k))); }
  Objet_Dessin& copie() const { return Copie(w, index); }

  // Where the tables would read a crossing that was not found: the line is cut at the
  // crossings that lie on it, and keeps the pieces on the side it keeps.
  void Aux_Coupures() {
    const Point &a = s(), &b = e();
    const Point &ce = arc.LPoints.at(0), &r = arc.LPoints.at(1), &sw = arc.LPoints.at(2);
    const auto morceaux = Hachure::Decoupe_Arc_Aux_Coupures(
        {a.x, a.y}, {b.x, b.y}, c, {ce.x, ce.y, r.x, r.y, sw.x}, keepOutside,
        keepOutside ? tolerance : w.Tolerance_Hachure());
    if (morceaux.empty()) {
      l.Selected = true;
      return;
    }
    for (std::size_t i = 1; i < morceaux.size(); ++i) {
      Objet_Dessin& k = copie();
      Va(Debut(k), morceaux[i].a);
      Va(Fin(k), morceaux[i].b);
      k.Min_Max();
    }
    Va(s(), morceaux[0].a);
    Va(e(), morceaux[0].b);
    l.Min_Max();
  }

  // The line from its start (at crossing `debut` when given) is split at the radius crossings
  // 2 and 3: the line ends at the one nearer its start, a copy of what it was begins at the
  // other.
  void Coupe_Aux_Rayons(Objet_Dessin& k) {
    va(e(), 2);
    l.Min_Max();
    if (sur(3)) {
      va(e(), 3);
      va(Debut(k), 2);
      k.Min_Max();
      l.Min_Max();
    } else {
      va(Debut(k), 3);
      k.Min_Max();
    }
  }

  void Corde() {
    va(s(), 0);
    va(e(), 1);
    l.Min_Max();
  }

  void Exterieur(bool extendToShape);
  void Interieur(bool extendToShape);
};

void Coupe_Arc::Exterieur(bool extendToShape) {
  const bool sIn = dedans(s());
  if (sIn && dedans(e())) {
    if (n < 2) {
      l.Selected = true;
    } else if (n == 2) {
      Aux_Coupures();
    } else if (!sur(2) && !sur(3)) {
      l.Selected = true;
    } else {
      va(s(), 2);
      va(e(), 3);
      l.Min_Max();
    }
    return;
  }
  std::vector<int> gardees;
  for (int k = 0; k <= n; ++k)
    if (sur(k)) gardees.push_back(k);
  const int m = static_cast<int>(gardees.size());

  if (sIn || dedans(e())) {
    Point& mobile = sIn ? s() : e();
    if (m < 2) {
      // With no crossing on the line, the inside end still goes to crossing 0.
      va(mobile, m == 1 ? gardees[0] : 0);
      l.Min_Max();
      return;
    }
    if (n == 1 || (n == 2 && sur(2))) {
      Aux_Coupures();
      return;
    }
    if (n == 3 && sur(2) && sur(3)) {
      Objet_Dessin& k = copie();
      va(Debut(k), 2);
      va(Fin(k), 3);
      k.Min_Max();
    }
    for (int k : {0, 1})
      if (sur(k)) {
        va(mobile, k);
        l.Min_Max();
      }
    return;
  }

  if (m >= 2) {
    // The line keeps its start up to the nearer kept crossing, a copy the rest from the other.
    Objet_Dessin& k = copie();
    va(e(), gardees[1]);
    l.Min_Max();
    if (sur(gardees[0])) {
      va(e(), gardees[0]);
      va(Debut(k), gardees[1]);
      k.Min_Max();
      l.Min_Max();
    } else {
      va(Debut(k), gardees[0]);
      k.Min_Max();
    }
    if (n == 3 && m == 4) {
      Objet_Dessin& k2 = copie();
      va(Debut(k2), 2);
      va(Fin(k2), 3);
      k2.Min_Max();
    }
  } else if (m == 1) {
    Aux_Coupures();
  } else if (extendToShape) {
    // The end nearest to a crossing goes to it: start before end, lower crossing first.
    double min = 1e10;
    Point* bout = &s();
    int vers = 0;
    for (Point* p : {&s(), &e()})
      for (int k = 0; k <= n; ++k) {
        const double d = Carre(*p, c.at(static_cast<std::size_t>(k)));
        if (d < min) {
          min = d;
          bout = p;
          vers = k;
        }
      }
    va(*bout, vers);
    l.Min_Max();
  }
}

void Coupe_Arc::Interieur(bool extendToShape) {
  const bool sIn = dedans(s());
  if (sIn && dedans(e())) {
    if (n < 2) {
      if (!extendToShape) return;
      if (n == 0) Aux_Coupures();
      else Corde();
    } else if (n == 2) {
      Aux_Coupures();
    } else if (extendToShape) {
      Corde();
      Coupe_Aux_Rayons(copie());
    } else if (sur(3)) {
      Coupe_Aux_Rayons(copie());
    }
    return;
  }

  if (sIn || dedans(e())) {
    if (n < 2) {
      if (n == 0) {
        Aux_Coupures();
      } else if (extendToShape) {
        Corde();
      } else {
        // The outside end comes in to the crossing on the line. With both on it, the inside
        // end lies on the outline and is one of them: the other is where the line leaves.
        Point& mobile = sIn ? e() : s();
        const Point& fixe = sIn ? s() : e();
        if (sur(0) && sur(1)) {
          va(mobile, Carre(fixe, c[1]) > Carre(fixe, c[0]) ? 1 : 0);
          l.Min_Max();
        } else {
          for (int k : {0, 1})
            if (sur(k)) {
              va(mobile, k);
              l.Min_Max();
            }
        }
      }
      return;
    }
    if (extendToShape) {
      if (n == 2) {
        Aux_Coupures();
      } else {
        Corde();
        Coupe_Aux_Rayons(copie());
      }
      return;
    }
    const bool sur0 = sur(0);
    if (sur0 || sur(1)) {
      const int point = sur0 ? 0 : 1;
      if (sur(2)) {
        if (n == 2) {
          Aux_Coupures();
          return;
        }
        va(sIn ? e() : s(), point);
        l.Min_Max();
        Coupe_Aux_Rayons(copie());
      } else {
        va(sIn ? e() : s(), point);
        l.Min_Max();
      }
      return;
    }
    const bool sur2 = sur(2);
    if (!sur2 && n == 2) {
      Aux_Coupures();
      return;
    }
    va(sIn ? e() : s(), sur2 ? 2 : 3);
    l.Min_Max();
    return;
  }

  bool touche = false;
  for (int k = 0; k <= n && !touche; ++k) touche = sur(k);
  if (!touche) {
    l.Selected = true;
    return;
  }
  if (n == 0) {
    Aux_Coupures();
    return;
  }
  const bool sur0 = sur(0);
  if (sur0 && sur(1)) {
    Corde();
    if (n == 3) Coupe_Aux_Rayons(copie());
    return;
  }
  if (n < 3) {
    Aux_Coupures();
    return;
  }
  const bool sur3 = sur(3);
  va(s(), sur0 ? 0 : 1);
  va(e(), sur3 ? 3 : 2);
  l.Min_Max();
}

}  // namespace

void CutLinesWithArc(WDessin& w, std::int64_t index, const Objet_Dessin* arc, bool keepOutside,
                     bool markMissed, bool extendToShape, double tolerance) {
  Garde("WDessin:CutLinesWithArc", [&] {
    Objet_Dessin& l = Objet(w, index);
    const Objet_Dessin& a = Exige(arc);
    Vers_Registres(l);
    const std::int64_t n = w.Intersection_Ligne_Arc(&a, true);
    if (n < 0) {
      if (markMissed) l.Selected = true;
      return;
    }
    Coupe_Arc k{w, index, l, a, {}, static_cast<int>(n), keepOutside, tolerance};
    for (const auto& p : w.Pts_Sol) {
      if (!p) throw Error_Crash::NilObjectException("Pts_Sol");
      k.c.push_back({p->x, p->y});
    }
    if (keepOutside) k.Exterieur(extendToShape);
    else k.Interieur(extendToShape);
  });
}
