/*
 * Uses the sheet's last object as a lasso: its box goes into object 0, the objects before it are
 * tested against both, and it is then removed. An early return leaves the list untouched.
 */
#include "drawing/editing/Selection_Polygone.h"

#include "base/Garde.h"
#include "drawing/model/Geometrie_Objets.h"
#include "drawing/model/Geometrie_Polygone_Objets.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/sheet/WDessin.h"

void Select_In_Polygon(WDessin& f) {
  Garde("WDessin:Select_In_Polygon", [&] {
    if (f.Dim_Liste < 1) return;
    auto* lasso = dynamic_cast<Objet_Polygon*>(f.Liste_Objet.at(static_cast<std::size_t>(f.Dim_Liste)).get());
    if (!lasso) return;
    lasso->Min_Max();
    Objet_Dessin& cadre = *f.Liste_Objet.at(0);
    cadre.LPoints.at(0) = {lasso->Min_x, lasso->Min_y};
    cadre.LPoints.at(1) = {lasso->Max_x, lasso->Max_y};
    cadre.Min_Max();
    // The box test screens the polygon test, which builds the lasso's edge table every time.
    f.Inverse_Selection(f.Dim_Liste - 1, f.Fl_AttirWALayers, [&](const Objet_Dessin& o) {
      return Geometrie::Objet_In_Rect(o, cadre) && Geometrie::Objet_In_Polygon(o, *lasso);
    });
    // The list and its count shrink together, since Dim_Liste is the index of the last object.
    f.Liste_Objet.pop_back();
    --f.Dim_Liste;
  });
}
