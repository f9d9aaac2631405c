// The parallel-copy command and the offset copies of polygons (splines through a temporary
// polygon made from their outline).

#include "drawing/editing/Parallele.h"

#include <cmath>
#include <memory>
#include <typeinfo>

#include "base/Error_Crash.h"
#include "base/Garde.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Geometrie_Polygone_Objets.h"
#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_RRect.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/sheet/WDessin.h"

namespace {

Objet_Dessin& Objet(WDessin& w, std::int64_t k) {
  Objet_Dessin* o = w.Liste_Objet.at(static_cast<std::size_t>(k)).get();
  if (!o) throw Error_Crash::NilObjectException("object " + std::to_string(k));
  return *o;
}

// Twice the signed area of the outline closed by its last-to-first edge.
double Aire_Double(std::span<const Point> p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point& q = p[(i + 1) % p.size()];
    a += p[i].x * q.y - q.x * p[i].y;
  }
  return a;
}

// The sign that makes side 1 the inside. The signed area settles it whatever the corner at the
// second point looks like; only a flat outline falls back on trying the corner one unit to the
// side of its first two edges.
int Sens_Interieur(const Objet_Polygon& source) {
  const Points_Objet& P = source.LPoints;
  const double aire = Aire_Double(P);
  if (aire > 0) return -1;
  if (aire < 0) return 1;
  auto decale = [](const Point& a, const Point& b, double t, double& x1, double& y1, double& x2,
                   double& y2) {
    x1 = a.x + std::sin(t);
    x2 = b.x + std::sin(t);
    const bool vertical = a.x == b.x;
    y1 = vertical ? a.y : a.y - std::cos(t);
    y2 = vertical ? b.y : b.y - std::cos(t);
  };
  double X1, Y1, X2, Y2, X3, Y3, X4, Y4;
  decale(P[0], P[1], Geometrie::Angle2Pt(P[0], P[1]), X1, Y1, X2, Y2);
  decale(P[1], P[2], Geometrie::Angle2Pt(P[1], P[2]), X3, Y3, X4, Y4);
  if (!Geometrie::Intersection_Ligne_Ligne(X1, Y1, X2, Y2, X3, Y3, X4, Y4)) return 1;
  return Geometrie::Point_In_Polygon(Geometrie::CX1, Geometrie::CY1, source) ? 1 : -1;
}

// The offset line of the source edge a → b at the signed distance d of side `cote` (+1 side 1,
// −1 side 2): the edge's direction turned by −90° for side 1; a vertical edge moves x alone.
struct Droite {
  double x1, y1, x2, y2;
};
Droite Decalee(const Point& a, const Point& b, double t, double d, double cote) {
  const double sx = cote * (d * std::sin(t)), cy = cote * (d * std::cos(t));
  if (a.x == b.x) return {a.x + sx, a.y, b.x + sx, b.y};
  return {a.x + sx, a.y - cy, b.x + sx, b.y - cy};
}

// Where the offset lines of the edges before and after a vertex meet; false when they are
// parallel with no common end, the vertex then keeping the source's place.
bool Coin(const Droite& l1, const Droite& l2) {
  return Geometrie::Intersection_Ligne_Ligne(l1.x1, l1.y1, l1.x2, l1.y2, l2.x1, l2.y1, l2.x2, l2.y2);
}

