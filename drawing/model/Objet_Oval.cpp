/*
 * Draws, hit-tests and records an ellipse that is stored only as the box of its two corners.
 * Dessine fills first, then walks the outline in angular steps from PasAngulaire, joining vertices
 * by plain lines when thin and by four-cornered pieces when thick. Its centre and semi-axes come
 * from Min_x to Max_y, so these must be up to date with LPoints before drawing or clicking.
 */
#include "drawing/model/Objet_Oval.h"

#include <algorithm>
#include <cmath>

#include "base/FluxTexte.h"
#include "base/Garde.h"
#include "drawing/model/Dessine_Pointille.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Trait_Style.h"
#include "platform/core/Graphics.h"

void Objet_Oval::DoAISPointille(bool pointille, double dl1, double de1, double dl2, double de2) {
  Trait_Style::Pointille(IsPointille, SPointille, pointille, dl1, de1, dl2, de2);
}

double Objet_Oval::PasAngulaire(double ra, double rb) {
  constexpr double pasGrossier = 0.132;
  // A chord spanning the angle t on a circle of radius r departs from it by r(1 - cos(t/2));
  // setting that to 0.1 gives t = 2 acos((r - 0.1) / r). For semi-axes 20 and 10 the larger one
  // rules: acos(0.995) is about 0.1, so the step is about 0.2 rad.
  const double qa = (ra - 0.1) / ra;
  const double qb = (rb - 0.1) / rb;
  // Written as a negated range test so that a flat oval is caught as well: a semi-axis of 0 gives
  // minus infinity, which acos could not take.
  if (!(-1 <= qa && qa <= 1 && -1 <= qb && qb <= 1)) return pasGrossier;
  const double pas = std::min(2 * std::acos(qa), 2 * std::acos(qb));
  // An oval so large that (r - 0.1) / r rounds to 1 would need no step at all and never close.
  return pas > 0 ? pas : pasGrossier;
}

void Objet_Oval::Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double zoom) {
  Garde("Objet_Oval:Dessine", [&] {
    const double ox = static_cast<double>(deltax), oy = static_cast<double>(deltay);
    const double w = Trait_Style::Largeur(Ep_Trait, zoom);
    const bool epais = w >= 2;

    if (Rempli) {
      g.setForeColor(Trait_Style::Couleur(CFond));
      const auto b = Trait_Style::SurEcran(*this, deltax, deltay, zoom);
      g.fillOval(b.x, b.y, b.largeur, b.hauteur);
    }
    // Comes after the fill, which has left the fill colour in the drawing context.
    const bool tirete = Trait_Style::Contour(g, CLine, IsPointille, SPointille.get(), zoom);

    const double cx = (Min_x + Max_x) / 2 + ox, cy = (Min_y + Max_y) / 2 + oy;
    const double a = (Max_x - Min_x) / 2, b = (Max_y - Min_y) / 2;
    // Uses the zoomed semi-axes, so the outline gains vertices as the view is enlarged.
    const double pas = PasAngulaire(a * zoom, b * zoom);
    const double n = std::abs(6.283185307179586 / pas);
    const double k = std::trunc(n);
    // Angles of the outline's vertices after the start at 0; the closing step goes back to 0.
    const auto angle = [&](double i) { return i <= k ? i * pas : 0.0; };
    // A full turn is rarely a whole number of steps, so a shorter one closes the outline. With a
    // step of 0.20008, n is about 31.4: 31 full steps, then a 32nd back to angle 0.
    const double fin = n - k > 0 ? k + 1 : k;

    if (!epais) {
      double px = (a + cx) * zoom, py = cy * zoom;
      for (double i = 1; i <= fin; ++i) {
        const double t = angle(i);
        const double qx = (a * std::cos(t) + cx) * zoom, qy = (b * std::sin(t) + cy) * zoom;
        if (tirete)
          Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(g, px, py, qx, qy, zoom);
        else
          g.drawLine(std::round(px), std::round(py), std::round(qx), std::round(qy));
        px = qx;
        py = qy;
      }
      return;
    }

    // The band between the ellipses grown and shrunk by half the line width.
    const double h = Ep_Trait / 2;
    // With semi-axes 20 and 10 and a width of 4, the outer ellipse is 22 by 12 and the inner 18 by
    // 8. All are in points, since the zoom is applied at each vertex.
    const double ae = a + h, be = b + h, ai = a - h, bi = b - h;
    double ox1 = (ae + cx) * zoom, oy1 = cy * zoom, ix1 = (ai + cx) * zoom, iy1 = cy * zoom;
    for (double i = 1; i <= fin; ++i) {
      const double t = angle(i), c = std::cos(t), s = std::sin(t);
      const double ox2 = (ae * c + cx) * zoom, oy2 = (be * s + cy) * zoom;
      const double ix2 = (ai * c + cx) * zoom, iy2 = (bi * s + cy) * zoom;
      if (tirete) {
        Dessine_Pointille::Dessine_Ligne_epaisse_Pointille_Old(g, ox1, oy1, ix1, iy1, ox2, oy2, ix2,
                                                               iy2, zoom, w);
      } else {
        const double xy[8] = {std::round(ox1), std::round(oy1), std::round(ox2), std::round(oy2),
                              std::round(ix2), std::round(iy2), std::round(ix1), std::round(iy1)};
        g.fillPolygon(xy);
      }
      // The far edge of this piece becomes the near edge of the next. It is carried unrounded, and
      // each piece rounds it alike, so neighbours meet exactly.
      ox1 = ox2;
      oy1 = oy2;
      ix1 = ix2;
      iy1 = iy2;
    }
  });
}

