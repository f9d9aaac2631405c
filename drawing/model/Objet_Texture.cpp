#include "drawing/model/Objet_Texture.h"

#include <cmath>

#include "base/FluxTexte.h"
#include "base/Garde.h"
#include "drawing/model/Dessine_Pointille.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Trait_Style.h"
#include "drawing/model/WDModule1.h"
#include "platform/core/Graphics.h"

// None of the loops below lets pending events run: a command run in the middle of a transform
// or of the record could change or empty the sheet that holds the texture.

namespace {

using Geometrie::Pi;

// The extent of the first n entries of v. Without any entry the box is inverted (the minimum
// at 1e8, the maximum at 0), which no point lies in; otherwise it is seeded from the first
// entry, so that a texture at negative coordinates keeps its own box.
void Etendue(const std::vector<double>& v, std::size_t n, double& mini, double& maxi) {
  if (n == 0) {
    maxi = 0;
    mini = 100000000;
    return;
  }
  mini = maxi = v.at(0);
  for (std::size_t i = 1; i < n; ++i) {
    const double c = v.at(i);
    if (c > maxi) maxi = c;
    if (c < mini) mini = c;
  }
}

}  // namespace

Objet_Texture::Objet_Texture() : Ep_Trait(WDModule1::Epaisseur_Hachure) {}

void Objet_Texture::DoAISPointille(bool pointille, double dl1, double de1, double dl2, double de2) {
  Trait_Style::Pointille(IsPointille, SPointille, pointille, dl1, de1, dl2, de2);
}

void Objet_Texture::Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double z) {
  Garde("Objet_Texture:Dessine", [&] {
    const double ox = static_cast<double>(deltax), oy = static_cast<double>(deltay);
    std::vector<double> xy;  // one point list for the whole pass
    xy.reserve(42);
    const bool tirete = Trait_Style::Contour(g, CLine, IsPointille, SPointille.get(), z);
    const double w = Trait_Style::Largeur(Ep_Trait, z);
    // The sheet being drawn decides the pen ends; without one, the style's default does.
    const bool rond =
        w >= 2 && (WDModule1::Activ_FDessin ? WDModule1::Activ_FDessin->RoundPen : WDModule1::G_RoundPen);
    const double h = w / 2;

    for (std::size_t i = 0; i < Tabx.size(); i += 2) {
      const double ax = Tabx.at(i), ay = Taby.at(i), bx = Tabx.at(i + 1), by = Taby.at(i + 1);
      const double axp = (ax + ox) * z, ayp = (ay + oy) * z;
      const double bxp = (bx + ox) * z, byp = (by + oy) * z;
      if (w < 2) {
        if (tirete)
          Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(g, axp, ayp, bxp, byp, z);
        else
          g.drawLine(std::round(axp), std::round(ayp), std::round(bxp), std::round(byp));
        continue;
      }

      double X1 = axp, Y1 = ayp, X2 = bxp, Y2 = byp;
      if (!rond) {
        const double ddx = bx - ax, ddy = by - ay;
        const double L = std::sqrt(ddx * ddx + ddy * ddy);
        // A segment of no length has no direction to lengthen along: it is lengthened along x,
        // which draws a square of the pen's width on the point.
        const double ux = L > 0 ? ddx / L : 1, uy = L > 0 ? ddy / L : 0;
        X1 = axp - ux * h;
        Y1 = ayp - uy * h;
        X2 = bxp + ux * h;
        Y2 = byp + uy * h;
      }
      const double F = X2 - X1, G = Y2 - Y1;
      // H is the band's normal, the angle of the unit vector (sin H, cos H).
      const double H = Geometrie::normaleBande(F, G);
      const auto [P, Q] = Geometrie::coinsBande(X1, Y1, H, h);
      const double px = P.x, py = P.y, qx = Q.x, qy = Q.y;

      if (tirete) {
        Dessine_Pointille::Dessine_Ligne_epaisse_Pointille_Old(g, px, py, qx, qy, px + F, py + G,
                                                               qx + F, qy + G, z, w);
      } else {
        xy.assign({std::round(px), std::round(py), std::round(px + F), std::round(py + G),
                   std::round(qx + F), std::round(qy + G), std::round(qx), std::round(qy)});
        g.fillPolygon(xy);
      }
      if (!rond) continue;

      // A half-disc about the end (cx, cy): from the band's corner (dx, dy), in steps of π/20
      // from the angle depart, to its other corner (fx, fy).
      const auto demiDisque = [&](double dx, double dy, double cx, double cy, double depart,
                                  double fx, double fy) {
        constexpr double pas = 0.15707963267948966;  // π/20
        xy.clear();
        xy.push_back(std::round(dx));
        xy.push_back(std::round(dy));
        for (int j = 1; j <= 19; ++j) {
          const double t = depart - j * pas;
          xy.push_back(std::round(cx + h * std::sin(t)));
          xy.push_back(std::round(cy + h * std::cos(t)));
        }
        xy.push_back(std::round(fx));
        xy.push_back(std::round(fy));
        g.fillPolygon(xy);
      };
      demiDisque(qx, qy, X1, Y1, H - Pi, px, py);
      demiDisque(px + F, py + G, X2, Y2, H, qx + F, qy + G);
    }
  });
}

