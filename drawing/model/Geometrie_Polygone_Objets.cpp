// Point and object containment in polygon and spline objects: the edge table built from the
// object's points, then the pure point test on it.
#include <vector>

#include "base/Garde.h"
#include "drawing/model/Geometrie_Objets.h"
#include "drawing/model/Geometrie_Polygone_Objets.h"
#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_Spline.h"

namespace Geometrie {

void Construc_TabEquaDroite(const Objet_Polygon& polygone) {
  Garde("Geometrie:Construc_TabEquaDroite", [&] {
    Tab_EquaDroite = tableEquations(polygone.LPoints);
  });
}

void Construc_TabEquaDroite(const Objet_Spline& spline) {
  Garde("Geometrie:Construc_TabEquaDroite", [&] {
    Tab_EquaDroite = tableEquations(spline.LocalPoints);
  });
}

namespace {

// The point test on the outline's points against the built table, its ray leaving away from
// the centre of the object's box, the registers carried through.
bool pointDansObjet(double x, double y, std::span<const Point> points,
                    const Objet_Dessin& objet) {
  Registres reg{CX1, CY1};
  const bool dedans = pointDansContour(x, y, points, Tab_EquaDroite,
                                       (objet.Min_x + objet.Max_x) / 2,
                                       (objet.Min_y + objet.Max_y) / 2, reg);
  CX1 = reg.x;
  CY1 = reg.y;
  return dedans;
}

}  // namespace

bool Point_In_Polygon(double x, double y, const Objet_Dessin& contour) {
  return Garde("Geometrie:Point_In_Polygon", [&] {
    return pointDansObjet(x, y, contour.LPoints, contour);
  });
}

bool Point_In_Spline(double x, double y, const Objet_Spline& spline) {
  if (!Point_In_Rect(x, y, spline)) return false;
  return Garde("Geometrie:Point_In_Spline", [&] {
    return pointDansObjet(x, y, spline.LocalPoints, spline);
  });
}

namespace {

// The tested points of an object, against a point test; stops at the first outside.
template <class Test>
bool objetDedans(const Objet_Dessin& objet, Test dedans) {
  if (const auto* arc = dynamic_cast<const Objet_Arc*>(&objet)) {
    const double cx = arc->LPoints.at(0).x;
    const double cy = arc->LPoints.at(0).y;
    const double r = arc->LPoints.at(1).x;
    // The axis extremes of the whole circle: start and sweep play no part.
    return dedans(cx - r, cy) && dedans(cx + r, cy) && dedans(cx, cy - r) && dedans(cx, cy + r);
  }
  const auto* spline = dynamic_cast<const Objet_Spline*>(&objet);
  const std::span<const Point> points =
      spline ? std::span<const Point>(spline->LocalPoints) : std::span<const Point>(objet.LPoints);
  for (const Point& p : points)
    if (!dedans(p.x, p.y)) return false;
  return true;
}

}  // namespace

bool Objet_In_Polygon(const Objet_Dessin& objet, const Objet_Dessin& contour) {
  return Garde("Geometrie:Objet_In_Polygon", [&] {
    const auto& polygone = dynamic_cast<const Objet_Polygon&>(contour);
    Construc_TabEquaDroite(polygone);
    return objetDedans(objet, [&](double x, double y) { return Point_In_Polygon(x, y, polygone); });
  });
}

bool Objet_In_Spline(const Objet_Dessin& objet, const Objet_Spline& contour) {
  return Garde("Geometrie:Objet_In_Spline", [&] {
    Construc_TabEquaDroite(contour);
    return objetDedans(objet, [&](double x, double y) { return Point_In_Spline(x, y, contour); });
  });
}

}  // namespace Geometrie
