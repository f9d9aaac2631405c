// The conversion of the selection to polygons: closed shapes replaced in place by polygons that
// follow their outline, and selected lines that meet end to end chained into polygons. Hatching
// and texture fill convert their outlines this way before they fill them.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Error_Crash.h"
#include "base/Garde.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_RRect.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/geometry/Conversion_Contours.h"
#include "drawing/sheet/WDessin.h"

namespace {

// The shape's style, scale, layer and selection flag go to its polygon; its group does not.
// A dashed polygon gets a pattern of its own.
template <class Forme>
void Prend_Style(Objet_Polygon& p, const Forme& s) {
  p.Ep_Trait = s.Ep_Trait;
  p.CLine = s.CLine;
  p.CFond = s.CFond;
  p.Rempli = s.Rempli;
  p.Ech_Obj = s.Ech_Obj;
  p.Selected = s.Selected;
  p.Num_Layer = s.Num_Layer;
  if (s.IsPointille) {
    if (!s.SPointille) throw Error_Crash::NilObjectException("SPointille");
    p.IsPointille = true;
    p.SPointille = std::make_shared<TPointille>(*s.SPointille);
  }
}

template <class Forme>
Forme& Comme(const std::shared_ptr<Objet_Dessin>& o) {
  if (!o) throw Error_Crash::NilObjectException("object");
  return dynamic_cast<Forme&>(*o);
}

bool Egaux(const Point& a, const Point& b) { return Geometrie::Points_egal(a.x, a.y, b.x, b.y); }

}  // namespace

namespace {

// The polygon is whole, box included, before it takes the shape's slot, so that a failure
// leaves the sheet holding the shape. The vertices may update the shape's own computed outline.
template <class Forme, class Sommets>
void Remplace(std::vector<std::shared_ptr<Objet_Dessin>>& liste, std::int64_t k,
              Sommets sommets) {
  if (k < 0) throw std::out_of_range("object " + std::to_string(k));
  auto& place = liste.at(static_cast<std::size_t>(k));
  Forme& s = Comme<Forme>(place);
  auto p = std::make_shared<Objet_Polygon>();
  p->LPoints = sommets(s);
  Prend_Style(*p, s);
  p->Min_Max();
  place = p;
}

}  // namespace

void WDessin::DoConvertRectToPolygon(std::int64_t Num_Objet) {
  Garde("WDessin:DoConvertRectToPolygon", [&] {
    Remplace<Objet_Rect>(Liste_Objet, Num_Objet, [](const Objet_Rect& s) {
      return Conversion::Sommets_Rect(s.LPoints.at(0), s.LPoints.at(1));
    });
  });
}

void WDessin::DoConvertRRectToPolygon(std::int64_t Num_Objet) {
  Garde("WDessin:DoConvertRRectToPolygon", [&] {
    Remplace<Objet_RRect>(Liste_Objet, Num_Objet, [](const Objet_RRect& s) {
      return Conversion::Sommets_RRect(s.LPoints.at(0), s.LPoints.at(1), s.Diam1, s.Diam2);
    });
  });
}

void WDessin::DoConvertOvalToPolygon(std::int64_t Num_Objet) {
  Garde("WDessin:DoConvertOvalToPolygon", [&] {
    Remplace<Objet_Oval>(Liste_Objet, Num_Objet, [](const Objet_Oval& s) {
      return Conversion::Sommets_Oval(s.LPoints.at(0), s.LPoints.at(1));
    });
  });
}

void WDessin::DoConvertArcToPolygon(std::int64_t Num_Objet) {
  Garde("WDessin:DoConvertArcToPolygon", [&] {
    Remplace<Objet_Arc>(Liste_Objet, Num_Objet, [](const Objet_Arc& s) {
      return Conversion::Sommets_Arc(s.LPoints.at(0), s.LPoints.at(1).x, s.LPoints.at(1).y,
                                     s.LPoints.at(2).x, s.Rempli);
    });
  });
}

void WDessin::DoConvertSplineToPolygon(std::int64_t Num_Objet) {
  Garde("WDessin:DoConvertSplineToPolygon", [&] {
    Remplace<Objet_Spline>(Liste_Objet, Num_Objet, [](Objet_Spline& s) {
      s.CalculSpline(1);
      return s.LocalPoints;
    });
  });
}

void WDessin::DoConvertObjectToPolygon(std::int64_t Num_Objet) {
  Garde("WDessin:DoConvertObjectToPolygon", [&] {
    if (Num_Objet < 1 || Num_Objet > Dim_Liste) return;
    const Objet_Dessin* o = &Objet(Num_Objet);
    if (dynamic_cast<const Objet_Rect*>(o))
      DoConvertRectToPolygon(Num_Objet);
    else if (dynamic_cast<const Objet_RRect*>(o))
      DoConvertRRectToPolygon(Num_Objet);
    else if (dynamic_cast<const Objet_Oval*>(o))
      DoConvertOvalToPolygon(Num_Objet);
    else if (dynamic_cast<const Objet_Arc*>(o))
      DoConvertArcToPolygon(Num_Objet);
    else if (dynamic_cast<const Objet_Spline*>(o))
      DoConvertSplineToPolygon(Num_Objet);
  });
}

