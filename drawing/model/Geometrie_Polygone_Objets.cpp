// Point and object containment in polygon and spline objects: the edge table built from the
// object's points, then the pure point test on it.
#include <exception>
#include <vector>

#include "base/Error_Crash.h"
#include "drawing/model/Geometrie_Objets.h"
#include "drawing/model/Geometrie_Polygone_Objets.h"
#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_Spline.h"

namespace Geometrie {

void Construc_TabEquaDroite(const Objet_Polygon& polygone) {
  try {
    Tab_EquaDroite = tableEquations(polygone.LPoints);
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "Geometrie:Construc_TabEquaDroite");
  }
}

void Construc_TabEquaDroite(const Objet_Spline& spline) {
  try {
    Tab_EquaDroite = tableEquations(spline.LocalPoints);
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "Geometrie:Construc_TabEquaDroite");
  }
}

namespace {

// The point test on the outline's points against the built table, its ray leaving away from
// the centre of the object's box, the registers carried through.
bool pointDansObjet(double x, double y, const std::vector<Point>& points,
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
  try {
    return pointDansObjet(x, y, contour.LPoints, contour);
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "Geometrie:Point_In_Polygon");
  }
}

bool Point_In_Spline(double x, double y, const Objet_Spline& spline) {
  if (!Point_In_Rect(x, y, spline)) return false;
  try {
    return pointDansObjet(x, y, spline.LocalPoints, spline);
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "Geometrie:Point_In_Spline");
  }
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
  const std::vector<Point>& points = spline ? spline->LocalPoints : objet.LPoints;
  for (const Point& p : points)
    if (!dedans(p.x, p.y)) return false;
  return true;
}

}  // namespace

bool Objet_In_Polygon(const Objet_Dessin& objet, const Objet_Dessin& contour) {
  try {
    const auto& polygone = dynamic_cast<const Objet_Polygon&>(contour);
    Construc_TabEquaDroite(polygone);
    return objetDedans(objet, [&](double x, double y) { return Point_In_Polygon(x, y, polygone); });
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "Geometrie:Objet_In_Polygon");
  }
}

bool Objet_In_Spline(const Objet_Dessin& objet, const Objet_Spline& contour) {
  try {
    Construc_TabEquaDroite(contour);
    return objetDedans(objet, [&](double x, double y) { return Point_In_Spline(x, y, contour); });
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "Geometrie:Objet_In_Spline");
  }
}

}  // namespace Geometrie
