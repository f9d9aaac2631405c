// The sheet's side of hatch clipping: the line intersections through the geometry registers,
// and the clipping of the hatch segment list by the first closed shape of the selection. The
// arithmetic is in Hachure_Decoupe and Intersection_Contour; this file reads the shapes and
// hands the registers and the segment list over.
#include <memory>
#include <stdexcept>

#include "base/Error_Crash.h"
#include "base/Garde.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Geometrie_Polygone_Objets.h"
#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/model/WDModule1.h"
#include "drawing/geometry/Hachure_Decoupe.h"
#include "drawing/sheet/Formes_Hachure.h"
#include "drawing/sheet/WDessin.h"

namespace {

// Turns a shape pointer into a reference, so that the routines below stop with an exception on
// null instead of reading through it.
template <class T>
const T& Exige(const T* o) {
  if (!o) throw Error_Crash::NilObjectException("no shape");
  return *o;
}

// A copy of the four registers: changes to the returned line reach the other users of the
// registers only through Vers_Registres.
Hachure::Ligne Registres() {
  return {Geometrie::CX1, Geometrie::CY1, Geometrie::CX2, Geometrie::CY2};
}

void Vers_Registres(const Hachure::Ligne& l) {
  Geometrie::CX1 = l.x1;
  Geometrie::CY1 = l.y1;
  Geometrie::CX2 = l.x2;
  Geometrie::CY2 = l.y2;
}

// The cutting routines copy nothing back after Decoupe_ returns, so the Liste has to work on the
// two global lists themselves.
Hachure::Liste Segments() { return Hachure::Liste(WDModule1::GTabx, WDModule1::GTaby); }

}  // namespace

// Clips the line held in the registers to the oval. On true the registers hold the clipped ends;
// on false they are left as they were, which the chord callback of Hachure_Oval relies on to drop
// the line.
bool WDessin::Intersection_Ligne_Oval(const Objet_Dessin* shape) {
  return Garde("WDessin:Intersection_Ligne_Oval", [&] {
    Hachure::Ligne l = Registres();
    if (!Hachure::Intersection_Ligne_Oval(l, Boite_De(Exige(shape)))) return false;
    Vers_Registres(l);
    return true;
  });
}

bool WDessin::Intersection_Ligne_Rect(const Objet_Dessin* shape) {
  return Garde("WDessin:Intersection_Ligne_Rect", [&] {
    const Objet_Dessin& r = Exige(shape);
    // Both corners are passed in their stored order beside the box; a shape with fewer than two
    // points throws here, before the registers are touched.
    const Point &c0 = r.LPoints.at(0), &c1 = r.LPoints.at(1);
    Hachure::Ligne l = Registres();
    if (!Hachure::Intersection_Ligne_Rect(l, Boite_De(r), c0.x, c0.y, c1.x, c1.y)) return false;
    Vers_Registres(l);
    return true;
  });
}

// Unlike the oval and rectangle versions, this one writes the registers back whatever was found,
// and replaces the whole of Pts_Sol, so earlier solutions must be read before the next call.
std::int64_t WDessin::Intersection_Ligne_Arc(const Objet_Dessin* arc, bool withRadii) {
  return Garde("WDessin:Intersection_Ligne_Arc", [&] {
    Hachure::Ligne l = Registres();
    const auto sol = Hachure::Intersection_Ligne_Arc(l, Arc_De(Exige(arc)), withRadii,
                                                      Tolerance_Hachure());
    Vers_Registres(l);
    Pts_Sol.clear();
    for (const auto& p : sol) Pts_Sol.push_back(std::make_shared<Point>(Point{p.x, p.y}));
    // The result is the last index of Pts_Sol, not its size: three entries give 2, and an empty
    // list gives -1.
    return static_cast<std::int64_t>(Pts_Sol.size()) - 1;
  });
}

// Dividing by the zoom keeps the tolerance the same size on screen: 1.5 units at zoom 2, 6 units
// at zoom 0.5.
double WDessin::Tolerance_Hachure() const {
  // 3 drawing units at zoom 1; a sheet not yet opened has no zoom, and gets no infinite
  // tolerance for it.
  return Coef_Zoom > 0 ? 3 / Coef_Zoom : 3;
}

