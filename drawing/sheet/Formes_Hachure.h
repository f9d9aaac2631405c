#pragma once
// How hatching's and texture fill's clips read a shape: its box, and an arc's sector with the
// box in x that its last Min_Max left.
#include "drawing/geometry/Intersection_Contour.h"
#include "drawing/model/Objet_Dessin.h"

inline Geometrie::Boite Boite_De(const Objet_Dessin& o) { return {o.Min_x, o.Min_y, o.Max_x, o.Max_y}; }

inline Hachure::ArcHachure Arc_De(const Objet_Dessin& a) {
  const Point &c = a.LPoints.at(0), &r = a.LPoints.at(1), &b = a.LPoints.at(2);
  return {{c.x, c.y, r.x, r.y, b.x}, a.Min_x, a.Max_x};
}
