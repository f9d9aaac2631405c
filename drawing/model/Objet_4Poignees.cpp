#include "drawing/model/Objet_4Poignees.h"

#include <cmath>
#include <exception>

#include "app/records/Error_Crash.h"
#include "drawing/model/Geometrie.h"

namespace Boite_Deux_Coins {

namespace {
void Bascule(std::int64_t& index) {
  if (index == 0)
    index = 1;
  else if (index == 1)
    index = 0;
}
}  // namespace

void Ordonne(Objet_Dessin& o) {
  Point& p0 = o.LPoints.at(0);
  Point& p1 = o.LPoints.at(1);
  if (p0.x > p1.x) {
    o.Min_x = p1.x;
    o.Max_x = p0.x;
    p1.x = o.Max_x;
    p0.x = o.Min_x;
    Bascule(o.x_modif);
  } else {
    o.Min_x = p0.x;
    o.Max_x = p1.x;
  }
  if (p0.y > p1.y) {
    o.Min_y = p1.y;
    o.Max_y = p0.y;
    p1.y = o.Max_y;
    p0.y = o.Min_y;
    Bascule(o.y_modif);
  } else {
    o.Min_y = p0.y;
    o.Max_y = p1.y;
  }
}

double Diagonale(const Objet_Dessin& o, double facteur) {
  const Point& p0 = o.LPoints.at(0);
  const Point& p1 = o.LPoints.at(1);
  const double dx = (p1.x - p0.x) * facteur;
  const double dy = (p1.y - p0.y) * facteur;
  return std::sqrt(dx * dx + dy * dy);
}

bool Poignees(Objet_Dessin& o, double x, double y, double t) {
  o.Modif = false;
  o.x_modif = -1;
  o.y_modif = -1;
  const Point& p0 = o.LPoints.at(0);
  const Point& p1 = o.LPoints.at(1);
  const struct {
    double hx, hy;
    std::int64_t ix, iy;
  } poignees[] = {{p0.x, p0.y, 0, 0}, {p1.x, p1.y, 1, 1}, {p0.x, p1.y, 0, 1}, {p1.x, p0.y, 1, 0}};
  for (const auto& h : poignees) {
    if (Geometrie::Test_PtInRect(x, y, h.hx - t, h.hy - t, h.hx + t, h.hy + t)) {
      o.Modif = true;
      o.x_modif = h.ix;
      o.y_modif = h.iy;
      return true;
    }
  }
  return false;
}

bool Centre(const Objet_Dessin& o, double r) {
  const Point& p0 = o.LPoints.at(0);
  const Point& p1 = o.LPoints.at(1);
  const double cx = (p1.x + p0.x) / 2;
  const double cy = (p1.y + p0.y) / 2;
  const double d = (Geometrie::M_x - cx) * (Geometrie::M_x - cx) +
                   (Geometrie::M_y - cy) * (Geometrie::M_y - cy);
  if (!(r >= d)) return false;
  Geometrie::M_x = cx;
  Geometrie::M_y = cy;
  return true;
}

bool Coins(const Objet_Dessin& o, double c) {
  const Point& p0 = o.LPoints.at(0);
  const Point& p1 = o.LPoints.at(1);
  const struct {
    double x, y;
    std::int64_t ix, iy;
  } coins[] = {{p0.x, p0.y, 0, 0}, {p1.x, p1.y, 1, 1}, {p0.x, p1.y, 0, 1}, {p1.x, p0.y, 1, 0}};
  for (const auto& k : coins) {
    if (o.Modif && o.x_modif == k.ix && o.y_modif == k.iy) continue;
    const double d = (Geometrie::M_x - k.x) * (Geometrie::M_x - k.x) +
                     (Geometrie::M_y - k.y) * (Geometrie::M_y - k.y);
    if (c >= d) {
      Geometrie::M_x = k.x;
      Geometrie::M_y = k.y;
      return true;
    }
  }
  return false;
}

}  // namespace Boite_Deux_Coins

void Objet_4Poignees::DoScale(platform::Graphics* g, std::int64_t deltax, std::int64_t deltay,
                              double zoom, double fx, double fy, bool) {
  try {
    for (int i = 0; i < 2; ++i) {
      Point& p = LPoints.at(i);
      p.x *= fx;
      p.y *= fy;
    }
    Min_Max();
    if (g) Dessine(*g, deltax, deltay, zoom);
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "Objet_4Poignees:Scale");
  }
}

void Objet_4Poignees::DoMirrorV(double a) {
  try {
    for (int i = 0; i < 2; ++i) {
      Point& p = LPoints.at(i);
      p.y = a + (a - p.y);
    }
    Min_Max();
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "Objet_4Poignees:MirrorV");
  }
}

void Objet_4Poignees::DoMirrorH(double a) {
  try {
    for (int i = 0; i < 2; ++i) {
      Point& p = LPoints.at(i);
      p.x = a + (a - p.x);
    }
    Min_Max();
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "Objet_4Poignees:MirrorH");
  }
}

// No handler of its own: a failure here is reported by the handler that ran it.
void Objet_4Poignees::DoMin_Max() { Boite_Deux_Coins::Ordonne(*this); }

double Objet_4Poignees::DoLongueur_Objet(double facteur) {
  try {
    return Boite_Deux_Coins::Diagonale(*this, facteur);
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "Objet_4Poignees:Longueur_Objet");
  }
}

void Objet_4Poignees::DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t deltax,
                                std::int64_t deltay, double zoom, bool redessine) {
  try {
    for (int i = 0; i < 2; ++i) {
      Point& p = LPoints.at(i);
      p.x += dx;
      p.y += dy;
    }
    Min_Max();
    if (redessine && g) Dessine(*g, deltax, deltay, zoom);
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "Objet_4Poignees:Deplace");
  }
}

bool Objet_4Poignees::DoClic_On_Poignees(double x, double y, double tolerance) {
  try {
    return Boite_Deux_Coins::Poignees(*this, x, y, tolerance);
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "Objet_4Poignees:Clic_on_Poignees");
  }
}

// A box carries no text.
bool Objet_4Poignees::DoClic_OnText(double, double) { return false; }

bool Objet_4Poignees::DoCentre_Near(double capture) {
  try {
    return Boite_Deux_Coins::Centre(*this, capture);
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "Objet_4Poignees:Centre_Near");
  }
}
