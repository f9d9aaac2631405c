/*
 * Draws, boxes and hit-tests a polygon from LPoints itself, through helpers that the spline also
 * uses on its sampled curve. Particular to the polygon are the dropping of repeated vertices
 * before drawing and the snapping to edge midpoints.
 */
#include "drawing/model/Objet_Polygon.h"

#include "base/Garde.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Objet_Commun.h"
#include "drawing/model/Geometrie_Polygone_Objets.h"

void Objet_Polygon::Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay,
                            double zoom) {
  Garde("Objet_Polygon:Dessine", [&] {
    if (LPoints.empty()) return;
    // Each vertex is compared with its neighbour in LPoints, not with the last one kept.
    std::vector<Point> gardes{LPoints[0]};
    for (std::size_t j = 0; j + 1 < LPoints.size(); ++j) {
      const Point& a = LPoints[j];
      const Point& b = LPoints[j + 1];
      // The vertices A, A, B, A are kept as A, B, A, so a last vertex that repeats the first
      // survives and still closes the outline.
      if (!Geometrie::Points_egal(a.x, a.y, b.x, b.y)) gardes.push_back(b);
    }
    Dessine_Contour(g, gardes, deltax, deltay, zoom);
  });
}

void Objet_Polygon::DoMin_Max() { Boite_Des(LPoints); }

void Objet_Polygon::DoFichier_Texte2(FluxTexte& flux) {
  Garde("Objet_Dessin:Fichier_Texte2", [&] {
    Ecrit_Enregistrement(flux, "7");
  });
}

bool Objet_Polygon::DoClic_On(double x, double y, double tolerance) {
  return Garde("Objet_Polygon:Clic_on", [&] {
    return Touche_Ou_Dedans(LPoints, x, y, tolerance, [&] {
      Geometrie::Construc_TabEquaDroite(*this);
      return Geometrie::Point_In_Polygon(x, y, *this);
    });
  });
}

bool Objet_Polygon::DoCentre_Near(double tolerance) {
  return Garde("Objet_Dessin:Centre_Near", [&] {
    // Signed, so that an empty list gives -1 and the loop does not run; four vertices give three
    // midpoints, tried in list order.
    const auto n = static_cast<std::int64_t>(LPoints.size()) - 1;
    for (std::int64_t i = 1; i <= n; ++i) {
      const double mx = (LPoints[i - 1].x + LPoints[i].x) / 2;
      const double my = (LPoints[i - 1].y + LPoints[i].y) / 2;
      if (Objet_Commun::Attire(mx, my, tolerance)) return true;
    }
    return false;
  });
}
