#include "drawing/editing/Ligne_Perpendiculaire.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Garde.h"
#include "drawing/editing/Construction.h"
#include "drawing/geometry/Perp_Oval.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/sheet/WDessin.h"

using Construction::Pose;
using Geometrie::XY;

namespace {

// The reference line, unbounded; its ends are read before the line is written, so a line that
// is its own reference is laid to where it was.
void CasLigne(const Objet_Dessin& ref, Objet_Dessin& ligne, double x, double y) {
  const Point p0 = ref.LPoints.at(0), p1 = ref.LPoints.at(1);
  Pose(ligne, Construction::Pied(p0.x, p0.y, p1.x, p1.y, x, y), {x, y});
}

// Edge Ref_Perp_Poly of a polygon, from vertex k − 1 to vertex k.
void CasPolygone(const WDessin& f, const Objet_Dessin& ref, Objet_Dessin& ligne, double x,
                 double y) {
  const std::int64_t k = f.Ref_Perp_Poly;
  const Point v1 = ref.LPoints.at(static_cast<std::size_t>(k - 1));
  const Point v2 = ref.LPoints.at(static_cast<std::size_t>(k));
  const XY pied = Construction::Pied(v1.x, v1.y, v2.x, v2.y, x, y);
  Pose(ligne, pied, {x, y});
  const double tol = f.Coef_Zoom > 0 ? 3 / f.Coef_Zoom : 3;
  if (Geometrie::Point_In_Line(pied.x, pied.y, v1.x, v1.y, v2.x, v2.y, tol)) return;
  // Off the edge: the whole line moves onto the nearer vertex, the end vertex on a tie.
  const double d1 = Geometrie::Distance(pied.x, pied.y, v1.x, v1.y);
  const double d2 = Geometrie::Distance(pied.x, pied.y, v2.x, v2.y);
  const Point v = d2 > d1 ? v1 : v2;
  const double dx = pied.x - v.x, dy = pied.y - v.y;
  Pose(ligne, {v.x, v.y}, {x - dx, y - dy});
}

// The foot on the solver's ellipse, from the previous foot; false, the solver's foot untouched,
// when it does not converge.
bool Resout(double x, double y) {
  return Perp_Oval::PO_Resolution(x, y, Perp_Oval::PO_solx, Perp_Oval::PO_soly, 1e-13);
}

void CasOvale(const Objet_Dessin& ref, Objet_Dessin& ligne, double x, double y) {
  Construction::EllipsePerp((ref.Min_x + ref.Max_x) / 2, (ref.Min_y + ref.Max_y) / 2,
                            (ref.Max_x - ref.Min_x) / 2, (ref.Max_y - ref.Min_y) / 2);
  if (Resout(x, y)) Pose(ligne, {Perp_Oval::PO_solx, Perp_Oval::PO_soly}, {x, y});
}

void CasArc(const Objet_Dessin& ref, Objet_Dessin& ligne, double x, double y) {
  const Construction::Arc arc = Construction::LitArc(ref);
  Construction::EllipsePerp(arc.cx, arc.cy, arc.r, arc.r);
  if (!Resout(x, y)) return;
  const XY pied{Perp_Oval::PO_solx, Perp_Oval::PO_soly};
  if (arc.SurLaPortee(pied.x, pied.y)) {
    Pose(ligne, pied, {x, y});
    return;
  }
  // Off the span: along the radius through the nearer end (the end at start + sweep on a tie),
  // out to the given point's distance from the centre.
  const XY e1 = arc.Point(arc.s), e2 = arc.Point(arc.s + arc.w);
  const double d0 = Geometrie::Distance(arc.cx, arc.cy, x, y);
  const double d1 = Geometrie::Distance(pied.x, pied.y, e1.x, e1.y);
  const double d2 = Geometrie::Distance(pied.x, pied.y, e2.x, e2.y);
  const bool debut = d2 > d1;
  const double theta = debut ? arc.s : arc.s + arc.w;
  Pose(ligne, debut ? e1 : e2, {arc.cx + d0 * std::cos(theta), arc.cy + d0 * std::sin(theta)});
}

// The box spanned by the reference's first two points, P0 the smaller corner. The corners are
// read at each test and write, so a box that is its own construction line sees its moved
// corners, as the sheet always did.
void CasBoite(const Objet_Dessin& ref, Objet_Dessin& ligne, double x, double y) {
  const Point &P0 = ref.LPoints.at(0), &P1 = ref.LPoints.at(1);
  Point &L0 = ligne.LPoints.at(0), &L1 = ligne.LPoints.at(1);
  const double dx0 = std::abs(x - P0.x), dx1 = std::abs(x - P1.x), mx = std::min(dx0, dx1);
  const double dy0 = std::abs(y - P0.y), dy1 = std::abs(y - P1.y), my = std::min(dy0, dy1);
  const auto rangee = [&] { return y >= P0.y && P1.y >= y; };
  const auto coteY = [&] {  // the nearer side parallel to y, P1's on a tie
    L0.x = dx1 > dx0 ? P0.x : P1.x;
    L0.y = y;
  };
  const auto coteX = [&] {  // the nearer side parallel to x, P1's on a tie
    L0.x = x;
    L0.y = dy1 > dy0 ? P0.y : P1.y;
  };
  const auto point = [&] {
    L1.x = x;
    L1.y = y;
  };
  if (rangee()) {
    coteY();
    point();
  }
  if (x >= P0.x && P1.x >= x) {
    if (rangee() && my > mx)
      coteY();
    else
      coteX();
    point();
  }
}

}  // namespace

void Ligne_Perpendiculaire(WDessin& f, std::int64_t Num_Ligne, double x, double y,
                           platform::Graphics& g) {
  Garde("WDessin:Ligne_Perpendiculaire", [&] {
    const Objet_Dessin& ref = Construction::Objet(f, f.Ref_Perp);
    Objet_Dessin& ligne = Construction::Objet(f, Num_Ligne);
    const std::string t = f.Return_Type_Objet(&ref);
    if (t == "O_Line")
      CasLigne(ref, ligne, x, y);
    else if (t == "O_Polygon")
      CasPolygone(f, ref, ligne, x, y);
    else if (t == "O_Oval")
      CasOvale(ref, ligne, x, y);
    else if (t == "O_Arc")
      CasArc(ref, ligne, x, y);
    else
      CasBoite(ref, ligne, x, y);
    Construction::Termine(f, ligne, g);
  });
}
