#include "drawing/model/Objet_Arc.h"

#include <cmath>
#include <vector>

#include "base/FluxTexte.h"
#include "base/Garde.h"
#include "drawing/model/Dessine_Pointille.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Objet_Commun.h"
#include "drawing/model/Trait_Style.h"
#include "drawing/model/Palette.h"
#include "platform/core/Graphics.h"

namespace {

constexpr double DegParRad = 57.29577951308232;
using Geometrie::Pi;
// A walk of more steps than this still covers its whole circle many times over; it is cut
// there so that a sweep beyond reason cannot exhaust memory or overflow a count.
constexpr double PasMax = 1e6;

double arrondi(double v) { return std::round(v); }

// Steps of a walk of `sweep` by `step` (both the same sign), as a whole count.
std::int64_t nombreDePas(double sweep, double step) {
  const double n = std::trunc(std::fabs(sweep / step));
  if (!(n >= 0)) return 0;  // a sweep that is not a number has no steps
  return static_cast<std::int64_t>(n < PasMax ? n : PasMax);
}

}  // namespace

void Objet_Arc::DoAISPointille(bool pointille, double dl1, double de1, double dl2, double de2) {
  Trait_Style::Pointille(IsPointille, SPointille, pointille, dl1, de1, dl2, de2);
}

// ---- Drawing --------------------------------------------------------------------------------

void Objet_Arc::Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double zoom) {
  Garde("Objet_Arc:Dessine", [&] {
    const platform::Color trait = WDModule1::mColors.at(CLine);
    g.setForeColor(trait);
    const double cx = LPoints.at(0).x, cy = LPoints.at(0).y;
    const double r = LPoints.at(1).x;
    const double S = LPoints.at(1).y / DegParRad;
    const double w = LPoints.at(2).x;
    const double W = w / DegParRad;

    double p = zoom * Ep_Trait;
    if (!(p >= 1)) p = 1;

    // The chord that spans 2 acos((R - 0.1) / R) leaves the circle of R device units by 0.1.
    const double R = r * zoom;
    const double q = (R - 0.1) / R;
    double a = (q >= -1 && q <= 1) ? 2 * std::acos(q) : 0.132;
    if (!(w > 0)) a = -a;
    const std::int64_t n = nombreDePas(W, a);

    // The walk: S, S + a, ... S + n a, then the far end S + W.
    std::vector<double> angles(static_cast<std::size_t>(n) + 2);
    angles[0] = S;
    for (std::int64_t k = 1; k <= n; ++k) angles[k] = angles[k - 1] + a;
    angles[n + 1] = S + W;

    const auto dx = [&](double rayon, double t) { return (cx + rayon * std::cos(t) + deltax) * zoom; };
    const auto dy = [&](double rayon, double t) { return (cy + rayon * std::sin(t) + deltay) * zoom; };

    if (Rempli) {
      std::vector<double> pie;
      pie.reserve(2 * (angles.size() + 1));
      pie.push_back(arrondi((cx + deltax) * zoom));
      pie.push_back(arrondi((cy + deltay) * zoom));
      for (double t : angles) {
        pie.push_back(arrondi(dx(r, t)));
        pie.push_back(arrondi(dy(r, t)));
      }
      g.setForeColor(WDModule1::mColors.at(CFond));
      g.fillPolygon(pie);
      g.setForeColor(trait);
    }

    const bool pointille = Trait_Style::Tirete(IsPointille, SPointille.get(), zoom);
    if (pointille) Dessine_Pointille::Init_Dessin_Pointille(*SPointille);

    if (p < 2) {
      double x1 = dx(r, angles[0]), y1 = dy(r, angles[0]);
      for (std::size_t k = 1; k < angles.size(); ++k) {
        const double x2 = dx(r, angles[k]), y2 = dy(r, angles[k]);
        if (pointille) {
          Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(g, x1, y1, x2, y2, zoom);
        } else {
          g.drawLine(arrondi(x1), arrondi(y1), arrondi(x2), arrondi(y2));
        }
        x1 = x2;
        y1 = y2;
      }
      return;
    }

    // A band between the circles r - h and r + h.
    const double h = Ep_Trait / 2;
    if (pointille) {
      double ix = dx(r - h, angles[0]), iy = dy(r - h, angles[0]);
      double ox = dx(r + h, angles[0]), oy = dy(r + h, angles[0]);
      for (std::size_t k = 1; k < angles.size(); ++k) {
        const double ix2 = dx(r - h, angles[k]), iy2 = dy(r - h, angles[k]);
        const double ox2 = dx(r + h, angles[k]), oy2 = dy(r + h, angles[k]);
        Dessine_Pointille::Dessine_Ligne_epaisse_Pointille_Old(g, ix, iy, ox, oy, ix2, iy2, ox2, oy2, zoom, p);
        ix = ix2;
        iy = iy2;
        ox = ox2;
        oy = oy2;
      }
      return;
    }
    // Out along the inner circle, back along the outer one.
    std::vector<double> bande(4 * angles.size());
    const std::size_t m = angles.size();
    for (std::size_t k = 0; k < m; ++k) {
      bande[2 * k] = arrondi(dx(r - h, angles[k]));
      bande[2 * k + 1] = arrondi(dy(r - h, angles[k]));
      const std::size_t j = 2 * m - 1 - k;
      bande[2 * j] = arrondi(dx(r + h, angles[k]));
      bande[2 * j + 1] = arrondi(dy(r + h, angles[k]));
    }
    g.fillPolygon(bande);
  });
}