void Objet_Texture::DoFichier_Texte2(FluxTexte& flux) {
  Garde("Objet_Texture:Fichier_Texte2", [&] {
    Trait_Style::EcritTete(flux, "10", Ep_Trait, CLine, *this);
    flux.Entier(static_cast<long long>(Tabx.size()) - 1);
    flux.Ligne("0");
    for (std::size_t i = 0; i < Tabx.size(); ++i) {
      flux.Reel(Tabx[i]);
      flux.Reel(Taby.at(i));
    }
    Trait_Style::EcritFin(flux, IsPointille, SPointille.get(), *this);
  });
}

void Objet_Texture::DoScale(platform::Graphics* g, std::int64_t deltax, std::int64_t deltay,
                            double zoom, double fx, double fy, bool) {
  Garde("Objet_Texture:Scale", [&] {
    for (std::size_t i = 0; i < Tabx.size(); ++i) {
      Tabx[i] *= fx;
      Taby.at(i) *= fy;
    }
    Min_Max();
    if (g) Dessine(*g, deltax, deltay, zoom);
  });
}

void Objet_Texture::DoRotate(double cx, double cy, double angle) {
  Garde("Objet_Texture:DoRotate", [&] {
    for (std::size_t i = 0; i < Tabx.size(); ++i) {
      Geometrie::Rotate_Point(cx, cy, Tabx[i], Taby.at(i), angle);
      Tabx[i] = Geometrie::CX1;
      Taby[i] = Geometrie::CY1;
    }
  });
}

void Objet_Texture::DoMirrorV(double a) {
  Garde("Objet_Texture:MirrorV", [&] {
    const std::size_t n = Tabx.size();
    for (std::size_t i = 0; i < n; ++i) Taby.at(i) = a + (a - Taby[i]);
    Etendue(Taby, n, Min_y, Max_y);
    LPoints.at(0).y = Min_y;
    LPoints.at(1).y = Max_y;
  });
}

void Objet_Texture::DoMirrorH(double a) {
  Garde("Objet_Texture:MirrorH", [&] {
    for (double& x : Tabx) x = a + (a - x);
    Etendue(Tabx, Tabx.size(), Min_x, Max_x);
    LPoints.at(0).x = Min_x;
    LPoints.at(1).x = Max_x;
  });
}

void Objet_Texture::DoMin_Max() {
  Garde("Objet_Texture:Min_Max", [&] {
    Etendue(Tabx, Tabx.size(), Min_x, Max_x);
    Etendue(Taby, Tabx.size(), Min_y, Max_y);
    LPoints.at(0) = {Min_x, Min_y};
    LPoints.at(1) = {Max_x, Max_y};
  });
}

void Objet_Texture::DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t deltax,
                              std::int64_t deltay, double zoom, bool redessine) {
  Garde("Objet_Texture:Deplace", [&] {
    for (std::size_t i = 0; i < Tabx.size(); ++i) {
      Tabx[i] += dx;
      Taby.at(i) += dy;
    }
    for (int k = 0; k < 2; ++k) {
      LPoints.at(k).x += dx;
      LPoints.at(k).y += dy;
    }
    Max_x += dx;
    Min_x += dx;
    Max_y += dy;
    Min_y += dy;
    if (redessine && g) Dessine(*g, deltax, deltay, zoom);
  });
}

bool Objet_Texture::DoClic_On(double x, double y, double t) {
  return Garde("Objet_Texture:Clic_on", [&] {
    if (!Test_PtInObjet(x, y, t)) return false;
    for (std::size_t i = 0; i < Tabx.size(); i += 2) {
      const double x1 = Tabx.at(i), y1 = Taby.at(i), x2 = Tabx.at(i + 1), y2 = Taby.at(i + 1);
      if ((x < x1 - t && x < x2 - t) || (x > x1 + t && x > x2 + t) || (y < y1 - t && y < y2 - t) ||
          (y > y1 + t && y > y2 + t))
        continue;
      if (x1 == x2) return true;
      const double m = (y2 - y1) / (x2 - x1);
      const double p = y1 - m * x1;
      if (t > std::abs(y - m * x - p) / std::sqrt(m * m + 1)) return true;
    }
    return false;
  });
}

// A texture has no text and no centre to snap to.
bool Objet_Texture::DoClic_OnText(double, double) { return false; }

bool Objet_Texture::DoCentre_Near(double) { return false; }
