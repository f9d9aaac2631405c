// The hatching command and the routines that lay hatch lines: over a box, inside an oval, and
// over the box of a polygon, spline or arc clipped to its outline.
#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/records/Error_Crash.h"
#include "drawing/model/Geometrie.h"
#include "drawing/model/Geometrie_Polygone.h"
#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_RRect.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/model/Objet_Texture.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/Hachure_Marche.h"
#include "drawing/sheet/WDessin.h"

namespace {

void Pose(double ax, double ay, double bx, double by) {
  WDModule1::GTabx.push_back(ax);
  WDModule1::GTabx.push_back(bx);
  WDModule1::GTaby.push_back(ay);
  WDModule1::GTaby.push_back(by);
}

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

// Hatching's part of the shape conversion, until the sheet's own conversion command is in:
// each selected rounded-rectangle copy becomes the polygon of its box at its own index, and
// the selected line copies that meet end to end are joined into polygons appended at the end,
// the joined copies deleted. Copies left unjoined stay. The selection ends empty.
void Convertit_Copies(WDessin& f) {
  std::vector<std::int64_t> lignes;
  for (std::int64_t i = 1; i <= f.NbSelected; ++i) {
    const std::int64_t k = f.Liste_Selected.at(static_cast<std::size_t>(i));
    auto& o = f.Liste_Objet.at(static_cast<std::size_t>(k));
    if (dynamic_cast<const Objet_RRect*>(o.get())) {
      auto p = std::make_shared<Objet_Polygon>();
      p->LPoints = {{o->Min_x, o->Min_y}, {o->Max_x, o->Min_y}, {o->Max_x, o->Max_y},
                    {o->Min_x, o->Max_y}, {o->Min_x, o->Min_y}};
      p->Ech_Obj = o->Ech_Obj;
      p->Num_Layer = o->Num_Layer;
      p->Min_Max();
      o = p;
    } else if (dynamic_cast<const Objet_Line*>(o.get())) {
      lignes.push_back(k);
    }
  }
  const auto egal = [](const Point& a, const Point& b) {
    return Geometrie::Points_egal(a.x, a.y, b.x, b.y);
  };
  std::vector<bool> pris(lignes.size(), false);
  std::vector<std::int64_t> aSupprimer;
  for (std::size_t d = 0; d < lignes.size(); ++d) {
    if (pris[d]) continue;
    const Objet_Dessin& l0 = *f.Liste_Objet.at(static_cast<std::size_t>(lignes[d]));
    std::vector<Point> chaine{l0.LPoints.at(0), l0.LPoints.at(1)};
    std::vector<std::int64_t> membres{lignes[d]};
    pris[d] = true;
    for (bool encore = true; encore;) {
      encore = false;
      for (std::size_t j = 0; j < lignes.size(); ++j) {
        if (pris[j] || egal(chaine.front(), chaine.back())) continue;
        const Objet_Dessin& lj = *f.Liste_Objet.at(static_cast<std::size_t>(lignes[j]));
        const Point a = lj.LPoints.at(0), b = lj.LPoints.at(1);
        if (egal(chaine.back(), a)) chaine.push_back(b);
        else if (egal(chaine.back(), b)) chaine.push_back(a);
        else if (egal(chaine.front(), a)) chaine.insert(chaine.begin(), b);
        else if (egal(chaine.front(), b)) chaine.insert(chaine.begin(), a);
        else continue;
        pris[j] = true;
        membres.push_back(lignes[j]);
        encore = true;
      }
    }
    if (membres.size() < 2) continue;
    if (egal(chaine.front(), chaine.back())) chaine.back() = chaine.front();
    f.Add_Polygon(chaine[0].x, chaine[0].y, 0, 7, 0, false);
    auto& p = *f.Liste_Objet.at(static_cast<std::size_t>(f.Dim_Liste));
    p.LPoints = chaine;
    p.Min_Max();
    aSupprimer.insert(aSupprimer.end(), membres.begin(), membres.end());
  }
  std::sort(aSupprimer.rbegin(), aSupprimer.rend());
  for (std::int64_t k : aSupprimer) f.Delete_Objet(k);
  for (std::int64_t i = 1; i <= f.Dim_Liste; ++i)
    f.Liste_Objet.at(static_cast<std::size_t>(i))->Selected = false;
  f.NbSelected = 0;
  f.Liste_Selected.assign(1, 0);
}

}  // namespace