// ---- Box, length, record --------------------------------------------------------------------

void Objet_Arc::DoMin_Max() {
  const double cx = LPoints.at(0).x, cy = LPoints.at(0).y;
  const double r = LPoints.at(1).x;
  const double S = LPoints.at(1).y * Pi / 180;
  const double w = LPoints.at(2).x;
  const double W = w * Pi / 180;
  const double b = w > 0 ? 0.1 : -0.1;
  const std::int64_t m = nombreDePas(W, 0.1);

  // Seeded from the first point taken in, so that an arc at negative coordinates gets its own
  // box; strict comparisons after it.
  bool premier = true;
  const auto prend = [&](double x, double y) {
    if (premier) {
      Max_x = Min_x = x;
      Max_y = Min_y = y;
      premier = false;
      return;
    }
    if (x > Max_x) Max_x = x;
    if (y > Max_y) Max_y = y;
    if (x < Min_x) Min_x = x;
    if (y < Min_y) Min_y = y;
  };
  if (Rempli) prend(cx, cy);
  double t = S;
  for (std::int64_t k = 0; k <= m; ++k) {
    prend(cx + r * std::cos(t), cy + r * std::sin(t));
    t += b;
  }
  prend(cx + r * std::cos(S + W), cy + r * std::sin(S + W));
}

double Objet_Arc::DoLongueur_Objet(double zoom) {
  return Garde("Objet_Arc:Longueur_Objet", [&] {
    // The two first defining points taken as plain points, as for the other objects.
    return Objet_Commun::Longueur_Extremites(LPoints, zoom);
  });
}

void Objet_Arc::DoFichier_Texte2(FluxTexte& flux) {
  Garde("Objet_Arc:Fichier_Texte2", [&] {
    Trait_Style::EcritTete(flux, "8", Ep_Trait, CLine, *this);
    Trait_Style::EcritCoins(flux, *this);
    flux.Reel(LPoints.at(2).x);
    flux.Entier(CFond);
    flux.Booleen(Rempli);
    Trait_Style::EcritFin(flux, IsPointille, SPointille.get(), *this);
  });
}

// ---- Editing --------------------------------------------------------------------------------

void Objet_Arc::DoScale(platform::Graphics* g, std::int64_t deltax, std::int64_t deltay, double zoom,
                        double fx, double fy, bool /*drapeau*/) {
  Garde("Objet_Arc:Scale", [&] {
    LPoints.at(0).x *= fx;
    LPoints.at(0).y *= fy;
    LPoints.at(1).x *= (fx + fy) / 2;  // the mean factor keeps the arc circular
    Min_Max();
    if (g) Dessine(*g, deltax, deltay, zoom);
  });
}

void Objet_Arc::DoRotate(double cx, double cy, double angle) {
  Geometrie::Rotate_Point(cx, cy, LPoints.at(0).x, LPoints.at(0).y, angle);
  LPoints[0].x = Geometrie::CX1;
  LPoints[0].y = Geometrie::CY1;
  LPoints.at(1).y += angle * 180 / Pi;
}