std::int64_t WDessin::NbSommetsCommuns(std::int64_t Num_Sel) {
  return Garde("WDessin:NbSommetsCommuns", [&]() -> std::int64_t {
    const Objet_Dessin& a = Objet(Liste_Selected.at(static_cast<std::size_t>(Num_Sel)));
    const Point a0 = a.LPoints.at(0);
    const Point a1 = a.LPoints.at(1);
    std::int64_t code = 0;
    for (std::int64_t i = 1; i <= NbSelected; ++i) {
      if (i == Num_Sel) continue;
      const auto* b =
          dynamic_cast<const Objet_Line*>(&Objet(Liste_Selected.at(static_cast<std::size_t>(i))));
      if (!b) continue;
      // Each pair of an end and another line counts once, even where the end meets both of
      // the line's ends.
      if (Egaux(a0, b->LPoints.at(0)) || Egaux(a0, b->LPoints.at(1))) {
        if (code != 0) return 2;
        code = 10;
      }
      if (Egaux(a1, b->LPoints.at(0)) || Egaux(a1, b->LPoints.at(1))) {
        if (code != 0) return 2;
        code = 11;
      }
    }
    return code;
  });
}

void WDessin::DoConverttoPolygon() {
  Garde("WDessin:DoConverttoPolygon", [&] {
    auto selection = [this](std::int64_t p) -> Objet_Dessin& {
      return Objet(Liste_Selected.at(static_cast<std::size_t>(p)));
    };

    // Closed shapes: converted in place, so every position stays valid.
    for (std::int64_t p = NbSelected; p >= 1; --p) {
      DoConvertObjectToPolygon(Liste_Selected.at(static_cast<std::size_t>(p)));
      Cede();
    }

    // What touches no selected line leaves the selection. A grouped object takes its whole
    // group out, possibly below p: positions past the new end are passed over.
    for (std::int64_t p = NbSelected; p >= 1; --p) {
      if (p <= NbSelected && NbSommetsCommuns(p) == 0) Deselectionne_Objet(p);
      Cede();
    }

    // Chains, one a pass, each entered at a free end, or for a ring at the line in the last
    // position. A pass that neither starts a chain nor takes anything out of the selection
    // would repeat itself for ever (three or more line ends meeting at one point can leave a
    // line there without a partner): the passes end there and the end step deselects it.
    std::shared_ptr<Objet_Dessin> courant;
    do {
      std::int64_t depart = 0;
      std::int64_t code = 0;
      bool retire = false;
      for (std::int64_t p = 1; p <= NbSelected; ++p) {
        if (!dynamic_cast<Objet_Line*>(&selection(p))) {
          Deselectionne_Objet(p);
          retire = true;
          continue;
        }
        code = NbSommetsCommuns(p);
        if (code == 10 || code == 11 || (code == 2 && p == NbSelected)) {
          depart = p;
          break;
        }
      }
      Cede();
      if (depart == 0) {
        if (!retire) break;
        continue;
      }
      if (courant) courant->Min_Max();
      const auto& ligne = dynamic_cast<const Objet_Line&>(selection(depart));
      const Point debut = code == 10 ? ligne.LPoints.at(1) : ligne.LPoints.at(0);
      Point fin = code == 10 ? ligne.LPoints.at(0) : ligne.LPoints.at(1);
      Add_Polygon(debut.x, debut.y, ligne.Ep_Trait, ligne.CLine, 0, false);
      courant = Liste_Objet.at(static_cast<std::size_t>(Dim_Liste));
      if (ligne.IsPointille) {
        if (!ligne.SPointille) throw Error_Crash::NilObjectException("SPointille");
        const TPointille& m = *ligne.SPointille;
        courant->AISPointille(true, m.dl1, m.de1, m.dl2, m.de2);
      }
      courant->LPoints.push_back(fin);
      Delete_Objet(Liste_Selected.at(static_cast<std::size_t>(depart)));

      // The walk takes the first selected line that goes on from the current end.
      std::int64_t suite = 0;
      do {
        suite = 0;
        for (std::int64_t q = 1; q <= NbSelected; ++q) {
          const auto* l = dynamic_cast<const Objet_Line*>(&selection(q));
          if (!l) continue;
          Point loin;
          if (Egaux(l->LPoints.at(0), fin))
            loin = l->LPoints.at(1);
          else if (Egaux(l->LPoints.at(1), fin))
            loin = l->LPoints.at(0);
          else
            continue;
          courant->LPoints.push_back(loin);
          fin = loin;
          suite = NbSommetsCommuns(q);
          Delete_Objet(Liste_Selected.at(static_cast<std::size_t>(q)));
          break;
        }
        Cede();
      } while (suite != 0);
    } while (NbSelected > 0);

    if (courant) courant->Min_Max();
    Objet(Dim_Liste).Min_Max();
    // The list names every selected object: clearing its entries deselects all, without a
    // walk over the whole sheet for each hatch.
    for (std::int64_t p = 1; p <= NbSelected; ++p) selection(p).Selected = false;
    NbSelected = 0;
    Liste_Selected.assign(1, 0);
  });
}
