#pragma once
// Containment in the outline of a polygon or a spline object: the edge table built from the
// object's points, then the pure point test of drawing/geometry on it.
#include "drawing/geometry/Geometrie_Polygone.h"

class Objet_Dessin;
class Objet_Polygon;
class Objet_Spline;

namespace Geometrie {

void Construc_TabEquaDroite(const Objet_Polygon& polygone);
void Construc_TabEquaDroite(const Objet_Spline& spline);  // from its computed outline

// The table must hold the edges of this very outline; the box must be current.
bool Point_In_Polygon(double x, double y, const Objet_Dessin& contour);
bool Point_In_Spline(double x, double y, const Objet_Spline& spline);

// Every tested point of the object inside the outline: an arc's four axis extremes of its
// circle, a spline's computed outline, any other object's defining points. Each call builds
// the table for its outline and leaves it built. The polygon form requires an Objet_Polygon.
bool Objet_In_Polygon(const Objet_Dessin& objet, const Objet_Dessin& contour);
bool Objet_In_Spline(const Objet_Dessin& objet, const Objet_Spline& contour);

}  // namespace Geometrie