// Only the corners turn, and drawing knows no angle, so the axes stay horizontal and vertical: a
// 40 by 20 oval turned by 90 degrees becomes 20 by 40, but none is ever drawn tilted.
void Objet_Oval::DoRotate(double cx, double cy, double angle) {
  for (int i = 0; i < 2; ++i) {
    Point& p = LPoints.at(i);
    Geometrie::Rotate_Point(cx, cy, p.x, p.y, angle);
    p.x = Geometrie::CX1;
    p.y = Geometrie::CY1;
  }
}

void Objet_Oval::DoFichier_Texte2(FluxTexte& flux) {
  Garde("Objet_Oval:Fichier_Texte2", [&] {
    Trait_Style::EcritBoite(flux, "3", Ep_Trait, CLine, CFond, Rempli, *this);
    Trait_Style::EcritFin(flux, IsPointille, SPointille.get(), *this);
  });
}

bool Objet_Oval::DoExtremite_Near(double capture) {
  return Garde("Objet_Oval:Extremite_Near", [&] {
    const Point& p0 = LPoints.at(0);
    const Point& p1 = LPoints.at(1);
    const double cx = (p0.x + p1.x) / 2, cy = (p0.y + p1.y) / 2;
    const double candidats[4][2] = {{cx, p0.y}, {cx, p1.y}, {p0.x, cy}, {p1.x, cy}};
    for (const auto& k : candidats)
      if (Boite_Deux_Coins::Aimante(k[0], k[1], capture)) return true;
    return false;
  });
}

bool Objet_Oval::DoClic_On(double x, double y, double t) {
  return Garde("Objet_Oval:Clic_on", [&] {
    if (Test_PtInObjet(x, y, t)) {
      const double cx = (Max_x + Min_x) / 2, cy = (Max_y + Min_y) / 2;
      const double rx = (Max_x - Min_x) / 2, ry = (Max_y - Min_y) / 2;
      const double dx = std::abs(x - cx), dy = std::abs(y - cy);
      // Kept in this order: a point exactly as far outside as the grown ellipse reaches must
      // compare equal and miss.
      const double D = dx * dx / rx / rx + dy * dy / ry / ry;
      const double Dt = dx * dx / (rx + t) / (rx + t) + dy * dy / (ry + t) / (ry + t);
      if (std::abs(Dt - D) > std::abs(D - 1)) return true;
      if (Rempli && D < 1 + std::abs(Dt - D)) return true;
    }
    // Also reached when the point is off the oval, so a selected oval can still be caught by a
    // handle.
    return Selected && Boite_Deux_Coins::Poignee(*this, x, y, t) >= 0;
  });
}
