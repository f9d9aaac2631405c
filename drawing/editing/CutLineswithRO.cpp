// The cut command: the cutter from the selection, every line concerned cut by it, then the
// marked objects removed and the selection emptied.

#include <cstddef>
#include <string>

#include "base/Garde.h"
#include "drawing/editing/Coupe_Commun.h"
#include "drawing/editing/Coupe_Lignes.h"
#include "drawing/geometry/Geometrie_Polygone.h"
#include "drawing/model/Geometrie_Polygone_Objets.h"
#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_Spline.h"

namespace {

using coupe::Objet;

bool Est_Coupant(const std::string& t) {
  return t == "O_Rect" || t == "O_Oval" || t == "O_RRect" || t == "O_Polygon" || t == "O_Spline" ||
         t == "O_Arc";
}

void Vide_Selection(WDessin& w) {
  w.NbSelected = 0;
  w.Liste_Selected.resize(1);
}

}  // namespace

void CutLineswithRO(WDessin& w, bool allLines, bool keepOutside, bool markMissed, bool extendToShape,
                    std::int64_t removeAbove) {
  Garde("WDessin:CutLinesWithRO", [&] {
    const auto selection = [&](std::int64_t k) {
      return w.Liste_Selected.at(static_cast<std::size_t>(k));
    };
    Objet_Dessin* coupant = nullptr;
    for (std::int64_t k = 1; k <= w.NbSelected && !coupant; ++k) {
      Objet_Dessin& o = Objet(w, selection(k));
      if (Est_Coupant(w.Return_Type_Objet(&o))) coupant = &o;
    }
    if (!coupant) return;
    const double tol = w.Tolerance_Hachure();

    // The cutter's class is decided once, and a polygon's or spline's edge table built once.
    const auto* ovale = dynamic_cast<const Objet_Oval*>(coupant);
    const auto* arc = dynamic_cast<const Objet_Arc*>(coupant);
    const auto* polygone = dynamic_cast<const Objet_Polygon*>(coupant);
    const auto* spline = dynamic_cast<const Objet_Spline*>(coupant);
    if (polygone) Geometrie::Construc_TabEquaDroite(*polygone);
    else if (spline) Geometrie::Construc_TabEquaDroite(*spline);
    const auto coupe = [&](std::int64_t i) {
      if (ovale) CutLinesWithOval(w, i, coupant, keepOutside, markMissed, extendToShape, tol);
      else if (arc) CutLinesWithArc(w, i, coupant, keepOutside, markMissed, extendToShape, tol);
      else if (polygone) CutLinesWithPolygon(w, i, coupant, keepOutside, markMissed, extendToShape);
      else if (spline) CutLinesWithSpline(w, i, spline, keepOutside, markMissed, extendToShape);
      else CutLinesWithRect(w, i, coupant, keepOutside, markMissed, extendToShape, tol);
    };
    const auto est_ligne = [&](std::int64_t i) { return dynamic_cast<const Objet_Line*>(&Objet(w, i)) != nullptr; };

    // From here a set flag marks an object to remove: the selection's flags are cleared first.
    std::int64_t borne = 1;
    if (allLines) {
      for (std::int64_t k = w.NbSelected; k >= 1; --k) Objet(w, selection(k)).Selected = false;
      Vide_Selection(w);
      // The copies a cut appends lie beyond the last line taken, and are not cut again.
      for (std::int64_t i = w.Dim_Liste; i >= 1; --i)
        if (est_ligne(i)) coupe(i);
    } else {
      borne = removeAbove + 1;
      for (std::int64_t k = w.NbSelected; k >= 1; --k) {
        const std::int64_t i = selection(k);
        Objet(w, i).Selected = false;
        if (est_ligne(i)) coupe(i);
      }
    }
    if (polygone || spline) Geometrie::Tab_EquaDroite.clear();
    coupant->Selected = false;

    // From the end down, the last object fills each freed slot.
    for (std::int64_t i = w.Dim_Liste; i >= borne && i >= 1; --i) {
      if (!Objet(w, i).Selected) continue;
      w.Liste_Objet.at(static_cast<std::size_t>(i)) = w.Liste_Objet.at(static_cast<std::size_t>(w.Dim_Liste));
      --w.Dim_Liste;
      w.Liste_Objet.resize(static_cast<std::size_t>(w.Dim_Liste) + 1);
    }
    // A marked object kept below the bound is not selected: its flag must say so.
    for (std::int64_t i = 1; i < borne && i <= w.Dim_Liste; ++i) Objet(w, i).Selected = false;
    Vide_Selection(w);
  });
}
