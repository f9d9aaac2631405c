// How a polygon or a spline draws the points of its outline: the fill, then the outline, thin
// (plain lines of the current pen) or thick (one filled piece an edge, mitred at the joints).
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "drawing/model/Dessine_Pointille.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Objet_BasePolygon.h"
#include "drawing/model/Palette.h"
#include "platform/core/Graphics.h"

namespace {

// A colour index outside the palette draws black rather than reading past it.
platform::Color Couleur(std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(WDModule1::mColors.size())) return {};
  return WDModule1::mColors[static_cast<std::size_t>(index)];
}

bool Finis(std::span<const double> v) {
  for (double d : v)
    if (!std::isfinite(d)) return false;
  return true;
}

struct Coin {
  double x = 0, y = 0;
};

}  // namespace

void Objet_BasePolygon::Dessine_Contour(platform::Graphics& g, std::span<const Point> P,
                                        std::int64_t deltax, std::int64_t deltay,
                                        double zoom) const {
  if (P.size() < 2) return;
  const std::size_t n = P.size() - 1;
  const double ox = static_cast<double>(deltax);
  const double oy = static_cast<double>(deltay);
  auto dx = [&](const Point& p) { return (p.x + ox) * zoom; };
  auto dy = [&](const Point& p) { return (p.y + oy) * zoom; };

  double w = Ep_Trait * zoom;
  if (1 > w) w = 1;

  if (Rempli) {
    std::vector<double> xy;  // the framework's array without its unused entry 0
    xy.reserve(2 * (n + 1));
    for (const Point& p : P) {
      xy.push_back(std::round(dx(p)));
      xy.push_back(std::round(dy(p)));
    }
    g.setForeColor(Couleur(CFond));
    if (Finis(xy)) g.fillPolygon(xy);
  }

  g.setForeColor(Couleur(CLine));

  // A dashed flag without a pattern (AISPointille never leaves one) draws solid.
  const bool pointille = IsPointille && SPointille && !SPointille->TropPetit(zoom);
  if (pointille) Dessine_Pointille::Init_Dessin_Pointille(*SPointille);

  if (w >= 2) {
    Dessine_Trait_Epais(g, P, deltax, deltay, zoom, w, pointille);
    return;
  }

  double px = dx(P[0]), py = dy(P[0]);
  for (std::size_t j = 1; j <= n; ++j) {
    const double qx = dx(P[j]), qy = dy(P[j]);
    const double l[4] = {px, py, qx, qy};
    if (!Finis(l)) {
      // An edge with an end that is no number has no place on a device.
    } else if (pointille) {
      Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(g, px, py, qx, qy, zoom);
    } else {
      g.drawLine(std::round(px), std::round(py), std::round(qx), std::round(qy));
    }
    px = qx;
    py = qy;
  }
}

