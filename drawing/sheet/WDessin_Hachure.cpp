// The hatching command and the routines that lay hatch lines: over a box, inside an oval, and
// over the box of a polygon, spline or arc clipped to its outline.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Error_Crash.h"
#include "base/Garde.h"
#include "drawing/model/Geometrie_Objets.h"
#include "drawing/model/Geometrie_Polygone_Objets.h"
#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_RRect.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/model/Objet_Texture.h"
#include "drawing/model/WDModule1.h"
#include "drawing/geometry/Hachure_Marche.h"
#include "drawing/sheet/WDessin.h"

namespace {

// Each segment is two consecutive entries in both lists, its start and then its end, so GTabx and
// GTaby keep equal lengths. One segment from (0, 3) to (8, 3) adds 0, 8 to GTabx and 3, 3 to
// GTaby. An entry added to one list alone would shift the pairing of every segment after it.
void Pose(double ax, double ay, double bx, double by) {
  WDModule1::GTabx.push_back(ax);
  WDModule1::GTabx.push_back(bx);
  WDModule1::GTaby.push_back(ay);
  WDModule1::GTaby.push_back(by);
}

}  // namespace

void WDessin::Hachure_Rect(double x1, double y1, double x2, double y2, double angle,
                           double space1, double space2, bool flDouble) {
  Garde("WDessin:Hachure_Rect", [&] {
    // Marche hands its lines to Pose, and the group counter moves only when it returns true.
    if (Hachure::Marche(x1, y1, x2, y2, angle, space1, space2, flDouble,
                        Hachure::Variante::Boite, Pose))
      ++Nb_groupe;
  });
}

void WDessin::Hachure_Oval(double x1, double y1, double x2, double y2, double angle,
                           double space1, double space2, bool flDouble, const Objet_Dessin* oval) {
  Garde("WDessin:Hachure_Oval", [&] {
    if (!oval) throw Error_Crash::NilObjectException("no oval");
    // The line travels through the geometry registers: its ends go in, Intersection_Ligne_Oval
    // replaces them with the clipped ends, and these are what Pose stores. When it returns false
    // the registers still hold the unclipped line, so nothing is stored.
    const auto chord = [this, oval](double ax, double ay, double bx, double by) {
      Geometrie::CX1 = ax;
      Geometrie::CY1 = ay;
      Geometrie::CX2 = bx;
      Geometrie::CY2 = by;
      if (Intersection_Ligne_Oval(oval))
        Pose(Geometrie::CX1, Geometrie::CY1, Geometrie::CX2, Geometrie::CY2);
    };
    if (Hachure::Marche(x1, y1, x2, y2, angle, space1, space2, flDouble,
                        Hachure::Variante::Ovale, chord))
      ++Nb_groupe;
  });
}

namespace {

// The three wrappers: lay over the box, select the shape alone, keep what lies inside it.
void Hachure_Contour(WDessin& f, double x1, double y1, double x2, double y2, double marge,
                     double angle, double space1, double space2, bool flDouble,
                     std::int64_t objIndex) {
  // The margin widens the box on all four sides before the cut: x from 10 to 50 with a margin of 5
  // is hatched from 5 to 55.
  f.Hachure_Rect(x1 - marge, y1 - marge, x2 + marge, y2 + marge, angle, space1, space2, flDouble);
  // CutTexturewithRO takes its shape from the selection, not from an argument, so the shape has to
  // be selected before the cut.
  f.Selectionne_Objet(objIndex, false);
  // The cut is handed the whole of GTabx and GTaby, so segments that were there before this call
  // go through it too.
  f.CutTexturewithRO(false, true);
  // A grouped shape brought its whole group in: every member leaves the selection again, so
  // that flags and list keep agreeing.
  for (std::int64_t i = 1; i <= f.NbSelected; ++i)
    f.Liste_Objet.at(static_cast<std::size_t>(f.Liste_Selected.at(static_cast<std::size_t>(i))))
        ->Selected = false;
  // Cleared by index as well, so the shape's own flag drops even if the selection list did not
  // hold it.
  f.Liste_Objet.at(static_cast<std::size_t>(objIndex))->Selected = false;
  f.NbSelected = 0;
  // Selected entries count from 1; the single 0 keeps slot 0 occupied, as the loops over the
  // selection expect.
  f.Liste_Selected.assign(1, 0);
}

}  // namespace

void WDessin::Hachure_Polygon(double x1, double y1, double x2, double y2, double angle,
                              double space1, double space2, bool flDouble,
                              std::int64_t objIndex) {
  Garde("WDessin:Hachure_Polygon", [&] {
    Hachure_Contour(*this, x1, y1, x2, y2, 5, angle, space1, space2, flDouble, objIndex);
  });
}

void WDessin::Hachure_Spline(double x1, double y1, double x2, double y2, double angle,
                             double space1, double space2, bool flDouble, std::int64_t objIndex) {
  Garde("WDessin:Hachure_Spline", [&] {
    Hachure_Contour(*this, x1, y1, x2, y2, 5, angle, space1, space2, flDouble, objIndex);
  });
}

// Unlike the polygon and the spline, the arc is hatched over its box as given, with no margin.
void WDessin::Hachure_Arc(double x1, double y1, double x2, double y2, double angle, double space1,
                          double space2, bool flDouble, std::int64_t objIndex) {
  Garde("WDessin:Hachure_Arc", [&] {
    Hachure_Contour(*this, x1, y1, x2, y2, 0, angle, space1, space2, flDouble, objIndex);
  });
}

void WDessin::DoHachure(double angle, double space1, double space2, bool flDouble) {
  Garde("WDessin:DoHachure", [&] {
    // The polygon, spline and arc branches empty the selection through Hachure_Contour, so the
    // walk that calls this visitor cannot count on NbSelected and Liste_Selected staying as they
    // were between two shapes.
    Remplit_Selection([&](std::int64_t k, Objet_Dessin& shape, double x1, double y1, double x2,
                          double y2) {
      if (dynamic_cast<const Objet_Rect*>(&shape) || dynamic_cast<const Objet_RRect*>(&shape)) {
        Hachure_Rect(x1, y1, x2, y2, angle, space1, space2, flDouble);
      } else if (dynamic_cast<const Objet_Oval*>(&shape)) {
        Hachure_Oval(x1, y1, x2, y2, angle, space1, space2, flDouble, &shape);
      } else if (dynamic_cast<const Objet_Polygon*>(&shape)) {
        Hachure_Polygon(x1, y1, x2, y2, angle, space1, space2, flDouble, k);
      } else if (dynamic_cast<const Objet_Spline*>(&shape)) {
        Hachure_Spline(x1, y1, x2, y2, angle, space1, space2, flDouble, k);
      } else {
        // The last branch takes whatever type the tests above did not match.
        Hachure_Arc(x1, y1, x2, y2, angle, space1, space2, flDouble, k);
      }
    });
  });
}