void Copies_Polygone(WDessin& w, std::int64_t k, std::int64_t nb, double D, double cote, int Sens,
                     bool Fl_Termine) {
  for (std::int64_t i = 1; i <= nb; ++i) {
    w.Clone_Objet(k, false);
    Objet_Dessin& copie = Objet(w, w.Dim_Liste);
    const Points_Objet& P = Objet(w, k).LPoints;
    Points_Objet& C = copie.LPoints;
    const std::size_t n = C.size() - 1;
    const double d = (static_cast<double>(Sens) * D) * static_cast<double>(i);

    if (P.at(0).x == P.at(n).x && P[0].y == P[n].y) {
      const Droite dernier = Decalee(P.at(n - 1), P[n], Geometrie::Angle2Pt(P[n - 1], P[n]), d, cote);
      const Droite premier = Decalee(P[0], P.at(1), Geometrie::Angle2Pt(P[0], P[1]), d, cote);
      if (Coin(dernier, premier)) {
        C.at(0) = {Geometrie::CX1, Geometrie::CY1};
        C.at(n) = {Geometrie::CX1, Geometrie::CY1};
      }
    } else {
      // An open end moves square to its own edge, neither lengthened nor shortened.
      double t = Geometrie::Angle2Pt(P[0], P.at(1));
      C.at(0).x = P[0].x + cote * (d * std::sin(t));
      C[0].y = P[0].y - cote * (d * std::cos(t));
      t = Geometrie::Angle2Pt(P.at(n - 1), P[n]);
      C.at(n).x = P[n].x + cote * (d * std::sin(t));
      C[n].y = P[n].y - cote * (d * std::cos(t));
    }
    for (std::size_t j = 1; j + 1 <= n; ++j) {
      const Droite avant = Decalee(P[j - 1], P[j], Geometrie::Angle2Pt(P[j - 1], P[j]), d, cote);
      const Droite apres = Decalee(P[j], P.at(j + 1), Geometrie::Angle2Pt(P[j], P[j + 1]), d, cote);
      if (Coin(avant, apres)) C.at(j) = {Geometrie::CX1, Geometrie::CY1};
      w.Cede();
    }
    if (Fl_Termine) {
      copie.Selected = false;
      copie.Min_Max();
    }
    w.Cede();
  }
}

}  // namespace

void DoParallelePolygon(WDessin& w, platform::Graphics& /*g*/, std::int64_t k, std::int64_t Nb1,
                        double D1, std::int64_t Nb2, double D2, bool Fl_Termine) {
  Garde("WDessin:DoParallelePolygon", [&] {
    auto* source = dynamic_cast<Objet_Polygon*>(&Objet(w, k));
    if (!source) throw std::bad_cast();
    Geometrie::Construc_TabEquaDroite(*source);
    // Every copy reads the source's first two vertices: with fewer there is nothing to offset.
    if (source->LPoints.size() < 2) return;
    const int Sens = !w.Fl_DoObjPara && source->LPoints.size() > 2 ? Sens_Interieur(*source) : 1;
    Copies_Polygone(w, k, Nb1, D1, 1, Sens, Fl_Termine);
    Copies_Polygone(w, k, Nb2, D2, -1, Sens, Fl_Termine);
  });
}

void DoParallele(WDessin& w, platform::Graphics& g, std::int64_t Nb1, double D1, std::int64_t Nb2,
                 double D2) {
  Garde("WDessin:DoParallele", [&] {
    for (std::int64_t i = 1; i <= w.NbSelected; ++i) {
      const std::int64_t k = w.Liste_Selected.at(static_cast<std::size_t>(i));
      Objet_Dessin& o = Objet(w, k);
      if (dynamic_cast<Objet_Line*>(&o)) {
        DoParalleleLine(w, g, k, Nb1, D1, Nb2, D2);
      } else if (dynamic_cast<Objet_Arc*>(&o)) {
        DoParalleleArc(w, g, k, Nb1, D1, Nb2, D2);
      } else if (dynamic_cast<Objet_Oval*>(&o)) {
        DoParalleleOval(w, g, k, Nb1, D1, Nb2, D2);
      } else if (dynamic_cast<Objet_Polygon*>(&o)) {
        DoParallelePolygon(w, g, k, Nb1, D1, Nb2, D2, true);
      } else if (dynamic_cast<Objet_Spline*>(&o)) {
        // Through a temporary polygon on the spline's outline, taken out once its copies follow.
        w.Clone_Objet(k, false);
        const std::int64_t j = w.Dim_Liste;
        w.DoConvertSplineToPolygon(j);
        DoParallelePolygon(w, g, j, Nb1, D1, Nb2, D2, true);
        const std::int64_t dernier = w.Dim_Liste - 1;
        for (std::int64_t m = j; m <= dernier; ++m) {
          w.Liste_Objet.at(static_cast<std::size_t>(m)) = w.Liste_Objet.at(static_cast<std::size_t>(m + 1));
          w.Cede();
        }
        w.Dim_Liste -= 1;
        w.Liste_Objet.resize(static_cast<std::size_t>(w.Dim_Liste + 1));
      } else if (dynamic_cast<Objet_Rect*>(&o)) {
        DoParalleleRect(w, g, k, Nb1, D1, Nb2, D2);
      } else if (dynamic_cast<Objet_RRect*>(&o)) {
        DoParalleleRRect(w, g, k, Nb1, D1, Nb2, D2);
      }
      w.Cede();
    }
  });
}
