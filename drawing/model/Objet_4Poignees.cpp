/*
 * Edits, measures, hit-tests and snaps a box held as two opposite corner points. The free routines
 * do the arithmetic on the points; the class methods run them under Garde, and those that move a
 * corner call Min_Max before any drawing, so that corner order and stored box are current again.
 * The caught handle is state shared between routines: Poignees sets it, Ordonne keeps it on the
 * same corner and Coins reads it. Snapping takes its position from Geometrie::M_x, M_y and leaves
 * its result there.
 */
#include "drawing/model/Objet_4Poignees.h"

#include <array>
#include <cmath>

#include "base/Garde.h"
#include "drawing/geometry/Geometrie.h"

namespace Boite_Deux_Coins {

namespace {
// Any other value, such as the -1 of no caught handle, passes through unchanged.
template <class Entier>
void Bascule(Entier& index) {
  if (index == 0)
    index = 1;
  else if (index == 1)
    index = 0;
}

// The corners in the handle order, each with its handle indexes.
struct Coin {
  double x, y;
  std::int64_t ix, iy;
};
// The rank in this array is the number Poignee returns and Poignees uses to look the corner up
// again, so both depend on this one order.
std::array<Coin, 4> CoinsEnOrdre(const Objet_Dessin& o) {
  const Point& p0 = o.LPoints.at(0);
  const Point& p1 = o.LPoints.at(1);
  return {{{p0.x, p0.y, 0, 0}, {p1.x, p1.y, 1, 1}, {p0.x, p1.y, 0, 1}, {p1.x, p0.y, 1, 0}}};
}
}  // namespace

void Ordonne(Objet_Dessin& o) {
  Point& p0 = o.LPoints.at(0);
  Point& p1 = o.LPoints.at(1);
  // The box fields serve as the temporaries of the exchange. With x of 10 and 4 and x_modif 0, the
  // points become 4 and 10 and x_modif becomes 1, which still names the 10.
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

// A negative factor reverses the corners (2 and 5 by -1 give -2 and -5), so Min_Max must follow.
void Echelle(Objet_Dessin& o, double fx, double fy) {
  for (int i = 0; i < 2; ++i) {
    Point& p = o.LPoints.at(i);
    p.x *= fx;
    p.y *= fy;
  }
}

// Reflects about the horizontal line y = a: with a = 10, a y of 4 becomes 16. The corner order in
// y is reversed until Min_Max runs.
void MiroirV(Objet_Dessin& o, double a) {
  for (int i = 0; i < 2; ++i) {
    Point& p = o.LPoints.at(i);
    p.y = a + (a - p.y);
  }
}

void MiroirH(Objet_Dessin& o, double a) {
  for (int i = 0; i < 2; ++i) {
    Point& p = o.LPoints.at(i);
    p.x = a + (a - p.x);
  }
}

void Decale(Objet_Dessin& o, double dx, double dy) {
  for (int i = 0; i < 2; ++i) {
    Point& p = o.LPoints.at(i);
    p.x += dx;
    p.y += dy;
  }
}

int Poignee(const Objet_Dessin& o, double x, double y, double t) {
  const auto coins = CoinsEnOrdre(o);
  for (int k = 0; k < 4; ++k) {
    const Coin& h = coins[k];
    if (Geometrie::Test_PtInRect(x, y, h.x - t, h.y - t, h.x + t, h.y + t)) return k;
  }
  return -1;
}

bool Poignees(Objet_Dessin& o, double x, double y, double t) {
  o.Modif = false;
  o.x_modif = -1;
  o.y_modif = -1;
  const int k = Poignee(o, x, y, t);
  if (k < 0) return false;
  const Coin h = CoinsEnOrdre(o)[k];
  o.Modif = true;
  o.x_modif = h.ix;
  o.y_modif = h.iy;
  return true;
}

// c is a squared distance: 25 reaches 5 units. A miss leaves M_x, M_y untouched, so a caller can
// go on to try another point.
bool Aimante(double x, double y, double c) {
  const double d = (Geometrie::M_x - x) * (Geometrie::M_x - x) +
                   (Geometrie::M_y - y) * (Geometrie::M_y - y);
  if (!(c >= d)) return false;
  Geometrie::M_x = x;
  Geometrie::M_y = y;
  return true;
}

bool Centre(const Objet_Dessin& o, double r) {
  const Point& p0 = o.LPoints.at(0);
  const Point& p1 = o.LPoints.at(1);
  return Aimante((p1.x + p0.x) / 2, (p1.y + p0.y) / 2, r);
}

bool Coins(const Objet_Dessin& o, double c) {
  for (const Coin& k : CoinsEnOrdre(o)) {
    // The dragged corner would otherwise be a target for its own drag.
    if (o.Modif && o.x_modif == k.ix && o.y_modif == k.iy) continue;
    if (Aimante(k.x, k.y, c)) return true;
  }
  return false;
}

}  // namespace Boite_Deux_Coins

void Objet_4Poignees::DoScale(platform::Graphics* g, std::int64_t deltax, std::int64_t deltay,
                              double zoom, double fx, double fy, bool) {
  Garde("Objet_4Poignees:Scale", [&] {
    Boite_Deux_Coins::Echelle(*this, fx, fy);
    Min_Max();
    if (g) Dessine(*g, deltax, deltay, zoom);
  });
}

void Objet_4Poignees::DoMirrorV(double a) {
  Garde("Objet_4Poignees:MirrorV", [&] {
    Boite_Deux_Coins::MiroirV(*this, a);
    Min_Max();
  });
}

void Objet_4Poignees::DoMirrorH(double a) {
  Garde("Objet_4Poignees:MirrorH", [&] {
    Boite_Deux_Coins::MiroirH(*this, a);
    Min_Max();
  });
}

// No handler of its own: a failure here is reported by the handler that ran it.
void Objet_4Poignees::DoMin_Max() { Boite_Deux_Coins::Ordonne(*this); }

double Objet_4Poignees::DoLongueur_Objet(double facteur) {
  return Garde("Objet_4Poignees:Longueur_Objet", [&] {
    return Boite_Deux_Coins::Diagonale(*this, facteur);
  });
}

// A shift keeps the corners in order, but the stored box still has to follow them.
void Objet_4Poignees::DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t deltax,
                                std::int64_t deltay, double zoom, bool redessine) {
  Garde("Objet_4Poignees:Deplace", [&] {
    Boite_Deux_Coins::Decale(*this, dx, dy);
    Min_Max();
    if (redessine && g) Dessine(*g, deltax, deltay, zoom);
  });
}

bool Objet_4Poignees::DoClic_On_Poignees(double x, double y, double tolerance) {
  return Garde("Objet_4Poignees:Clic_on_Poignees", [&] {
    return Boite_Deux_Coins::Poignees(*this, x, y, tolerance);
  });
}

// A box carries no text.
bool Objet_4Poignees::DoClic_OnText(double, double) { return false; }

bool Objet_4Poignees::DoCentre_Near(double capture) {
  return Garde("Objet_4Poignees:Centre_Near", [&] {
    return Boite_Deux_Coins::Centre(*this, capture);
  });
}
