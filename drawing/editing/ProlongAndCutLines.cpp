// A line made to end on another object, trimmed or stretched to their crossing.

#include <cstddef>
#include <optional>
#include <string>

#include "base/Garde.h"
#include "drawing/editing/Coupe_Commun.h"
#include "drawing/editing/Coupe_Lignes.h"
#include "drawing/model/Geometrie_Objets.h"
#include "drawing/model/Objet_Line.h"
#include "platform/core/Services.h"

namespace {

using namespace coupe;
using Geometrie::XY;

// Trims the line at X on the pick's side when X is on it, else stretches its nearer end
// (the start on a tie) to X.
void Ajuste(Objet_Dessin& l, XY X, double px, double py, double tol) {
  Point &s = Debut(l), &e = Fin(l);
  if (Geometrie::Point_In_Line(X.x, X.y, l, tol)) {
    if (Geometrie::Point_In_Line(px, py, X.x, X.y, s.x, s.y, tol)) Va(e, X);
    else Va(s, X);
  } else if (Geometrie::Distance(X.x, X.y, s.x, s.y) > Geometrie::Distance(X.x, X.y, e.x, e.y)) {
    Va(e, X);
  } else {
    Va(s, X);
  }
  l.Min_Max();
}

XY Plus_Proche(double x, double y) {
  Geometrie::PointPlusProche(x, y, Geometrie::CX1, Geometrie::CY1, Geometrie::CX2, Geometrie::CY2);
  return {Geometrie::CX1, Geometrie::CY1};
}

}  // namespace

void ProlongAndCutLines(WDessin& w, double lineX, double lineY, double targetX, double targetY,
                        std::int64_t lineIndex, std::int64_t targetIndex) {
  Garde("WDessin:ProlongAndCutLines", [&] {
    Objet_Dessin& l = Objet(w, lineIndex);
    if (!dynamic_cast<Objet_Line*>(&l)) return;
    Objet_Dessin& cible = Objet(w, targetIndex);
    Vers_Registres(l);
    const std::string t = w.Return_Type_Objet(&cible);
    std::optional<XY> X;
    if (t == "O_Line") {
      if (!Geometrie::Intersection_Ligne_Ligne(l, cible)) return;
      X = XY{Geometrie::CX1, Geometrie::CY1};
      Ajuste(cible, *X, targetX, targetY, w.Tolerance_Hachure());
    } else if (t == "O_Rect" || t == "O_RRect") {
      if (!w.Intersection_Ligne_Rect(&cible)) return;
      X = Plus_Proche(targetX, targetY);
    } else if (t == "O_Oval") {
      if (!w.Intersection_Ligne_Oval(&cible)) return;
      X = Plus_Proche(targetX, targetY);
    } else if (t == "O_Polygon") {
      // The first edge under the target pick; no closing edge (a closed polygon repeats its
      // first vertex).
      const auto& v = cible.LPoints;
      const Point s = Debut(l), e = Fin(l);
      for (std::size_t k = 1; k < v.size() && !X; ++k) {
        if (Geometrie::Point_In_Line(targetX, targetY, v[k - 1].x, v[k - 1].y, v[k].x, v[k].y, w.Tolerance_Hachure())) {
          if (!Geometrie::Intersection_Ligne_Ligne(s.x, s.y, e.x, e.y, v[k - 1].x, v[k - 1].y, v[k].x, v[k].y)) return;
          X = XY{Geometrie::CX1, Geometrie::CY1};
        } else {
          platform::services().processPendingEvents();
        }
      }
      if (!X) return;
    } else if (t == "O_Arc") {
      // The nearer of the crossings on the arc itself: the circle's other crossing may lie off it.
      const std::int64_t n = w.Intersection_Ligne_Arc(&cible, false);
      if (n < 0) return;
      for (const auto& p : w.Pts_Sol) {
        if (!p) throw Error_Crash::NilObjectException("Pts_Sol");
        const XY c{p->x, p->y};
        // The later one on a tie, as between the circle's two crossings.
        const double d = Geometrie::Distance(targetX, targetY, c.x, c.y);
        if (!X || d <= Geometrie::Distance(targetX, targetY, X->x, X->y)) X = c;
      }
    } else {
      return;
    }
    Ajuste(l, *X, lineX, lineY, w.Tolerance_Hachure());
  });
}