void Objet_BasePolygon::Dessine_Trait_Epais(platform::Graphics& g, std::span<const Point> P,
                                            std::int64_t deltax, std::int64_t deltay, double zoom,
                                            double w, bool pointille) const {
  const std::size_t n = P.size() - 1;
  const double h = w / 2;
  const double ox = static_cast<double>(deltax);
  const double oy = static_cast<double>(deltay);
  auto X = [&](std::size_t k) { return (P[k].x + ox) * zoom; };
  auto Y = [&](std::size_t k) { return (P[k].y + oy) * zoom; };

  // The shift of the side lines of the edge a -> b: h to the left of the travel on the device
  // (the plus side). A (nearly) vertical edge is shifted in x only.
  auto decalage = [&](std::size_t a, std::size_t b) {
    const double ang = Geometrie::Angle2Pt(P[a], P[b]);
    if (std::fabs(P[a].x - P[b].x) < 1e-6) return Coin{h * std::sin(ang), 0};
    return Coin{h * std::sin(ang), -h * std::cos(ang)};
  };

  // The joint at a vertex between the edges u -> v and v2 -> w (v2 is v, or the first vertex
  // of a closed outline, equal to v), on one side (sens +1 plus, -1 minus): the crossing of the
  // two side lines, a mitre. Where they are parallel with no shared end (the outline turns
  // straight back, or a zero-length edge meets a vertical one) there is no mitre to take: the
  // incoming piece then ends square at the vertex and the outgoing one starts square there,
  // instead of reaching back to corners of another joint.
  struct Joint {
    Coin fin;    // where the incoming piece ends on this side
    Coin debut;  // where the outgoing piece starts on this side
  };
  auto joint = [&](std::size_t u, std::size_t v, std::size_t v2, std::size_t wk, double sens) {
    const Coin s1 = decalage(u, v), s2 = decalage(v2, wk);
    const Coin a0{X(u) + sens * s1.x, Y(u) + sens * s1.y};
    const Coin a1{X(v) + sens * s1.x, Y(v) + sens * s1.y};
    const Coin b0{X(v2) + sens * s2.x, Y(v2) + sens * s2.y};
    const Coin b1{X(wk) + sens * s2.x, Y(wk) + sens * s2.y};
    if (const auto m = Geometrie::crossing(a0.x, a0.y, a1.x, a1.y, b0.x, b0.y, b1.x, b1.y))
      return Joint{{m->x, m->y}, {m->x, m->y}};
    return Joint{a1, b0};
  };

  // The two corners of a square cap h beyond the end vertex `bout` of an open outline, along
  // the edge a -> b that ends (or starts) there. An edge of no length has no direction and
  // would divide by zero: the cap then follows the nearest edge along the outline that has a
  // length, and with none at all (every point the same) squares the point along x.
  struct Cap {
    Coin plus, moins;
  };
  auto cap = [&](std::size_t bout, bool debut) {
    std::size_t a = 0, b = 0;
    bool trouve = false;
    if (debut) {
      for (std::size_t k = 0; k < n && !trouve; ++k)
        if (!(P[k] == P[k + 1])) a = k, b = k + 1, trouve = true;
    } else {
      for (std::size_t k = n; k > 0 && !trouve; --k)
        if (!(P[k - 1] == P[k])) a = k - 1, b = k, trouve = true;
    }
    double ang = 0, ux = h, uy = 0;
    if (trouve) {
      const double L = Geometrie::Distance(P[a], P[b]) * zoom;
      if (L != 0 && std::isfinite(L)) {
        ang = Geometrie::Angle2Pt(P[a], P[b]);
        ux = (X(b) - X(a)) / L * h;
        uy = (Y(b) - Y(a)) / L * h;
      }
    }
    // Before the start against the travel, beyond the end along it.
    const double sx = debut ? -ux : ux, sy = debut ? -uy : uy;
    const double px = X(bout) + sx, py = Y(bout) + sy;
    return Cap{{px + h * std::sin(ang), py - h * std::cos(ang)},
               {px - h * std::sin(ang), py + h * std::cos(ang)}};
  };

  std::array<double, 9> c{};  // corners C1..C4 in ring order at 1-2, 3-4, 5-6, 7-8; 0 unused
  Coin eplus, emoins;         // where the last piece ends

  auto piece = [&]() {
    const std::span<const double> coins(c.data() + 1, 8);
    if (!Finis(coins)) return;  // a corner that is no number has no place on a device
    if (pointille) {
      Dessine_Pointille::Dessine_Ligne_epaisse_Pointille_Old(g, c[1], c[2], c[7], c[8], c[3], c[4],
                                                             c[5], c[6], zoom, w);
    } else {
      std::array<double, 8> xy;
      for (std::size_t j = 0; j < 8; ++j) xy[j] = std::round(coins[j]);
      g.fillPolygon(xy);
    }
  };

  // Closed exactly when the last point is the first, to the last bit.
  const bool ferme = P[0].x == P[n].x && P[0].y == P[n].y;
  if (ferme) {
    const Joint jp = joint(n - 1, n, 0, 1, +1);
    const Joint jm = joint(n - 1, n, 0, 1, -1);
    c[1] = jp.debut.x, c[2] = jp.debut.y;
    c[7] = jm.debut.x, c[8] = jm.debut.y;
    eplus = jp.fin;
    emoins = jm.fin;
  } else {
    const Cap d = cap(0, true);
    c[1] = d.plus.x, c[2] = d.plus.y;
    c[7] = d.moins.x, c[8] = d.moins.y;
    const Cap f = cap(n, false);
    eplus = f.plus;
    emoins = f.moins;
  }

  for (std::size_t i = 1; i < n; ++i) {
    const Joint jp = joint(i - 1, i, i, i + 1, +1);
    const Joint jm = joint(i - 1, i, i, i + 1, -1);
    c[3] = jp.fin.x, c[4] = jp.fin.y;
    c[5] = jm.fin.x, c[6] = jm.fin.y;
    piece();
    c[1] = jp.debut.x, c[2] = jp.debut.y;
    c[7] = jm.debut.x, c[8] = jm.debut.y;
  }

  c[3] = eplus.x, c[4] = eplus.y;
  c[5] = emoins.x, c[6] = emoins.y;
  piece();
}
