/*
 * Paints, writes and hit-tests an axis-parallel rectangle. Drawing lays the fill first and the
 * outline over it, thin or thick by the pen width at the current zoom, and solid or dashed. The
 * fill and the hit test work from the box while the outline reads the two points, so the box must
 * be current whenever the points have changed.
 */
#include "drawing/model/Objet_Rect.h"

#include <algorithm>
#include <cmath>

#include "base/FluxTexte.h"
#include "base/Garde.h"
#include "drawing/model/Dessine_Pointille.h"
#include "drawing/model/Trait_Style.h"
#include "platform/core/Graphics.h"

void Objet_Rect::DoAISPointille(bool pointille, double dl1, double de1, double dl2, double de2) {
  Trait_Style::Pointille(IsPointille, SPointille, pointille, dl1, de1, dl2, de2);
}

void Objet_Rect::Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double zoom) {
  Garde("Objet_Rect:Dessine", [&] {
    const double ox = static_cast<double>(deltax), oy = static_cast<double>(deltay);
    const double w = Trait_Style::Largeur(Ep_Trait, zoom);
    const bool epais = w >= 2;

    if (Rempli) {
      g.setForeColor(Trait_Style::Couleur(CFond));
      const auto b = Trait_Style::SurEcran(*this, deltax, deltay, zoom);
      g.fillRect(b.x, b.y, b.largeur, b.hauteur);
    }
    // Comes after the fill, which leaves the fore colour at CFond.
    const bool tirete = Trait_Style::Contour(g, CLine, IsPointille, SPointille.get(), zoom);

    // The corners come from the points, in either order, not from the box.
    const double x0 = (LPoints.at(0).x + ox) * zoom, x1 = (LPoints.at(1).x + ox) * zoom;
    const double y0 = (LPoints.at(0).y + oy) * zoom, y1 = (LPoints.at(1).y + oy) * zoom;
    // Sorted, because the thick sides below go outwards by taking h off L and T and adding it to R
    // and B.
    double L = std::min(x0, x1), R = std::max(x0, x1);
    double T = std::min(y0, y1), B = std::max(y0, y1);

    if (!epais) {
      if (tirete) {
        Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(g, L, T, R, T, zoom);
        Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(g, R, T, R, B, zoom);
        Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(g, R, B, L, B, zoom);
        Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(g, L, B, L, T, zoom);
      } else {
        L = std::round(L);
        R = std::round(R);
        T = std::round(T);
        B = std::round(B);
        g.drawLine(L, T, R, T);
        g.drawLine(R, T, R, B);
        g.drawLine(R, B, L, B);
        g.drawLine(L, B, L, T);
      }
      return;
    }

    // Each side a quadrilateral: outer start, outer end, inner end, inner start; the sides
    // meet on the diagonals through the corners.
    const double h = w / 2;
    // With w = 4 and corners at (10, 10) and (110, 60), h is 2: the top side runs from (8, 8) to
    // (112, 8) outside and back from (108, 12) to (12, 12) inside.
    const double cotes[4][8] = {
        {L - h, T - h, R + h, T - h, R - h, T + h, L + h, T + h},
        {R + h, T - h, R + h, B + h, R - h, B - h, R - h, T + h},
        {R + h, B + h, L - h, B + h, L + h, B - h, R - h, B - h},
        {L - h, B + h, L - h, T - h, L + h, T + h, L + h, B - h},
    };
    for (const auto& c : cotes) {
      if (tirete) {
        // Both start points go first, outer then inner, followed by both end points, hence indices
        // 6 and 7 before 2 to 5.
        Dessine_Pointille::Dessine_Ligne_epaisse_Pointille_Old(g, c[0], c[1], c[6], c[7], c[2], c[3],
                                                               c[4], c[5], zoom, w);
      } else {
        double xy[8];
        for (int i = 0; i < 8; ++i) xy[i] = std::round(c[i]);
        g.fillPolygon(xy);
      }
    }
  });
}

void Objet_Rect::DoFichier_Texte2(FluxTexte& flux) {
  Garde("Objet_Rect:Fichier_Texte2", [&] {
    Trait_Style::EcritBoite(flux, "2", Ep_Trait, CLine, CFond, Rempli, *this);
    Trait_Style::EcritFin(flux, IsPointille, SPointille.get(), *this);
  });
}

bool Objet_Rect::DoExtremite_Near(double capture) {
  return Garde("Objet_Rect:Extremite_Near", [&] {
    return Boite_Deux_Coins::Coins(*this, capture);
  });
}

bool Objet_Rect::DoClic_On(double x, double y, double t) {
  return Garde("Objet_Rect:Clic_on", [&] {
    if (!Test_PtInObjet(x, y, t)) return false;
    if (Rempli) return true;
    // The differences are signed, so a point just outside a side gives a negative one and counts
    // as a hit. With Min_x = 0 and t = 3, the left side takes x = 2 but not x = 3.
    return t > x - Min_x || t > Max_x - x || t > y - Min_y || t > Max_y - y;
  });
}
