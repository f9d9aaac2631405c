#include "drawing/editing/Ligne_Tangente.h"

#include <optional>

#include "base/Garde.h"
#include "drawing/editing/Construction.h"
#include "drawing/geometry/Tang_Oval.h"
#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/sheet/WDessin.h"

using Construction::Pose;
using Geometrie::XY;

void Ligne_Tangente(WDessin& f, std::int64_t Num_Ligne, double x, double y, platform::Graphics& g) {
  Garde("WDessin:Ligne_Tangente", [&] {
    const Objet_Dessin& ref = Construction::Objet(f, f.Ref_Perp);
    Objet_Dessin& ligne = Construction::Objet(f, Num_Ligne);
    // The curve is read and loaded into the solver before the line is written.
    std::optional<Construction::Arc> arc;
    bool courbe = true;
    if (dynamic_cast<const Objet_Arc*>(&ref)) {
      arc = Construction::LitArc(ref);
      Construction::EllipseTang(arc->cx, arc->cy, arc->r, arc->r);
    } else if (dynamic_cast<const Objet_Oval*>(&ref)) {
      Construction::EllipseTang((ref.Min_x + ref.Max_x) / 2, (ref.Min_y + ref.Max_y) / 2,
                                (ref.Max_x - ref.Min_x) / 2, (ref.Max_y - ref.Min_y) / 2);
    } else {
      courbe = false;
    }
    if (courbe && Tang_Oval::TO_Resolution(x, y, Tang_Oval::TO_solx, Tang_Oval::TO_soly, 1e-13)) {
      const XY t{Tang_Oval::TO_solx, Tang_Oval::TO_soly};
      Pose(ligne, t, {x, y});
      if (arc && !arc->SurLaPortee(t.x, t.y)) {
        // The tangent at the end nearer to the point (the end at start + sweep on a tie), from
        // that end to the point's projection on it.
        const XY e1 = arc->Point(arc->s), e2 = arc->Point(arc->s + arc->w);
        const double d1 = Geometrie::Distance(x, y, e1.x, e1.y);
        const double d2 = Geometrie::Distance(x, y, e2.x, e2.y);
        const XY p = d2 > d1 ? e1 : e2;
        const XY pied = Construction::Pied(p.x, p.y, arc->cx, arc->cy, x, y);
        Pose(ligne, p, {x - (pied.x - p.x), y - (pied.y - p.y)});
      }
    }
    Construction::Termine(f, ligne, g);
  });
}
