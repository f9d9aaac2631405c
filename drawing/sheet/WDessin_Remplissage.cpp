// The frame that hatching and texture fill share: which selected shapes are filled, which cut
// holes, and how each filled shape becomes one texture object. The two commands differ only in
// how an outer shape is filled.
#include <memory>
#include <string>
#include <vector>

#include "base/Error_Crash.h"
#include "drawing/model/Geometrie_Objets.h"
#include "drawing/model/Geometrie_Polygone_Objets.h"
#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_RRect.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/model/Objet_Texture.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"

namespace {

// Whether `shape` lies inside `other`, asked of the other's class; a class that is no closed
// shape contains nothing.
bool Dedans(const Objet_Dessin& shape, const Objet_Dessin& other) {
  if (dynamic_cast<const Objet_Rect*>(&other) || dynamic_cast<const Objet_RRect*>(&other))
    return Geometrie::Objet_In_Rect(shape, other);
  if (dynamic_cast<const Objet_Oval*>(&other)) return Geometrie::Objet_In_Oval(shape, other);
  if (dynamic_cast<const Objet_Polygon*>(&other)) return Geometrie::Objet_In_Polygon(shape, other);
  if (const auto* s = dynamic_cast<const Objet_Spline*>(&other))
    return Geometrie::Objet_In_Spline(shape, *s);
  if (dynamic_cast<const Objet_Arc*>(&other)) return Geometrie::Objet_In_Arc(shape, other);
  return false;
}

}  // namespace

void WDessin::Remplit_Selection(const Remplissage& remplit) {
  // Filling works on shared state (the segment list, the geometry registers, the sheet's list
  // and selection): the conversion it calls lets no event through meanwhile.
  ++SansCede_;
  struct Retablit {
    int& n;
    ~Retablit() { --n; }
  } retablit{SansCede_};
  const auto objet = [this](std::int64_t k) -> Objet_Dessin& {
    Objet_Dessin* o = Liste_Objet.at(static_cast<std::size_t>(k)).get();
    if (!o) throw Error_Crash::NilObjectException("object " + std::to_string(k));
    return *o;
  };
  const auto videSelection = [this, &objet] {
    for (std::int64_t j = 1; j <= NbSelected; ++j)
      objet(Liste_Selected.at(static_cast<std::size_t>(j))).Selected = false;
    NbSelected = 0;
    Liste_Selected.assign(1, 0);
  };

  // Candidates from position 1: the selected shapes other than lines and rounded rectangles
  // (in the reverse of the selection), then everything the conversion leaves behind N0.
  std::vector<std::int64_t> candidats(1, 0);
  const std::int64_t N0 = Dim_Liste;
  int copies = 0;
  for (std::int64_t n = NbSelected; n >= 1; --n) {
    const std::int64_t k = Liste_Selected.at(static_cast<std::size_t>(n));
    Objet_Dessin& o = objet(k);
    if (dynamic_cast<const Objet_Line*>(&o) || dynamic_cast<const Objet_RRect*>(&o)) {
      Clone_Objet(k, false);
      o.Selected = false;
      objet(Dim_Liste).Selected = true;
      Liste_Selected.at(static_cast<std::size_t>(n)) = Dim_Liste;
      ++copies;
    } else {
      candidats.push_back(k);
      o.Selected = false;
      Liste_Selected.erase(Liste_Selected.begin() + n);
      --NbSelected;
    }
  }
  if (copies > 0) DoConverttoPolygon();
  const std::int64_t N1 = Dim_Liste;
  for (std::int64_t j = N0 + 1; j <= N1; ++j) candidats.push_back(j);
  videSelection();

  const std::size_t count = candidats.size() - 1;
  for (std::size_t m = 1; m <= count; ++m) {
    NbSelected = 0;
    Liste_Selected.assign(1, 0);
    const std::int64_t k = candidats[m];
    Objet_Dessin& shape = objet(k);
    const double x1 = shape.Min_x, y1 = shape.Min_y, x2 = shape.Max_x, y2 = shape.Max_y;
    const std::string t = Return_Type_Objet(&shape);
    const bool hachurable = t == "O_Rect" || t == "O_Oval" || t == "O_RRect" ||
                            t == "O_Polygon" || t == "O_Spline" || t == "O_Arc";
    bool trou = false;
    for (std::size_t b = 1; hachurable && b <= count && !trou; ++b)
      if (b != m) trou = Dedans(shape, objet(candidats[b]));
    if (hachurable && !trou) {
      remplit(k, shape, x1, y1, x2, y2);
      // Every other candidate cuts its inside out, whether it lies in this shape or not.
      for (std::size_t b = 1; b <= count; ++b) {
        if (b == m) continue;
        objet(candidats[b]).Selected = true;
        NbSelected = 1;
        Liste_Selected.assign({0, candidats[b]});
        CutTexturewithRO(true, false);
        // Left selected, the cutter would be skipped when its own pass selects it.
        videSelection();
      }
    }
    if (WDModule1::GTabx.size() >= 2) {
      auto h = std::make_shared<Objet_Texture>();
      h->Ech_Obj = Echelle;
      h->Num_Layer = Actif_Layer;
      const auto& calque = Tab_Layers.at(static_cast<std::size_t>(Actif_Layer));
      if (!calque) throw Error_Crash::NilObjectException("layer " + std::to_string(Actif_Layer));
      if (calque->Fl_Color) h->CLine = calque->Couleur;
      h->Tabx = WDModule1::GTabx;
      h->Taby = WDModule1::GTaby;
      h->Selected = false;
      Liste_Objet.push_back(h);
      ++Dim_Liste;
      h->Min_Max();
    }
    WDModule1::GTabx.clear();
    WDModule1::GTaby.clear();
  }

  // Only the candidates and the list's entries can still be selected here: clearing them
  // deselects everything without a walk over the whole sheet for each hatch.
  for (std::size_t m = 1; m <= count; ++m) objet(candidats[m]).Selected = false;
  videSelection();
  for (std::int64_t j = N1; j > N0; --j) Delete_Objet(j);
}
