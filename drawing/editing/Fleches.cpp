/*
 * Both entry points run the same walk over the selection under Garde, setting one head's flag on
 * each line found, and differ only in the head chosen.
 */
#include "drawing/editing/Fleches.h"

#include <memory>

#include "base/Error_Crash.h"
#include "base/Garde.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/TFleche.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"

namespace {

void Change(WDessin& f, bool droite, bool Fl_Fleche) {
  for (std::int64_t i = 1; i <= f.NbSelected; ++i) {
    const std::int64_t k = f.Liste_Selected.at(static_cast<std::size_t>(i));
    // An empty slot counts as no line.
    if (auto* l = dynamic_cast<Objet_Line*>(f.Liste_Objet.at(static_cast<std::size_t>(k)).get())) {
      // Read before the record is created: afterwards Fleche is set, and the style copy below
      // would be skipped.
      const bool neuf = !l->Fleche;
      if (neuf) l->Fleche = std::make_shared<TFleche>();
      (droite ? l->Fleche->A_droite : l->Fleche->A_gauche) = Fl_Fleche;
      if (neuf) {
        if (!WDModule1::DFleche) throw Error_Crash::NilObjectException("WDModule1::DFleche");
        // The values are copied rather than the default record shared, so switching a head on this
        // line leaves other lines alone.
        l->Fleche->Type = WDModule1::DFleche->Type;
        l->Fleche->Angle = WDModule1::DFleche->Angle;
        l->Fleche->Longueur = WDModule1::DFleche->Longueur;
      }
    }
    f.Cede();
  }
}

}  // namespace

void ArrowRight_Change(WDessin& f, bool Fl_Fleche) {
  Garde("WDessin:ArrowRight_Change", [&] { Change(f, true, Fl_Fleche); });
}

void ArrowLeft_Change(WDessin& f, bool Fl_Fleche) {
  Garde("WDessin:ArrowLeft_Change", [&] { Change(f, false, Fl_Fleche); });
}
