// The texture fill: the command on the selection (hatching's frame, each outer shape tiled with
// a pattern), the tiling of one pattern over a shape's box, and the clipping of each moved
// segment by the shape. The arithmetic of the clips is in Texture_Decoupe; this file reads the
// shapes, hands the registers over and appends to the segment list.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Error_Crash.h"
#include "base/Garde.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Texture_Decoupe.h"
#include "drawing/model/Geometrie_Polygone_Objets.h"
#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/Formes_Hachure.h"
#include "drawing/sheet/WDessin.h"

namespace {

// Turns the pointer a clip method receives into a reference and throws on null, so the code after
// it can read the shape without another test.
template <class T>
const T& Exige(const T* o) {
  if (!o) throw Error_Crash::NilObjectException("no shape");
  return *o;
}

// Checks the range alone, negative indexes included. The entry itself may still be null, which
// Texture_Rect tests separately.
bool Motif_Valide(std::int64_t t) {
  return t >= 0 && t < static_cast<std::int64_t>(WDModule1::Tab_Textures.size());
}

// Each piece adds two entries to both lists, so three pieces add six to each, and neighbouring
// entries are the two ends of one segment. The two lists must grow together, because
// Remplit_Selection copies both into the texture object. No pieces leave them as they were.
void Ajoute_Morceaux(const std::vector<Texture::Piece>& pieces) {
  for (const auto& p : pieces) {
    WDModule1::GTabx.push_back(p.a.x);
    WDModule1::GTabx.push_back(p.b.x);
    WDModule1::GTaby.push_back(p.a.y);
    WDModule1::GTaby.push_back(p.b.y);
  }
}

void Vers_Registres(const Hachure::Ligne& l) {
  Geometrie::CX1 = l.x1;
  Geometrie::CY1 = l.y1;
  Geometrie::CX2 = l.x2;
  Geometrie::CY2 = l.y2;
}

}  // namespace

void WDessin::DoTextures(std::int64_t t) {
  Garde("WDessin:DoTextures", [&] {
    // No pattern to read: the selection and the sheet stay as they are.
    if (!Motif_Valide(t)) return;
    // The callback receives k first while Texture_Rect takes it last, after t. Both are 64-bit
    // integers, so swapping them would still compile. The shape reference goes unused because
    // Texture_Rect looks the object up again from k.
    Remplit_Selection([&](std::int64_t k, Objet_Dessin&, double x1, double y1, double x2, double y2) {
      Texture_Rect(x1, y1, x2, y2, t, k);
    });
  });
}

// Repeats the pattern's segments cell by cell over the box and passes each shifted segment to the
// clip that suits the shape's class. The pieces kept accumulate in GTabx and GTaby, from which
// Remplit_Selection then builds the object.
void WDessin::Texture_Rect(double x1, double y1, double x2, double y2, std::int64_t t,
                           std::int64_t k) {
  Garde("WDessin:Texture_Rect", [&] {
    if (!Motif_Valide(t)) return;
    const double tol = Tolerance_Hachure();
    const auto& motif = WDModule1::Tab_Textures.at(static_cast<std::size_t>(t));
    if (!motif) throw Error_Crash::NilObjectException("texture " + std::to_string(t));
    const Objet_Dessin* shape = Liste_Objet.at(static_cast<std::size_t>(k)).get();
    if (!shape) throw Error_Crash::NilObjectException("object " + std::to_string(k));
    const auto* polygone = dynamic_cast<const Objet_Polygon*>(shape);
    const auto* spline = dynamic_cast<const Objet_Spline*>(shape);
    // The edge equations are built once per shape, before the tiling, because the polygon and
    // spline clips read Tab_EquaDroite for every segment.
    if (polygone) Geometrie::Construc_TabEquaDroite(*polygone);
    else if (spline) Geometrie::Construc_TabEquaDroite(*spline);

    const double cw = motif->Pasdeduplication.x, ch = motif->Pasdeduplication.y;
    // Without a tiling no segment is added, but the resets after this block still run.
    if (const auto pavage = Texture::Paves(x2 - x1, y2 - y1, cw, ch)) {
      std::function<void(double, double, double, double)> decoupe;
      if (dynamic_cast<const Objet_Oval*>(shape)) {
        decoupe = [&](double a, double b, double c, double d) { AddToTextureWithOval(shape, tol, a, b, c, d); };
      } else if (dynamic_cast<const Objet_Arc*>(shape)) {
        decoupe = [&](double a, double b, double c, double d) { AddToTextureWithArc(shape, tol, a, b, c, d); };
      } else if (polygone) {
        decoupe = [&](double a, double b, double c, double d) { AddToTextureWithPolygon(shape, a, b, c, d); };
      } else if (spline) {
        decoupe = [&](double a, double b, double c, double d) { AddToTextureWithSpline(spline, a, b, c, d); };
      } else {
        // Any class not tested above is clipped as a rectangle, from its first two LPoints.
        decoupe = [&](double a, double b, double c, double d) { AddToTextureWithRect(shape, tol, a, b, c, d); };
      }
      const std::vector<TLine>& lignes = motif->TabLines;
      // The corners grow by repeated addition, column by column and row by row from (x1, y1).
      double xoff = x1 - cw;
      // The bound is included and the offset starts one step back, since it is advanced before
      // use: with x1 = 10, cw = 4 and colonnes = 2, the columns start at 10, 14 and 18.
      for (std::int64_t j = 0; j <= pavage->colonnes; ++j) {
        xoff += cw;
        double yoff = y1 - ch;
        for (std::int64_t r = 0; r <= pavage->rangees; ++r) {
          yoff += ch;
          // Pattern points are relative to the cell's corner: in the cell at (14, 20), a segment
          // from (0, 1) to (3, 1) is clipped as (14, 21) to (17, 21).
          for (const TLine& l : lignes)
            decoupe(l.Pt1.x + xoff, l.Pt1.y + yoff, l.Pt2.x + xoff, l.Pt2.y + yoff);
        }
      }
    }
    // Positions count from 1, so an empty selection keeps one filler element at 0. The objects'
    // Selected flags are not touched here.
    NbSelected = 0;
    Liste_Selected.assign(1, 0);
    Geometrie::Tab_EquaDroite.clear();
  });
}

