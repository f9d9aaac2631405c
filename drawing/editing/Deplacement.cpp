#include "drawing/editing/Deplacement.h"

#include "base/Garde.h"
#include "drawing/editing/Groupes.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/sheet/WDessin.h"

namespace {

using Groupes::Selectionne;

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

namespace {

// The coordinate of a box that mode 1 to 6 brings to the target: left, horizontal centre,
// right, top, vertical centre, bottom.
double Reference(const Groupes::Boite& b, std::int64_t mode) {
  switch (mode) {
    case 1: return b.Min_x;
    case 2: return (b.Max_x + b.Min_x) / 2;
    case 3: return b.Max_x;
    case 4: return b.Min_y;
    case 5: return (b.Max_y + b.Min_y) / 2;
    default: return b.Max_y;
  }
}

}  // namespace

void DoAlign(WDessin& f, std::int64_t mode) {
  Garde("WDessin:DoAlign", [&] {
    f.Calcul_RectSelect();
    if (mode < 1 || mode > 6) return;
    const auto& cadre = f.Liste_Objet.at(0)->LPoints;
    const double cible = Reference({cadre.at(0).x, cadre.at(0).y, cadre.at(1).x, cadre.at(1).y}, mode);
    Groupes::Table groupes;
    for (std::int64_t k = 1; k <= f.NbSelected; ++k) {
      Objet_Dessin& o = Selectionne(f, k);
      // A member is placed by its offset from its group's reference, so the group moves as one.
      const double decalage =
          o.IsGrouped ? Reference(Groupes::BoiteDe(o), mode) - Reference(groupes.De(f, o.Num_Group.at(0)), mode) : 0;
      const double position = cible + decalage;
      Groupes::Aligne(f, o, mode, position);
      f.Cede();
    }
  });
}
