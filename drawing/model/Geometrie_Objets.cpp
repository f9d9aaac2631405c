// The geometry routines that take drawing objects: point tests against an object's box,
// ellipse, segment or sector, the crossing of two line objects, and whole-object containment.
// They read the object's box as its last Min_Max left it and its points; a missing point is
// a run-time failure reported with the routine's label.
#include <cmath>
#include <vector>

#include "base/Garde.h"
#include "drawing/model/Geometrie_Objets.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/geometry/Point.h"

// Arcs and splines are judged by other points than their defining ones. Their classes live in
// this library but come with their own work; until they are here every object is judged by
// its defining points.
#if __has_include("drawing/model/Objet_Arc.h")
#include "drawing/model/Objet_Arc.h"
#define GEOMETRIE_AVEC_ARC 1
#endif
#if __has_include("drawing/model/Objet_Spline.h")
#include "drawing/model/Objet_Spline.h"
#define GEOMETRIE_AVEC_SPLINE 1
#endif

namespace Geometrie {

double Distance(const Point& p1, const Point& p2) { return Distance(p1.x, p1.y, p2.x, p2.y); }

double Angle2Pt(const Point& p1, const Point& p2) { return Angle2Pt(p1.x, p1.y, p2.x, p2.y); }

namespace {

ArcGeom arcDe(const Objet_Dessin& o) {
  const Point& c = o.LPoints.at(0);
  const Point& r = o.LPoints.at(1);
  return {c.x, c.y, r.x, r.y, o.LPoints.at(2).x};
}

// The first two points are all that the box and ellipse tests read of an arc.
ArcGeom cercleDe(const Objet_Dessin& o) {
  const Point& c = o.LPoints.at(0);
  return {c.x, c.y, o.LPoints.at(1).x, 0, 0};
}

bool estArc([[maybe_unused]] const Objet_Dessin& o) {
#ifdef GEOMETRIE_AVEC_ARC
  return dynamic_cast<const Objet_Arc*>(&o) != nullptr;
#else
  return false;
#endif
}

template <class Points, class Test>
bool tousDans(const Points& points, Test dedans) {
  for (const Point& p : points)
    if (!dedans(p.x, p.y)) return false;
  return true;
}

// A non-arc object is judged by its points: a spline's computed outline, else its own points.
template <class Test>
bool tousDedans(const Objet_Dessin& o, Test dedans) {
#ifdef GEOMETRIE_AVEC_SPLINE
  if (const auto* s = dynamic_cast<const Objet_Spline*>(&o)) return tousDans(s->LocalPoints, dedans);
#endif
  return tousDans(o.LPoints, dedans);
}

}  // namespace

bool Point_In_Rect(const Point& p, const Objet_Dessin& o) { return Point_In_Rect(p.x, p.y, o); }

bool Point_In_Rect(double x, double y, const Objet_Dessin& o) {
  return inBox(x, y, o.Min_x, o.Min_y, o.Max_x, o.Max_y);
}

bool Point_In_Oval(const Point& p, const Objet_Dessin& o) {
  return inEllipse(p.x, p.y, o.Min_x, o.Min_y, o.Max_x, o.Max_y);
}

bool Point_In_Line(double x, double y, const Objet_Dessin& ligne, double tol) {
  return Garde("Geometrie:Point_In_Line", [&] {
    if (!inBox(x, y, ligne.Min_x, ligne.Min_y, ligne.Max_x, ligne.Max_y)) return false;
    const Point& a = ligne.LPoints.at(0);
    const Point& b = ligne.LPoints.at(1);
    if (a.x == b.x) return true;
    const double m = (b.y - a.y) / (b.x - a.x);
    const double p = a.y - a.x * m;
    return std::fabs(y - m * x - p) / std::sqrt(m * m + 1) < tol;
  });
}

bool Point_In_Arc(const Point& p, const Objet_Dessin& arc) { return Point_In_Arc(p.x, p.y, arc); }

bool Point_In_Arc(double x, double y, const Objet_Dessin& arc) {
  return Garde("Geometrie:Point_In_Arc", [&] {
    const ArcGeom a = arcDe(arc);
    return inSector(x, y, a.cx, a.cy, a.r, a.startDeg, a.sweepDeg);
  });
}

bool Intersection_Ligne_Ligne(const Objet_Dessin& a, const Objet_Dessin& b) {
  return Garde("Geometrie:Intersection_Ligne_Ligne", [&] {
    const Point& a0 = a.LPoints.at(0);
    const Point& a1 = a.LPoints.at(1);
    const Point& b0 = b.LPoints.at(0);
    const Point& b1 = b.LPoints.at(1);
    const auto p = crossing(a0.x, a0.y, a1.x, a1.y, b0.x, b0.y, b1.x, b1.y, OnLineObjects);
    if (!p) return false;
    CX1 = p->x;
    CY1 = p->y;
    return true;
  });
}

bool Objet_In_Rect(const Objet_Dessin& objet, const Objet_Dessin& c) {
  return Garde("Geometrie:Objet_In_Rect", [&] {
    if (estArc(objet)) return arcInBox(cercleDe(objet), c.Min_x, c.Min_y, c.Max_x, c.Max_y);
    return tousDedans(objet, [&](double x, double y) { return Point_In_Rect(x, y, c); });
  });
}

bool Objet_In_Oval(const Objet_Dessin& objet, const Objet_Dessin& c) {
  return Garde("Geometrie:Objet_In_Oval", [&] {
    if (estArc(objet)) return arcInEllipse(cercleDe(objet), c.Min_x, c.Min_y, c.Max_x, c.Max_y);
    return tousDedans(objet, [&](double x, double y) {
      return inEllipse(x, y, c.Min_x, c.Min_y, c.Max_x, c.Max_y);
    });
  });
}

bool Objet_In_Arc(const Objet_Dessin& objet, const Objet_Dessin& c) {
  return Garde("Geometrie:Objet_In_Arc", [&] {
    if (estArc(objet)) return arcInSector(arcDe(objet), arcDe(c));
    return tousDedans(objet, [&](double x, double y) { return Point_In_Arc(x, y, c); });
  });
}

}  // namespace Geometrie