void WDessin::Hachure_Rect(double x1, double y1, double x2, double y2, double angle,
                           double space1, double space2, bool flDouble) {
  try {
    if (Hachure::Marche(x1, y1, x2, y2, angle, space1, space2, flDouble,
                        Hachure::Variante::Boite, Pose))
      ++Nb_groupe;
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "WDessin:Hachure_Rect");
  }
}

void WDessin::Hachure_Oval(double x1, double y1, double x2, double y2, double angle,
                           double space1, double space2, bool flDouble, const Objet_Dessin* oval) {
  try {
    if (!oval) throw Error_Crash::NilObjectException("no oval");
    const auto chord = [this, oval](double ax, double ay, double bx, double by) {
      Geometrie::CX1 = ax;
      Geometrie::CY1 = ay;
      Geometrie::CX2 = bx;
      Geometrie::CY2 = by;
      if (Intersection_Ligne_Oval(oval))
        Pose(Geometrie::CX1, Geometrie::CY1, Geometrie::CX2, Geometrie::CY2);
    };
    if (Hachure::Marche(x1, y1, x2, y2, angle, space1, space2, flDouble,
                        Hachure::Variante::Ovale, chord))
      ++Nb_groupe;
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "WDessin:Hachure_Oval");
  }
}

namespace {

// The three wrappers: lay over the box, select the shape alone, keep what lies inside it.
void Hachure_Contour(WDessin& f, double x1, double y1, double x2, double y2, double marge,
                     double angle, double space1, double space2, bool flDouble,
                     std::int64_t objIndex) {
  f.Hachure_Rect(x1 - marge, y1 - marge, x2 + marge, y2 + marge, angle, space1, space2, flDouble);
  f.Selectionne_Objet(objIndex, false);
  f.CutTexturewithRO(false, true);
  // A grouped shape brought its whole group in: every member leaves the selection again, so
  // that flags and list keep agreeing.
  for (std::int64_t i = 1; i <= f.NbSelected; ++i)
    f.Liste_Objet.at(static_cast<std::size_t>(f.Liste_Selected.at(static_cast<std::size_t>(i))))
        ->Selected = false;
  f.Liste_Objet.at(static_cast<std::size_t>(objIndex))->Selected = false;
  f.NbSelected = 0;
  f.Liste_Selected.assign(1, 0);
}

}  // namespace

void WDessin::Hachure_Polygon(double x1, double y1, double x2, double y2, double angle,
                              double space1, double space2, bool flDouble,
                              std::int64_t objIndex) {
  try {
    Hachure_Contour(*this, x1, y1, x2, y2, 5, angle, space1, space2, flDouble, objIndex);
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "WDessin:Hachure_Polygon");
  }
}

void WDessin::Hachure_Spline(double x1, double y1, double x2, double y2, double angle,
                             double space1, double space2, bool flDouble, std::int64_t objIndex) {
  try {
    Hachure_Contour(*this, x1, y1, x2, y2, 5, angle, space1, space2, flDouble, objIndex);
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "WDessin:Hachure_Spline");
  }
}

void WDessin::Hachure_Arc(double x1, double y1, double x2, double y2, double angle, double space1,
                          double space2, bool flDouble, std::int64_t objIndex) {
  try {
    Hachure_Contour(*this, x1, y1, x2, y2, 0, angle, space1, space2, flDouble, objIndex);
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "WDessin:Hachure_Arc");
  }
}

void WDessin::DoHachure(double angle, double space1, double space2, bool flDouble) {
  try {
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
    if (copies > 0) Convertit_Copies(*this);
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
        if (t == "O_Rect" || t == "O_RRect") {
          Hachure_Rect(x1, y1, x2, y2, angle, space1, space2, flDouble);
        } else if (t == "O_Oval") {
          Hachure_Oval(x1, y1, x2, y2, angle, space1, space2, flDouble, &shape);
        } else if (t == "O_Polygon") {
          Hachure_Polygon(x1, y1, x2, y2, angle, space1, space2, flDouble, k);
        } else if (t == "O_Spline") {
          Hachure_Spline(x1, y1, x2, y2, angle, space1, space2, flDouble, k);
        } else {
          Hachure_Arc(x1, y1, x2, y2, angle, space1, space2, flDouble, k);
        }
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
        const Layer& calque = *Tab_Layers.at(static_cast<std::size_t>(Actif_Layer));
        if (calque.Fl_Color) h->CLine = calque.Couleur;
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

    for (std::int64_t i = 1; i <= Dim_Liste; ++i) objet(i).Selected = false;
    NbSelected = 0;
    Liste_Selected.assign(1, 0);
    for (std::int64_t j = N1; j > N0; --j) Delete_Objet(j);
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "WDessin:DoHachure");
  }
}
