#include "drawing/model/Objet_RRect.h"

#include <cmath>
#include <vector>

#include "base/FluxTexte.h"
#include "base/Garde.h"
#include "drawing/model/Dessine_Pointille.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Objet_4Poignees.h"
#include "drawing/model/Trait_Style.h"
#include "platform/core/Graphics.h"

namespace {

using Geometrie::Pi;

// The point of the corner ellipse at the quarter angle q × π/2, taken exactly.
platform::PointF Axe(double cx, double cy, double rx, double ry, int q) {
  switch (q % 4) {
    case 0: return {cx + rx, cy};
    case 1: return {cx, cy + ry};
    case 2: return {cx - rx, cy};
    default: return {cx, cy - ry};
  }
}

// A quarter ellipse from the quarter angle q × π/2 to the next, as the outline walks it: its
// exact start, the points at every step v, and its exact end when the steps do not reach it.
void Quart(std::vector<platform::PointF>& pts, double cx, double cy, double rx, double ry, int q,
           double v) {
  pts.clear();
  const double a0 = q * Pi / 2;
  const double m = std::abs((Pi / 2) / v);
  const double n = std::trunc(m);
  pts.push_back(Axe(cx, cy, rx, ry, q));
  for (double i = 1; i <= n; ++i) {
    const double t = a0 + i * v;
    pts.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
  }
  if (m - n > 0) pts.push_back(Axe(cx, cy, rx, ry, q + 1));
}

struct Trace {
  platform::Graphics& g;
  double zoom, d;
  bool tirete;

  void Segment(double x1, double y1, double x2, double y2) const {
    if (tirete)
      Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(g, x1, y1, x2, y2, zoom);
    else
      g.drawLine(std::round(x1), std::round(y1), std::round(x2), std::round(y2));
  }
  // Q1, Q2 along the outer side, Q3, Q4 back along the inner one.
  void Quadrilatere(platform::PointF q1, platform::PointF q2, platform::PointF q3,
                    platform::PointF q4) const {
    if (tirete) {
      Dessine_Pointille::Dessine_Ligne_epaisse_Pointille_Old(g, q1.x, q1.y, q4.x, q4.y, q2.x, q2.y,
                                                             q3.x, q3.y, zoom, d);
    } else {
      const double xy[8] = {std::round(q1.x), std::round(q1.y), std::round(q2.x), std::round(q2.y),
                            std::round(q3.x), std::round(q3.y), std::round(q4.x), std::round(q4.y)};
      g.fillPolygon(xy);
    }
  }
};

// The radii of the corners as drawn and hit: never more than half the box.
platform::PointF Rayons(const Objet_RRect& r) {
  const double w = r.Max_x - r.Min_x, h = r.Max_y - r.Min_y;
  return {r.Diam1 > w ? w / 2 : r.Diam1 / 2, r.Diam2 > h ? h / 2 : r.Diam2 / 2};
}

// The rounding handle, at the centre of the top-left corner ellipse of full diameters.
platform::PointF PoigneeArrondi(const Objet_RRect& r) {
  return {r.Min_x + r.Diam1 / 2, r.Min_y + r.Diam2 / 2};
}

double Distance2Segment(double x, double y, platform::PointF a, platform::PointF b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double l2 = dx * dx + dy * dy;
  double u = l2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / l2 : 0;
  u = u < 0 ? 0 : (u > 1 ? 1 : u);
  const double px = a.x + u * dx - x, py = a.y + u * dy - y;
  return px * px + py * py;
}

}  // namespace

void Objet_RRect::DoAISPointille(bool pointille, double dl1, double de1, double dl2, double de2) {
  Trait_Style::Pointille(IsPointille, SPointille, pointille, dl1, de1, dl2, de2);
}

