#include "drawing/editing/Deplacement.h"

#include <string>

#include "base/Error_Crash.h"
#include "base/Garde.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/sheet/WDessin.h"

namespace {

// The object at position i of the selection list; NbSelected is read again at each pass.
Objet_Dessin& Selectionne(WDessin& f, std::int64_t i) {
  const std::int64_t k = f.Liste_Selected.at(static_cast<std::size_t>(i));
  Objet_Dessin* o = f.Liste_Objet.at(static_cast<std::size_t>(k)).get();
  if (!o) throw Error_Crash::NilObjectException("object " + std::to_string(k));
  return *o;
}

// The mirror axis is the selection box's centre line, computed once before any object moves.
void Miroir(WDessin& f, bool enX) {
  f.Calcul_RectSelect();
  const auto& cadre = f.Liste_Objet.at(0)->LPoints;
  const double a = enX ? (cadre.at(1).x + cadre.at(0).x) / 2 : (cadre.at(1).y + cadre.at(0).y) / 2;
  for (std::int64_t i = 1; i <= f.NbSelected; ++i) {
    Objet_Dessin& o = Selectionne(f, i);
    if (enX)
      o.MirrorH(a);
    else
      o.MirrorV(a);
    f.Cede();
  }
}

}  // namespace

void Liste_Move(WDessin& f, double dx, double dy, bool Fl_Dessine) {
  Garde("WDessin:Liste_move", [&] {
    for (std::int64_t i = 1; i <= f.NbSelected; ++i) {
      Selectionne(f, i).Deplace(dx, dy, nullptr, f.deltax, f.deltay, f.Coef_Zoom, Fl_Dessine);
      f.Cede();
    }
  });
}

void DoMirrorH(WDessin& f) {
  Garde("WDessin:DoMirrorH", [&] { Miroir(f, true); });
}

void DoMirrorV(WDessin& f) {
  Garde("WDessin:DoMirrorV", [&] { Miroir(f, false); });
}
