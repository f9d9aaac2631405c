// One line cut by an oval or by a rectangle: the same rows, with the shape's own inside test
// and crossings.

#include <array>
#include <functional>

#include "base/Garde.h"
#include "drawing/editing/Coupe_Commun.h"
#include "drawing/editing/Coupe_Lignes.h"
#include "drawing/model/Geometrie_Objets.h"

namespace {

using namespace coupe;
using Geometrie::XY;

struct Forme {
  std::function<bool(const Point&)> dedans;
  std::function<bool()> croise;  // the line in the registers against the shape's outline
  bool rectangle;
};

// The crossing of the two that moves an inside end: the first when it is on the segment,
// else the second. When both are on the segment the inside end lies on the outline itself, and
// the first may be that end: the farther crossing is then the one across the shape.
XY Pour_Bout(const Point& bout, XY c1, XY c2, bool sur1, bool sur2) {
  if (sur1 && sur2) return Carre(bout, c2) > Carre(bout, c1) ? c2 : c1;
  return sur1 ? c1 : c2;
}

void Coupe(WDessin& w, std::int64_t index, const Forme& f, bool keepOutside, bool markMissed,
           bool extendToShape, double tol) {
  Objet_Dessin& l = Objet(w, index);
  Point &s = Debut(l), &e = Fin(l);

  // A rectangle settles a line wholly inside it before any crossing is sought.
  if (f.rectangle && f.dedans(s) && f.dedans(e)) {
    if (keepOutside) {
      l.Selected = true;
      return;
    }
    if (!extendToShape) return;
  }

  Vers_Registres(l);
  if (!f.croise()) {
    if (markMissed) l.Selected = true;
    return;
  }
  const XY c1{Geometrie::CX1, Geometrie::CY1}, c2{Geometrie::CX2, Geometrie::CY2};
  const auto sur = [&](XY c) { return Geometrie::Point_In_Line(c.x, c.y, l, tol); };
  const bool sur1 = sur(c1), sur2 = sur(c2);
  const bool sIn = f.dedans(s), eIn = f.dedans(e);

  if (keepOutside) {
    if (sIn && eIn) {
      l.Selected = true;
    } else if (sIn) {
      Va(s, Pour_Bout(s, c1, c2, sur1, sur2));
      l.Min_Max();
    } else if (eIn) {
      Va(e, Pour_Bout(e, c1, c2, sur1, sur2));
      l.Min_Max();
    } else if (sur1 && sur2) {
      // The line keeps its start up to the nearer crossing, the copy the rest from the farther.
      Objet_Dessin& c = Copie(w, index);
      Va(e, c2);
      l.Min_Max();
      if (sur(c1)) {
        Va(e, c1);
        Va(Debut(c), c2);
        c.Min_Max();
        l.Min_Max();
      } else {
        Va(Debut(c), c1);
        c.Min_Max();
      }
    } else if (extendToShape) {
      // The nearest end goes to its nearest crossing: start before end, first before second.
      const std::array<double, 4> d{Carre(s, c1), Carre(s, c2), Carre(e, c1), Carre(e, c2)};
      double min = d[0];
      for (double v : d)
        if (min > v) min = v;
      if (min == d[0]) Va(s, c1);
      else if (min == d[1]) Va(s, c2);
      else if (min == d[2]) Va(e, c1);
      else Va(e, c2);
      l.Min_Max();
    }
    return;
  }

  if ((sur1 && sur2) || extendToShape) {
    Va(s, c1);
    Va(e, c2);
    l.Min_Max();
  } else if (sur1 != sur2) {
    if (f.rectangle) {
      // A line with an end on a crossing (one touching the outline and running outward) stays.
      const double p = Carre(s, c1) * Carre(s, c2) * Carre(e, c1) * Carre(e, c2);
      if (0.0001 > p) return;
    }
    Va(sIn ? e : s, sur1 ? c1 : c2);
    l.Min_Max();
  } else if (!(sIn && eIn)) {
    l.Selected = true;
  }
}

}  // namespace

void CutLinesWithOval(WDessin& w, std::int64_t index, const Objet_Dessin* shape, bool keepOutside,
                      bool markMissed, bool extendToShape, double tolerance) {
  Garde("WDessin:CutLinesWithOval", [&] {
    const Objet_Dessin& o = Exige(shape);
    const Forme f{[&](const Point& p) { return Geometrie::Point_In_Oval(p, o); },
                  [&] { return w.Intersection_Ligne_Oval(&o); }, false};
    Coupe(w, index, f, keepOutside, markMissed, extendToShape, tolerance);
  });
}

void CutLinesWithRect(WDessin& w, std::int64_t index, const Objet_Dessin* shape, bool keepOutside,
                      bool markMissed, bool extendToShape, double tolerance) {
  Garde("WDessin:CutLinesWithRect", [&] {
    const Objet_Dessin& o = Exige(shape);
    const Forme f{[&](const Point& p) { return Geometrie::Point_In_Rect(p, o); },
                  [&] { return w.Intersection_Ligne_Rect(&o); }, true};
    Coupe(w, index, f, keepOutside, markMissed, extendToShape, tolerance);
  });
}
