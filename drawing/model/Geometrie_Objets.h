#pragma once
// The geometry routines that take drawing objects: containment of points and objects in an
// object's shape, and the crossing of two line objects.
#include "drawing/geometry/Geometrie.h"

struct Point;
class Objet_Dessin;

namespace Geometrie {

// ---- Routines on drawing objects ---------------------------------------------------------
// They read the object's box as its last Min_Max left it, and its points; the caller passes
// the shape that fits (a box for Point_In_Rect, an oval, a line, an arc).

bool Point_In_Rect(const Point& p, const Objet_Dessin& o);
bool Point_In_Rect(double x, double y, const Objet_Dessin& o);
bool Point_In_Oval(const Point& p, const Objet_Dessin& o);
bool Point_In_Line(double x, double y, const Objet_Dessin& ligne, double tol);
bool Point_In_Arc(const Point& p, const Objet_Dessin& arc);
bool Point_In_Arc(double x, double y, const Objet_Dessin& arc);

// The crossing of the lines through the first two points of each object, in CX1, CY1.
bool Intersection_Ligne_Ligne(const Objet_Dessin& a, const Objet_Dessin& b);

// Whether the whole object lies in the container: its box, the ellipse in its box, the sector
// of an arc container. The object tested comes first. An arc is judged by points of its
// circle, a spline by its computed outline (its Min_Max keeps it current), any other object by
// its defining points; an object without points is inside.
bool Objet_In_Rect(const Objet_Dessin& objet, const Objet_Dessin& conteneur);
bool Objet_In_Oval(const Objet_Dessin& objet, const Objet_Dessin& conteneur);
bool Objet_In_Arc(const Objet_Dessin& objet, const Objet_Dessin& conteneur);

}  // namespace Geometrie
