// Thin dashed edges: each dash is one line of the current pen.
#include <cmath>

#include "base/Garde.h"
#include "drawing/model/Dessine_Pointille.h"
#include "drawing/model/Dessine_Pointille_Commun.h"
#include "drawing/geometry/Geometrie.h"
#include "platform/core/Graphics.h"

namespace Dessine_Pointille {

namespace {

// Rounded to whole device units only here; + 0.0 turns a rounded -0 into 0.
double entier(double v) { return std::round(v) + 0.0; }

void trait(platform::Graphics& g, double ax, double ay, double bx, double by) {
  g.drawLine(entier(ax), entier(ay), entier(bx), entier(by));
}

}  // namespace

void Dessine_Ligne_fine_Pointille_Old(platform::Graphics& g, double x1, double y1, double x2,
                                      double y2, double echelle) {
  Garde("Dessine_Pointille:Dessine_Ligne_fine_Pointille", [&] {
    // An edge with a coordinate that is not finite has no length to lay dashes on.
    if (!detail::finis({x1, y1, x2, y2, echelle})) return;
    double px = x1, py = y1;
    double dx = x2 - px, dy = y2 - py;
    double L = std::sqrt(dx * dx + dy * dy);
    if (!(L > 0)) return;

    // Finish the element carried over from the previous edge, then the ones after it.
    while (encours >= 1 && encours <= 4) {
      const std::int64_t k = encours;
      const double h = detail::longueurElement(k) * echelle - L_Des;
      const bool tiret = k == 1 || k == 3;
      if (L > h && L > 0) {
        const double qx = px + h * dx / L;
        const double qy = py + h * dy / L;
        if (tiret) trait(g, px, py, qx, qy);
        px = qx;
        py = qy;
        dx = x2 - px;
        dy = y2 - py;
        L = std::sqrt(dx * dx + dy * dy);
        encours = k == 4 ? 0 : k + 1;
        L_Des = 0;
      } else {
        if (tiret) trait(g, px, py, x2, y2);
        L_Des += L;
        return;
      }
    }

    const double l1 = LPointilleDP_dl1 * echelle;
    const double g1 = LPointilleDP_de1 * echelle;
    const double l2 = LPointilleDP_dl2 * echelle;
    const std::int64_t n = detail::periodesEntieres(L, Pas * echelle);
    // Each period is placed from the edge's start by multiplication, never by accumulation.
    for (std::int64_t i = 0; i < n; ++i) {
      const double sx = px + Pas * echelle * static_cast<double>(i) * dx / L;
      const double sy = py + Pas * echelle * static_cast<double>(i) * dy / L;
      const double ax = sx + l1 * dx / L, ay = sy + l1 * dy / L;
      trait(g, sx, sy, ax, ay);
      if (LPointilleDP_dl2 + LPointilleDP_de2 > 0) {
        const double bx = ax + g1 * dx / L, by = ay + g1 * dy / L;
        trait(g, bx, by, bx + l2 * dx / L, by + l2 * dy / L);
      }
    }

    const double rx = n == 0 ? px : px + static_cast<double>(n) * Pas * echelle * dx / L;
    const double ry = n == 0 ? py : py + static_cast<double>(n) * Pas * echelle * dy / L;
    const double d = Geometrie::Distance(rx, ry, x2, y2);
    L_Des = 0;
    if (d > l1 && L > 0) {
      const double ax = rx + l1 * dx / L, ay = ry + l1 * dy / L;
      trait(g, rx, ry, ax, ay);
      const double bx = ax + g1 * dx / L, by = ay + g1 * dy / L;
      if (d > (LPointilleDP_dl1 + LPointilleDP_de1 + LPointilleDP_dl2) * echelle) {
        const double cx = bx + l2 * dx / L, cy = by + l2 * dy / L;
        trait(g, bx, by, cx, cy);
        L_Des = Geometrie::Distance(cx, cy, x2, y2);
        encours = 4;
      } else if (d > (LPointilleDP_dl1 + LPointilleDP_de1) * echelle) {
        trait(g, bx, by, x2, y2);
        L_Des = Geometrie::Distance(bx, by, x2, y2);
        encours = 3;
      } else {
        L_Des = Geometrie::Distance(ax, ay, x2, y2);
        encours = 2;
      }
    } else {
      trait(g, rx, ry, x2, y2);
      L_Des = Geometrie::Distance(rx, ry, x2, y2);
      encours = 1;
    }
  });
}

}  // namespace Dessine_Pointille