void Objet_RRect::Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double z) {
  Garde("Objet_RRect:Dessine", [&] {
    const double ox = static_cast<double>(deltax), oy = static_cast<double>(deltay);
    g.setForeColor(Trait_Style::Couleur(CLine));
    const double d = Trait_Style::Largeur(Ep_Trait, z);

    if (Rempli) {
      g.setForeColor(Trait_Style::Couleur(CFond));
      const auto b = Trait_Style::SurEcran(*this, deltax, deltay, z);
      g.fillRoundRect(b.x, b.y, b.largeur, b.hauteur, std::round(z * Diam1), std::round(z * Diam2));
      g.setForeColor(Trait_Style::Couleur(CLine));
    }

    const auto [rx, ry] = Rayons(*this);
    const double x0 = (Min_x + ox) * z, x1 = (Max_x + ox) * z;
    const double y0 = (Min_y + oy) * z, y1 = (Max_y + oy) * z;
    const double xl = (Min_x + ox + rx) * z, xr = (Max_x + ox - rx) * z;
    const double yt = (Min_y + oy + ry) * z, yb = (Max_y + oy - ry) * z;
    const double Rx = rx * z, Ry = ry * z;

    const bool tirete = Trait_Style::Tirete(IsPointille, SPointille.get(), z);
    if (tirete) Dessine_Pointille::Init_Dessin_Pointille(*SPointille);
    const Trace trace{g, z, d, tirete};
    const double v = z > 1 ? 0.044 / z : 0.044;

    // The corners in the order of the outline, clockwise on the sheet from the top edge: centre
    // and the quarter the corner starts at.
    const struct {
      double cx, cy;
      int q;
    } coins[4] = {{xr, yt, 3}, {xr, yb, 0}, {xl, yb, 1}, {xl, yt, 2}};

    std::vector<platform::PointF> ext, inn;
    if (d < 2) {
      const double bords[4][4] = {{xl, y0, xr, y0}, {x1, yt, x1, yb}, {xr, y1, xl, y1}, {x0, yb, x0, yt}};
      for (int c = 0; c < 4; ++c) {
        trace.Segment(bords[c][0], bords[c][1], bords[c][2], bords[c][3]);
        Quart(ext, coins[c].cx, coins[c].cy, Rx, Ry, coins[c].q, v);
        for (std::size_t i = 1; i < ext.size(); ++i)
          trace.Segment(ext[i - 1].x, ext[i - 1].y, ext[i].x, ext[i].y);
      }
      return;
    }

    const double t = d / 2;
    using P = platform::PointF;
    const P bords[4][4] = {
        {{xl, y0 - t}, {xr, y0 - t}, {xr, y0 + t}, {xl, y0 + t}},
        {{x1 + t, yt}, {x1 + t, yb}, {x1 - t, yb}, {x1 - t, yt}},
        {{xr, y1 + t}, {xl, y1 + t}, {xl, y1 - t}, {xr, y1 - t}},
        {{x0 - t, yb}, {x0 - t, yt}, {x0 + t, yt}, {x0 + t, yb}},
    };
    for (int c = 0; c < 4; ++c) {
      trace.Quadrilatere(bords[c][0], bords[c][1], bords[c][2], bords[c][3]);
      // The ring between the quarters grown and shrunk by half the pen; the inner radii may go
      // below 0, which puts the inner points beyond the centre.
      Quart(ext, coins[c].cx, coins[c].cy, Rx + t, Ry + t, coins[c].q, v);
      Quart(inn, coins[c].cx, coins[c].cy, Rx - t, Ry - t, coins[c].q, v);
      for (std::size_t i = 1; i < ext.size(); ++i) trace.Quadrilatere(ext[i - 1], ext[i], inn[i], inn[i - 1]);
    }
  });
}

void Objet_RRect::DoScale(platform::Graphics* g, std::int64_t deltax, std::int64_t deltay,
                          double zoom, double fx, double fy, bool) {
  Garde("Objet_RRect:Scale", [&] {
    Boite_Deux_Coins::Echelle(*this, fx, fy);
    Diam1 *= fx;
    Diam2 *= fy;
    Min_Max();
    if (g) Dessine(*g, deltax, deltay, zoom);
  });
}

void Objet_RRect::DoMirrorV(double a) {
  Garde("Objet_RRect:MirrorV", [&] {
    Boite_Deux_Coins::MiroirV(*this, a);
    Min_Max();
  });
}