void Objet_Arc::DoMirrorV(double y) {
  Garde("Objet_Arc:MirrorV", [&] {
    LPoints.at(0).y = y + (y - LPoints.at(0).y);
    LPoints.at(1).y = 360 - LPoints.at(1).y;
    LPoints.at(2).x = -LPoints.at(2).x;
    Min_Max();
  });
}

void Objet_Arc::DoMirrorH(double x) {
  Garde("Objet_Arc:MirrorH", [&] {
    LPoints.at(0).x = x + (x - LPoints.at(0).x);
    double& s = LPoints.at(1).y;
    s = s < 180 ? 180 - s : 540 - s;
    LPoints.at(2).x = -LPoints.at(2).x;
    Min_Max();
  });
}

void Objet_Arc::DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t deltax,
                          std::int64_t deltay, double zoom, bool redessine) {
  Garde("Objet_Arc:Deplace", [&] {
    LPoints.at(0).x += dx;
    LPoints.at(0).y += dy;
    Min_Max();
    if (redessine && g) Dessine(*g, deltax, deltay, zoom);
  });
}

bool Objet_Arc::DoClic_On_Poignees(double x, double y, double tolerance) {
  return Garde("Objet_Arc:Clic_on_Poignees", [&] {
    Modif = false;
    x_modif = -1;
    y_modif = -1;
    const double cx = LPoints.at(0).x, cy = LPoints.at(0).y, r = LPoints.at(1).x;
    double& s = LPoints.at(1).y;
    double& w = LPoints.at(2).x;
    const auto touche = [&](double angleDeg) {
      const double ex = cx + r * std::cos(angleDeg / DegParRad);
      const double ey = cy + r * std::sin(angleDeg / DegParRad);
      return Geometrie::Test_PtInRect(x, y, ex - tolerance, ey - tolerance, ex + tolerance, ey + tolerance);
    };
    if (touche(s)) {
      // The grabbed end always becomes the far end: the arc is described the other way round.
      Modif = true;
      s = s + w;
      w = -w;
      x_modif = 2;
      return true;
    }
    if (touche(s + w)) {
      Modif = true;
      x_modif = 2;
      return true;
    }
    return false;
  });
}

bool Objet_Arc::DoClic_OnText(double, double) { return false; }

bool Objet_Arc::DoClic_On(double x, double y, double tolerance) {
  return Garde("Objet_Arc:Clic_on", [&] {
    if (!Test_PtInObjet(x, y, tolerance)) return false;
    const double cx = LPoints.at(0).x, cy = LPoints.at(0).y, r = LPoints.at(1).x;
    const double s = LPoints.at(1).y, w = LPoints.at(2).x;
    const double dist = Geometrie::Distance(x, y, cx, cy);
    if (!(tolerance > std::fabs(r - dist)) && !(Rempli && r + tolerance > dist)) return false;
    // The tolerance is a distance; at the rim it spans tolerance / r radians on either side.
    // An arc of no radius is all centre: any direction will do.
    if (r == 0) return true;
    const double u = Geometrie::Angle2Pt(cx, cy, x, y);
    return Geometrie::Angle_In_Two_Other(u, s * 0.01745329, (s + w) * 0.01745329, tolerance / std::fabs(r));
  });
}

bool Objet_Arc::DoExtremite_Near(double tolerance) {
  return Garde("Objet_Arc:Extremite_Near", [&] {
    const double h = std::sqrt(tolerance);
    const double cx = LPoints.at(0).x, cy = LPoints.at(0).y, r = LPoints.at(1).x;
    const double s = LPoints.at(1).y, w = LPoints.at(2).x;
    const auto essaie = [&](double angleDeg, std::int64_t poignee) {
      if (Modif && x_modif == poignee) return false;  // the end being dragged
      const double ex = cx + r * std::cos(angleDeg / DegParRad);
      const double ey = cy + r * std::sin(angleDeg / DegParRad);
      if (!Geometrie::Test_PtInRect(Geometrie::M_x, Geometrie::M_y, ex - h, ey - h, ex + h, ey + h)) return false;
      Geometrie::M_x = ex;
      Geometrie::M_y = ey;
      return true;
    };
    return essaie(s, 1) || essaie(s + w, 2);
  });
}

bool Objet_Arc::DoCentre_Near(double tolerance) {
  return Garde("Objet_Arc:Centre_Near", [&] {
    return Objet_Commun::Attire(LPoints.at(0).x, LPoints.at(0).y, tolerance);
  });
}