// Cuts the hatch segments by one shape only, the first closed one in selection order; later ones
// are ignored. Hachure_Contour passes false, true to keep what lies inside the outline.
void WDessin::CutTexturewithRO(bool cutInside, bool cutOutside) {
  Garde("WDessin:CutTextureWithRO", [&] {
    const Objet_Dessin* shape = nullptr;
    // The search counts from 1, since slot 0 of the selection list holds no object, and ends as
    // soon as a shape is found.
    for (std::int64_t i = 1; i <= NbSelected && !shape; ++i) {
      const Objet_Dessin* o = Liste_Objet.at(static_cast<std::size_t>(Liste_Selected.at(
                                                  static_cast<std::size_t>(i))))
                                  .get();
      const std::string t = Return_Type_Objet(o);
      if (t == "O_Rect" || t == "O_Oval" || t == "O_RRect" || t == "O_Polygon" ||
          t == "O_Spline" || t == "O_Arc")
        shape = o;
    }
    // With nothing selected, or only open objects such as lines, the segment lists stay untouched.
    if (!shape) return;
    const double tol = Tolerance_Hachure();
    if (dynamic_cast<const Objet_Oval*>(shape)) {
      CutTextureWithOval(shape, cutInside, cutOutside, tol);
    } else if (dynamic_cast<const Objet_Arc*>(shape)) {
      CutTextureWithArc(shape, cutInside, cutOutside, tol);
    } else if (const auto* poly = dynamic_cast<const Objet_Polygon*>(shape)) {
      // The edge equations must be built from this same polygon before the cut, which reads them
      // from the shared table; the table is emptied afterwards so that the next shape does not
      // meet them.
      Geometrie::Construc_TabEquaDroite(*poly);
      CutTextureWithPolygon(shape, cutInside, cutOutside);
      Geometrie::Tab_EquaDroite.clear();
    } else if (const auto* spline = dynamic_cast<const Objet_Spline*>(shape)) {
      Geometrie::Construc_TabEquaDroite(*spline);
      CutTextureWithSpline(spline, cutInside, cutOutside);
      Geometrie::Tab_EquaDroite.clear();
    } else {
      // Plain and rounded rectangles both end here, the other accepted types having been taken
      // above.
      CutTextureWithRect(shape, cutInside, cutOutside, tol);
    }
  });
}

void WDessin::CutTextureWithRect(const Objet_Dessin* shape, bool cutInside, bool cutOutside,
                                 double tol) {
  Garde("WDessin:CutTextureWithRect", [&] {
    const Objet_Dessin& r = Exige(shape);
    const Point &c0 = r.LPoints.at(0), &c1 = r.LPoints.at(1);
    auto l = Segments();
    // The box serves beside the two corners as they are stored, so the corners are not put in
    // order here.
    Hachure::Decoupe_Rect(l, Boite_De(r), {c0.x, c0.y}, {c1.x, c1.y}, cutInside, cutOutside, tol);
  });
}

void WDessin::CutTextureWithOval(const Objet_Dessin* shape, bool cutInside, bool cutOutside,
                                 double tol) {
  Garde("WDessin:CutTextureWithOval", [&] {
    auto l = Segments();
    Hachure::Decoupe_Ovale(l, Boite_De(Exige(shape)), cutInside, cutOutside, tol);
  });
}

void WDessin::CutTextureWithArc(const Objet_Dessin* arc, bool cutInside, bool cutOutside,
                                double tol) {
  Garde("WDessin:CutTextureWithArc", [&] {
    auto l = Segments();
    // Two tolerances go in: the caller's and the sheet's own. Through CutTexturewithRO both have
    // the same value, but a direct caller may pass another for the first.
    Hachure::Decoupe_Arc(l, Arc_De(Exige(arc)), cutInside, cutOutside, tol, Tolerance_Hachure());
  });
}

// Tab_EquaDroite must already hold the equations of this very shape, as CutTexturewithRO arranges;
// called alone, this method would cut with whatever the table contains.
void WDessin::CutTextureWithPolygon(const Objet_Dessin* shape, bool cutInside, bool cutOutside) {
  Garde("WDessin:CutTextureWithPolygon", [&] {
    const Objet_Dessin& p = Exige(shape);
    auto l = Segments();
    Hachure::Decoupe_Polygone(
        l, p.LPoints, Geometrie::Tab_EquaDroite,
        [&p](double x, double y) { return Geometrie::Point_In_Polygon(x, y, p); }, cutInside,
        cutOutside);
  });
}

void WDessin::CutTextureWithSpline(const Objet_Spline* shape, bool cutInside, bool cutOutside) {
  Garde("WDessin:CutTextureWithSpline", [&] {
    const Objet_Spline& s = Exige(shape);
    auto l = Segments();
    // The spline is cut as a polygon through its LocalPoints, not its LPoints, and needs the same
    // table built beforehand from the same spline.
    Hachure::Decoupe_Polygone(
        l, s.LocalPoints, Geometrie::Tab_EquaDroite,
        [&s](double x, double y) { return Geometrie::Point_In_Spline(x, y, s); }, cutInside,
        cutOutside);
  });
}
