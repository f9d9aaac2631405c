/*
 * Edits, bounds, hit-tests and records a shape given as an ordered vertex list. The transforms
 * change LPoints in place and, rotation apart, then call Min_Max, so the stored box follows before
 * a redraw. The handle test records the grabbed vertex in Modif and x_modif, which the snap search
 * reads to skip it. The edge test consults the stored box first, so that box has to be current for
 * hits to be found.
 */
#include "drawing/model/Objet_BasePolygon.h"

#include <cmath>

#include "base/FluxTexte.h"
#include "base/Garde.h"
#include "drawing/model/Clavier.h"
#include "drawing/model/Feuille.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Objet_Commun.h"
#include "drawing/model/Trait_Style.h"
#include "drawing/model/WDModule1.h"

Objet_BasePolygon::Objet_BasePolygon(const Objet_BasePolygon& autre)
    : Objet_Dessin(autre),
      Rempli(autre.Rempli),
      IsPointille(autre.IsPointille),
      Ep_Trait(autre.Ep_Trait),
      CLine(autre.CLine),
      CFond(autre.CFond),
      SPointille(autre.SPointille ? std::make_shared<TPointille>(*autre.SPointille) : nullptr) {}

Objet_BasePolygon& Objet_BasePolygon::operator=(const Objet_BasePolygon& autre) {
  if (this != &autre) {
    Objet_Dessin::operator=(autre);
    Ep_Trait = autre.Ep_Trait;
    Rempli = autre.Rempli;
    CLine = autre.CLine;
    CFond = autre.CFond;
    IsPointille = autre.IsPointille;
    // A source without a pattern clears the one held here, so flag and pattern come from the same
    // object.
    SPointille = autre.SPointille ? std::make_shared<TPointille>(*autre.SPointille) : nullptr;
  }
  return *this;
}

void Objet_BasePolygon::DoAISPointille(bool pointille, double dl1, double de1, double dl2,
                                       double de2) {
  Trait_Style::Pointille(IsPointille, SPointille, pointille, dl1, de1, dl2, de2);
}

void Objet_BasePolygon::Test_Points() {
  Garde("Objet_BasePolygon:Test_Points", [&] {
    // Going backwards keeps the indices still to visit valid after an erase: A A A B loses index
    // 2, then index 1, and ends as A B. The signed index makes an empty list start at -1 and skip
    // the loop.
    for (auto i = static_cast<std::ptrdiff_t>(LPoints.size()) - 1; i >= 1; --i) {
      const Point& p = LPoints[i];
      const Point& q = LPoints[i - 1];
      if (Geometrie::Points_egal(p.x, p.y, q.x, q.y)) LPoints.erase(LPoints.begin() + i);
    }
  });
}

// ---- Transforms ---------------------------------------------------------------------------------

void Objet_BasePolygon::DoScale(platform::Graphics* g, std::int64_t deltax, std::int64_t deltay,
                                double zoom, double fx, double fy, bool /*drapeau*/) {
  Garde("Objet_BasePolygon:Scale", [&] {
    // Scaling is about the origin, so a shape away from it also moves: with fx 2, x 10 and 15
    // become 20 and 30.
    for (Point& p : LPoints) {
      p.x *= fx;
      p.y *= fy;
    }
    Min_Max();
    if (g) Dessine(*g, deltax, deltay, zoom);
  });
}

void Objet_BasePolygon::DoRotate(double cx, double cy, double angle) {
  // The box and a spline's outline stay as they were: the caller recomputes them.
  for (Point& p : LPoints) {
    // Rotate_Point leaves its result in the shared CX1 and CY1, so both are read back before the
    // next vertex overwrites them.
    Geometrie::Rotate_Point(cx, cy, p.x, p.y, angle);
    p.x = Geometrie::CX1;
    p.y = Geometrie::CY1;
  }
}

void Objet_BasePolygon::DoMirrorV(double y) {
  Garde("Objet_BasePolygon:MirrorV", [&] {
    // With the axis at y 10, a vertex at 3 goes to 10 + (10 - 3) = 17.
    for (Point& p : LPoints) p.y = y + (y - p.y);
    Min_Max();
  });
}

void Objet_BasePolygon::DoMirrorH(double x) {
  Garde("Objet_BasePolygon:MirrorH", [&] {
    for (Point& p : LPoints) p.x = x + (x - p.x);
    Min_Max();
  });
}

void Objet_BasePolygon::DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t deltax,
                                  std::int64_t deltay, double zoom, bool redessine) {
  Garde("Objet_BasePolygon:Deplace", [&] {
    Objet_Commun::Deplace_Points(LPoints, LPoints.size(), dx, dy);
    Min_Max();
    if (redessine && g) Dessine(*g, deltax, deltay, zoom);
  });
}

// ---- Snaps and handles --------------------------------------------------------------------------