void WDessin::AddToTextureWithRect(const Objet_Dessin* obj, double tol, double x1, double y1,
                                   double x2, double y2) {
  Garde("WDessin:AddToTextureWithRect", [&] {
    const Objet_Dessin& r = Exige(obj);
    const Point &c0 = r.LPoints.at(0), &c1 = r.LPoints.at(1);
    Hachure::Ligne l;
    const auto pieces = Texture::Decoupe_Rect({x1, y1}, {x2, y2}, Boite_De(r), {c0.x, c0.y}, {c1.x, c1.y}, tol, l);
    // The clip fills in l, so the registers can only be set after it returns.
    Vers_Registres(l);
    Ajoute_Morceaux(pieces);
  });
}

void WDessin::AddToTextureWithOval(const Objet_Dessin* obj, double tol, double x1, double y1,
                                   double x2, double y2) {
  Garde("WDessin:AddToTextureWithOval", [&] {
    Hachure::Ligne l;
    const auto pieces = Texture::Decoupe_Ovale({x1, y1}, {x2, y2}, Boite_De(Exige(obj)), tol, l);
    Vers_Registres(l);
    Ajoute_Morceaux(pieces);
  });
}

void WDessin::AddToTextureWithPolygon(const Objet_Dessin* obj, double x1, double y1, double x2,
                                      double y2) {
  Garde("WDessin:AddToTextureWithPolygon", [&] {
    const Objet_Dessin& p = Exige(obj);
    if (p.LPoints.empty()) throw std::out_of_range("an outline without a point");
    // The points and Tab_EquaDroite must describe the same shape, so the table has to be built
    // from this polygon before the call.
    Ajoute_Morceaux(Texture::Decoupe_Contour({x1, y1}, {x2, y2}, Hachure::Aretes(p.LPoints, Geometrie::Tab_EquaDroite),
                                    [&p](double x, double y) { return Geometrie::Point_In_Polygon(x, y, p); },
                                    Hachure::Jugement::AuTiers));
  });
}

void WDessin::AddToTextureWithSpline(const Objet_Spline* obj, double x1, double y1, double x2,
                                     double y2) {
  Garde("WDessin:AddToTextureWithSpline", [&] {
    const Objet_Spline& s = Exige(obj);
    if (s.LocalPoints.empty()) throw std::out_of_range("a spline without an outline");
    // The outline comes from LocalPoints, not LPoints, and the pieces are judged with AuMilieu
    // where the polygon clip uses AuTiers.
    Ajoute_Morceaux(Texture::Decoupe_Contour({x1, y1}, {x2, y2}, Hachure::Aretes(s.LocalPoints, Geometrie::Tab_EquaDroite),
                                    [&s](double x, double y) { return Geometrie::Point_In_Spline(x, y, s); },
                                    Hachure::Jugement::AuMilieu));
  });
}

void WDessin::AddToTextureWithArc(const Objet_Dessin* obj, double tol, double x1, double y1,
                                  double x2, double y2) {
  Garde("WDessin:AddToTextureWithArc", [&] {
    const Objet_Dessin& arc = Exige(obj);
    // The registers must hold this segment before Intersection_Ligne_Arc runs, as the call passes
    // only the arc and a flag.
    Vers_Registres({x1, y1, x2, y2});
    const std::int64_t n = Intersection_Ligne_Arc(&arc, true);
    std::vector<Geometrie::XY> sol;
    // n is the last index, not a count: n = 1 copies two crossings, and a negative n copies none.
    for (std::int64_t i = 0; i <= n; ++i) {
      const auto& p = Pts_Sol.at(static_cast<std::size_t>(i));
      if (!p) throw Error_Crash::NilObjectException("crossing " + std::to_string(i));
      sol.push_back({p->x, p->y});
    }
    Ajoute_Morceaux(Texture::Decoupe_Arc({x1, y1}, {x2, y2}, sol, Arc_De(arc).geom, tol, Tolerance_Hachure()));
  });
}
