// The conversion of shapes to lines: each selected shape explodes into line objects appended at
// the end of the sheet, with the shape's pen, colour, layer, group and dashes, and leaves it.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "base/Error_Crash.h"
#include "base/Garde.h"
#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_RRect.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/model/Objet_Texture.h"
#include "drawing/geometry/Conversion_Contours.h"
#include "drawing/sheet/WDessin.h"

namespace {

// What the lines take of the shape they come from.
struct Trait {
  double Ep_Trait = 0;
  std::int64_t CLine = 0;
  bool IsPointille = false;
  std::shared_ptr<TPointille> SPointille;
};

template <class Forme>
Trait Trait_De(const Objet_Dessin& o) {
  const auto& s = dynamic_cast<const Forme&>(o);
  return {s.Ep_Trait, s.CLine, s.IsPointille, s.SPointille};
}

}  // namespace

void WDessin::DoConvertObjectToLines(std::int64_t Num_Objet) {
  Garde("WDessin:DoConvertObjectToLines", [&] {
    if (Num_Objet < 1 || Num_Objet > Dim_Liste) return;
    // Held until the end: the shape leaves the list before its lines get their boxes.
    const std::shared_ptr<Objet_Dessin> source = Liste_Objet.at(static_cast<std::size_t>(Num_Objet));
    Objet_Dessin& o = Objet(Num_Objet);
    const std::int64_t calque = o.Num_Layer;
    const std::string type = Return_Type_Objet(&o);
    const std::int64_t avant = Dim_Liste;

    std::vector<Conversion::Segment> segments;
    Trait trait;
    if (type == "O_Rect") {
      segments = Conversion::Cotes_Rect(o.LPoints.at(0), o.LPoints.at(1));
      trait = Trait_De<Objet_Rect>(o);
    } else if (type == "O_Oval") {
      segments = Conversion::Cotes_Oval(o.LPoints.at(0), o.LPoints.at(1));
      trait = Trait_De<Objet_Oval>(o);
    } else if (type == "O_RRect") {
      // The corner roundings are not kept: the sides of the box meet at its corners.
      segments = Conversion::Cotes_Rect(o.LPoints.at(0), o.LPoints.at(1));
      trait = Trait_De<Objet_RRect>(o);
    } else if (type == "O_Polygon" || type == "O_Spline") {
      // A vertex list of fewer than two points has no line to give: it stays as it is.
      if (o.LPoints.size() < 2) return;
      if (type == "O_Polygon") {
        segments = Conversion::Segments_Chaine(o.LPoints.at(0), o.LPoints);
        trait = Trait_De<Objet_Polygon>(o);
      } else {
        auto& s = dynamic_cast<Objet_Spline&>(o);
        s.CalculSpline(1.0);
        segments = Conversion::Segments_Chaine(o.LPoints.at(0), s.LocalPoints);
        trait = Trait_De<Objet_Spline>(o);
      }
    } else if (type == "O_Arc") {
      segments = Conversion::Cordes_Arc(o.LPoints.at(0), o.LPoints.at(1).x, o.LPoints.at(1).y,
                                        o.LPoints.at(2).x);
      trait = Trait_De<Objet_Arc>(o);
    } else if (type == "O_Texture") {
      const auto& t = dynamic_cast<const Objet_Texture&>(o);
      segments = Conversion::Segments_Texture(t.Tabx, t.Taby);
      trait = Trait_De<Objet_Texture>(o);
    } else {
      return;
    }

    for (const auto& s : segments) {
      Add_Line(s.a.x, s.a.y, s.b.x, s.b.y, trait.Ep_Trait, trait.CLine, false, false);
      Objet_Dessin& ligne = Objet(Dim_Liste);
      ligne.Num_Layer = calque;
      // The shape's colour, not the one the active layer imposes on new objects.
      ligne.ACLine(trait.CLine);
      Cede();
    }
    if (o.IsGrouped)
      for (std::int64_t k = avant + 1; k <= Dim_Liste; ++k) {
        Objet(k).IsGrouped = true;
        Objet(k).Num_Group.at(0) = o.Num_Group.at(0);
        Cede();
      }
    if (trait.IsPointille) {
      if (!trait.SPointille) throw Error_Crash::NilObjectException("SPointille");
      const TPointille& m = *trait.SPointille;
      for (std::int64_t k = avant + 1; k <= Dim_Liste; ++k) {
        Objet(k).AISPointille(true, m.dl1, m.de1, m.dl2, m.de2);
        Cede();
      }
    }
    Delete_Objet(Num_Objet);
    for (std::int64_t k = avant; k <= Dim_Liste; ++k) {
      Objet(k).Min_Max();
      Cede();
    }
  });
}

void WDessin::DoConverttoLines() {
  Garde("WDessin:DoConverttoLines", [&] {
    // Each object selected at the start is visited once, the highest selection position
    // first. Every conversion rewrites the selection in index order, so walking the positions
    // down would visit a kept object (a line, a text) twice and pass over a shape moved up.
    std::vector<std::shared_ptr<Objet_Dessin>> vus;
    for (;;) {
      std::int64_t k = NbSelected;
      std::shared_ptr<Objet_Dessin> suivant;
      for (; k >= 1; --k) {
        const auto& o = Liste_Objet.at(static_cast<std::size_t>(Liste_Selected.at(static_cast<std::size_t>(k))));
        if (std::find(vus.begin(), vus.end(), o) == vus.end()) {
          suivant = o;
          break;
        }
      }
      if (!suivant) break;
      vus.push_back(suivant);
      DoConvertObjectToLines(Liste_Selected.at(static_cast<std::size_t>(k)));
      Cede();
    }
    for (std::int64_t i = 1; i <= Dim_Liste; ++i) {
      Objet(i).Selected = false;
      Cede();
    }
    NbSelected = 0;
    Liste_Selected.assign(1, 0);
  });
}

std::int64_t WDessin::LineInSelection(std::int64_t Num_Sel) {
  return Garde("WDessin:LineInSelection", [&]() -> std::int64_t {
    for (std::int64_t k = Num_Sel; k <= NbSelected; ++k) {
      if (dynamic_cast<const Objet_Line*>(&Objet(Liste_Selected.at(static_cast<std::size_t>(k)))))
        return k;
      Cede();
    }
    return 0;
  });
}