bool Objet_BasePolygon::DoExtremite_Near(double tolerance) {
  return Garde("Objet_BasePolygon:Extremite_Near", [&] {
    const auto n = static_cast<std::int64_t>(LPoints.size()) - 1;
    for (std::int64_t i = 0; i <= n; ++i) {
      // The vertex being dragged must not snap onto itself.
      if (Modif && i == x_modif) continue;
      // The first vertex in list order within reach wins, not the nearest, and Attire has by then
      // moved M_x and M_y onto it.
      if (Objet_Commun::Attire(LPoints[i].x, LPoints[i].y, tolerance)) return true;
    }
    return false;
  });
}

bool Objet_BasePolygon::DoClic_On_Poignees(double x, double y, double tolerance) {
  return Garde("Objet_BasePolygon:Clic_on_Poignees", [&] {
    // Cleared first, so a miss leaves no handle of an earlier test marked as grabbed.
    Modif = false;
    x_modif = -1;
    y_modif = -1;
    const auto n = static_cast<std::int64_t>(LPoints.size()) - 1;
    for (std::int64_t i = 0; i <= n; ++i) {
      const Point& p = LPoints[i];
      if (!Geometrie::Test_PtInRect(x, y, p.x - tolerance, p.y - tolerance, p.x + tolerance,
                                    p.y + tolerance))
        continue;
      Modif = true;
      x_modif = i;
      y_modif = i;
      // Option or the space bar held down doubles the vertex, so the user can drag a new one
      // out of it.
      if (Clavier::Option() || Clavier::Touche(Clavier::ToucheEspace)) {
        // Vertices from i on shift up one place, last first so that none is overwritten before it
        // is copied. A hit on index 1 of A B C gives A B B C, and x_modif still names index 1. The
        // reference p must not be used past this point, since growing the list can move its
        // storage.
        LPoints.emplace_back();
        for (std::int64_t j = n; j >= i; --j) LPoints[j + 1] = LPoints[j];
      }
      return true;
    }
    return false;
  });
}

// ---- Shared by the leaf classes -----------------------------------------------------------------

void Objet_BasePolygon::Boite_Des(std::span<const Point> points) {
  // With no points the box stays inverted, minimum 100000000 above maximum 0, so a hit test with
  // an ordinary tolerance finds nothing in it.
  Max_x = 0;
  Max_y = 0;
  Min_x = 100000000;
  Min_y = 100000000;
  for (const Point& p : points) {
    if (p.x > Max_x) Max_x = p.x;
    if (p.y > Max_y) Max_y = p.y;
    if (p.x < Min_x) Min_x = p.x;
    if (p.y < Min_y) Min_y = p.y;
  }
}

void Objet_BasePolygon::Ecrit_Enregistrement(FluxTexte& flux, std::string_view code) const {
  Trait_Style::EcritTete(flux, code, Ep_Trait, CLine, *this);
  flux.Entier(CFond);
  flux.Booleen(Rempli);
  // The last index is written, not the count: three vertices give 2, an empty list gives -1.
  flux.Entier(static_cast<std::int64_t>(LPoints.size()) - 1);
  for (const Point& p : LPoints) {
    flux.Reel(p.x);
    flux.Reel(p.y);
  }
  Trait_Style::EcritFin(flux, IsPointille, SPointille.get(), *this);
}

std::int64_t Objet_BasePolygon::Arete_Touchee(std::span<const Point> points, double x, double y,
                                              double tol) const {
  if (!Test_PtInObjet(x, y, tol)) return -1;
  const auto n = static_cast<std::int64_t>(points.size()) - 1;
  for (std::int64_t k = 1; k <= n; ++k) {
    const Point& p = points[k - 1];
    const Point& q = points[k];
    // The distance below is to the endless line through p and q; this grown box keeps a hit near
    // the edge itself.
    if (!(std::fmin(p.x, q.x) - tol <= x && x <= std::fmax(p.x, q.x) + tol &&
          std::fmin(p.y, q.y) - tol <= y && y <= std::fmax(p.y, q.y) + tol))
      continue;
    bool touche = p.x == q.x;  // a vertical edge: its grown box decides alone
    if (!touche) {
      const double m = (q.y - p.y) / (q.x - p.x);
      // For the edge (0, 0)-(4, 4) and the point (3, 1), m is 1 and d is 2 / sqrt(2), about 1.41:
      // a tolerance of 1.5 hits, 1 does not.
      double d = std::fabs(y - m * x - (p.y - m * p.x)) / std::sqrt(m * m + 1);
      // A nearly vertical edge overflows the slope form; the same distance without the slope.
      if (!std::isfinite(d))
        d = std::fabs((q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x)) /
            std::hypot(q.x - p.x, q.y - p.y);
      touche = d < tol;
    }
    if (touche) {
      // Without an active sheet there is nowhere to keep the edge; the answer stands.
      if (WDModule1::Activ_FDessin) WDModule1::Activ_FDessin->Ref_Perp_Poly = k;
      return k;
    }
  }
  return 0;
}
