// One line cut by the outline of a polygon or a spline: its crossings, on the segment and
// beyond its ends; its ends, by the side that remains; then its pieces. The two shapes differ
// only by the outline's points and the containment test.

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "base/Garde.h"
#include "drawing/editing/Coupe_Commun.h"
#include "drawing/editing/Coupe_Lignes.h"
#include "drawing/geometry/Geometrie_Polygone.h"
#include "drawing/geometry/Hachure_Decoupe.h"
#include "drawing/model/Geometrie_Polygone_Objets.h"
#include "drawing/model/Objet_Spline.h"

namespace {

using namespace coupe;
using Hachure::Pt;

void Vers(Point& p, Pt c) {
  p.x = c.x;
  p.y = c.y;
}

void Coupe_Contour(WDessin& w, std::int64_t index, std::span<const Point> sommets,
                   const Hachure::Contient& dedans, bool Fl_Exterieur, bool Fl_Interieur, bool Fl_Prolonge) {
  Objet_Dessin& l = Objet(w, index);
  Point &s = Debut(l), &e = Fin(l);
  const Point p1 = s, p2 = e;  // the ends as given: every containment test reads these
  if (sommets.empty()) throw std::out_of_range("an outline without a point");
  const Hachure::Croisements c =
      Hachure::Aretes(sommets, Geometrie::Tab_EquaDroite).Croisements_Ligne({p1.x, p1.y}, {p2.x, p2.y});

  // The crossings beyond the ends nearest to each end; the first found on a tie.
  double d1 = 1000000, d2 = 1000000;
  std::size_t i1 = 0, i2 = 0;
  for (std::size_t k = 0; k < c.prolongement.size(); ++k) {
    const Pt q = c.prolongement[k];
    const double a = Geometrie::Distance(q.x, q.y, p1.x, p1.y), b = Geometrie::Distance(q.x, q.y, p2.x, p2.y);
    if (d1 > a) d1 = a, i1 = k;
    if (d2 > b) d2 = b, i2 = k;
  }
  // The side that remains: outside with Fl_Exterieur, inside without.
  const auto reste = [&](const Point& p) { return dedans(p.x, p.y) != Fl_Exterieur; };
  const bool prolonge = Fl_Prolonge && !c.prolongement.empty();

  if (c.segment.empty()) {
    if (!reste(p1) && !reste(p2)) {
      l.Selected = true;
      return;
    }
    if (!prolonge) return;
    // No containment here: the ends go to the outline whichever side they lie on.
    if (i1 != i2) {
      Vers(s, c.prolongement[i1]);
      Vers(e, c.prolongement[i2]);
    } else if (d2 > d1) {
      Vers(s, c.prolongement[i1]);
    } else {
      Vers(e, c.prolongement[i2]);
    }
    l.Min_Max();
    return;
  }

  if (prolonge) {
    const auto avance = [&](Point& bout, const Point& avant, std::size_t k) {
      if (!reste(avant)) return;
      Vers(bout, c.prolongement[k]);
      l.Min_Max();
    };
    if (i1 != i2) {
      avance(s, p1, i1);
      avance(e, p2, i2);
    } else if (d2 > d1) {
      avance(s, p1, i1);
    } else {
      avance(e, p2, i2);
    }
  }

  // The pieces follow the line from its first end, as the ends stage left it.
  std::vector<Pt> ordonnes = c.segment;
  Hachure::Ordonne_Depuis(ordonnes, {s.x, s.y});
  Hachure::Morceaux({s.x, s.y}, {e.x, e.y}, ordonnes, dedans, [&](Pt a, Pt b, bool in) {
    Objet_Dessin& k = Copie(w, index);
    Vers(Debut(k), a);
    Vers(Fin(k), b);
    k.Min_Max();
    if ((in && Fl_Exterieur) || (!in && Fl_Interieur)) {
      --w.Dim_Liste;
      w.Liste_Objet.resize(static_cast<std::size_t>(w.Dim_Liste) + 1);
    }
  });
  // Marked only now: the copies take the line's flag.
  l.Selected = true;
}

}  // namespace

void CutLinesWithPolygon(WDessin& w, std::int64_t Num_Ligne, const Objet_Dessin* Contour, bool Fl_Exterieur,
                         bool Fl_Interieur, bool Fl_Prolonge) {
  Garde("WDessin:CutLinesWithPolygon", [&] {
    const Objet_Dessin& p = Exige(Contour);
    Coupe_Contour(w, Num_Ligne, p.LPoints, [&](double x, double y) { return Geometrie::Point_In_Polygon(x, y, p); },
                  Fl_Exterieur, Fl_Interieur, Fl_Prolonge);
  });
}

void CutLinesWithSpline(WDessin& w, std::int64_t Num_Ligne, const Objet_Spline* Contour, bool Fl_Exterieur,
                        bool Fl_Interieur, bool Fl_Prolonge) {
  Garde("WDessin:CutLinesWithSpline", [&] {
    const Objet_Spline& sp = Exige(Contour);
    Coupe_Contour(w, Num_Ligne, sp.LocalPoints,
                  [&](double x, double y) { return Geometrie::Point_In_Spline(x, y, sp); }, Fl_Exterieur,
                  Fl_Interieur, Fl_Prolonge);
  });
}
