/*
 * Turns the objects on the selection list one after another, under a single guard. For each object
 * the centre is settled first, then a shape that cannot turn itself is swapped for a polygon, then
 * the result is turned and its box recomputed. That order matters because the centre comes from
 * the object as it stood before the swap. The list index stays the same throughout, so an object
 * is looked up again by it after the swap.
 */
#include "drawing/editing/Rotation.h"

#include <cmath>
#include <memory>

#include "base/Garde.h"
#include "drawing/editing/Groupes.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_RRect.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/sheet/WDessin.h"

namespace {

// Replaces the shape at k by the polygon of its outline when it cannot turn itself; the
// polygon joins the shape's group, or the group's next move would leave it behind.
void Convertit(WDessin& f, std::int64_t k) {
  // Group flag and number are copied out now because the conversion may put another object at
  // index k, after which this reference must not be used.
  Objet_Dessin& o = *f.Liste_Objet.at(static_cast<std::size_t>(k));
  const bool groupe = o.IsGrouped;
  const std::int64_t numero = o.Num_Group.empty() ? std::int64_t{0} : o.Num_Group[0];
  if (dynamic_cast<const Objet_Rect*>(&o))
    f.DoConvertRectToPolygon(k);
  else if (dynamic_cast<const Objet_RRect*>(&o))
    f.DoConvertRRectToPolygon(k);
  else if (dynamic_cast<const Objet_Oval*>(&o) && o.Max_x - o.Min_x != o.Max_y - o.Min_y)
    f.DoConvertOvalToPolygon(k);
  else
    return;
  // Looked up afresh: this is the polygon now standing at k.
  Objet_Dessin& p = *f.Liste_Objet.at(static_cast<std::size_t>(k));
  p.IsGrouped = groupe;
  if (groupe) p.Num_Group.at(0) = numero;
}

}  // namespace

void DoRotate(WDessin& f, double Angle, bool, bool Centre_Selection) {
  Garde("WDessin:DoRotate", [&] {
    double xc = 0, yc = 0;
    if (Centre_Selection) {
      f.Calcul_RectSelect();
      const auto& c = f.Liste_Objet.at(0)->LPoints;
      xc = (c.at(1).x + c.at(0).x) / 2;
      yc = (c.at(1).y + c.at(0).y) / 2;
    }
    Groupes::Table groupes;
    for (std::int64_t i = 1; i <= f.NbSelected; ++i) {
      const std::int64_t k = f.Liste_Selected.at(static_cast<std::size_t>(i));
      const Objet_Dessin& avant = Groupes::Selectionne(f, i);
      if (!Centre_Selection) {
        // A grouped object takes its centre from its group's box, so that members turn as one
        // body.
        const Groupes::Boite b =
            avant.IsGrouped ? groupes.De(f, avant.Num_Group.at(0)) : Groupes::BoiteDe(avant);
        xc = (b.Max_x + b.Min_x) / 2;
        yc = (b.Max_y + b.Min_y) / 2;
      }
      Convertit(f, k);
      Objet_Dessin& o = Groupes::Selectionne(f, i);
      if (dynamic_cast<const Objet_Oval*>(&o)) {
        // A circle: its corners turned would no longer span a square.
        const double cx = (o.Max_x + o.Min_x) / 2, cy = (o.Max_y + o.Min_y) / 2;
        // With the centre at (0, 0), a circle centred on (10, 0) and a quarter turn, d is 10 and
        // the new centre (0, 10), a move of (-10, 10).
        const double d = Geometrie::Distance(xc, yc, cx, cy), phi = Geometrie::Angle2Pt(xc, yc, cx, cy);
        o.Deplace(xc + d * std::cos(phi + Angle) - cx, yc + d * std::sin(phi + Angle) - cy, nullptr,
                  f.deltax, f.deltay, f.Coef_Zoom, false);
      } else {
        o.Rotate(xc, yc, Angle);
      }
      o.Min_Max();
      f.Cede();
    }
  });
}