void Objet_RRect::DoMirrorH(double a) {
  Garde("Objet_RRect:MirrorH", [&] {
    Boite_Deux_Coins::MiroirH(*this, a);
    Min_Max();
  });
}

// No handler of its own: a failure here is reported by the handler that ran it.
void Objet_RRect::DoMin_Max() { Boite_Deux_Coins::Ordonne(*this); }

double Objet_RRect::DoLongueur_Objet(double facteur) {
  return Garde("Objet_RRect:Longueur_Objet", [&] {
    return Boite_Deux_Coins::Diagonale(*this, facteur);
  });
}

void Objet_RRect::DoFichier_Texte2(FluxTexte& flux) {
  Garde("Objet_RRect:Fichier_Texte2", [&] {
    Trait_Style::EcritBoite(flux, "4", Ep_Trait, CLine, CFond, Rempli, *this);
    flux.Reel(Diam1);
    flux.Reel(Diam2);
    Trait_Style::EcritFin(flux, IsPointille, SPointille.get(), *this);
  });
}

bool Objet_RRect::DoExtremite_Near(double capture) {
  return Garde("Objet_RRect:Extremite_Near", [&] {
    if (Boite_Deux_Coins::Coins(*this, capture)) return true;
    if (Modif && x_modif == 2 && y_modif == 2) return false;
    const platform::PointF p = PoigneeArrondi(*this);
    return Boite_Deux_Coins::Aimante(p.x, p.y, capture);
  });
}

void Objet_RRect::DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t deltax,
                            std::int64_t deltay, double zoom, bool redessine) {
  Garde("Objet_RRect:Deplace", [&] {
    Boite_Deux_Coins::Decale(*this, dx, dy);
    Min_Max();
    if (redessine && g) Dessine(*g, deltax, deltay, zoom);
  });
}

bool Objet_RRect::DoClic_On_Poignees(double x, double y, double t) {
  return Garde("Objet_RRect:Clic_on_Poignees", [&] {
    if (Boite_Deux_Coins::Poignees(*this, x, y, t)) return true;
    const auto [hx, hy] = PoigneeArrondi(*this);
    if (!Geometrie::Test_PtInRect(x, y, hx - t, hy - t, hx + t, hy + t)) return false;
    Modif = true;
    x_modif = 2;
    y_modif = 2;
    return true;
  });
}

// The object carries no text.
bool Objet_RRect::DoClic_OnText(double, double) { return false; }

bool Objet_RRect::DoClic_On(double x, double y, double t) {
  return Garde("Objet_RRect:Clic_on", [&] {
    if (!Test_PtInObjet(x, y, t)) return false;
    if (Rempli) return true;
    if (std::abs(x - Min_x) < t || std::abs(Max_x - x) < t || std::abs(y - Min_y) < t ||
        std::abs(Max_y - y) < t)
      return true;
    // Beyond the edge bands, the rounded corners as drawn: within t of the quarter ellipse
    // whose quadrant holds the point.
    const auto [rx, ry] = Rayons(*this);
    if (!(rx > 0 && ry > 0 && t > 0)) return false;
    const double xl = Min_x + rx, xr = Max_x - rx, yt = Min_y + ry, yb = Max_y - ry;
    const struct {
      double cx, cy;
      int q;
      bool dedans;
    } coins[4] = {{xr, yt, 3, x >= xr && y <= yt},
                  {xr, yb, 0, x >= xr && y >= yb},
                  {xl, yb, 1, x <= xl && y >= yb},
                  {xl, yt, 2, x <= xl && y <= yt}};
    std::vector<platform::PointF> pts;
    for (const auto& c : coins) {
      if (!c.dedans) continue;
      Quart(pts, c.cx, c.cy, rx, ry, c.q, Pi / 72);
      for (std::size_t i = 1; i < pts.size(); ++i)
        if (Distance2Segment(x, y, pts[i - 1], pts[i]) < t * t) return true;
    }
    return false;
  });
}

bool Objet_RRect::DoCentre_Near(double capture) {
  return Garde("Objet_RRect:Centre_Near", [&] {
    return Boite_Deux_Coins::Centre(*this, capture);
  });
}
