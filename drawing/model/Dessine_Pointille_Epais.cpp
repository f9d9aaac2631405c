// Thick dashed edges: each dash is a quadrilateral as wide as the pen, laid along the centre
// line of the edge's own quadrilateral and pulled back onto the edge's sides where a square
// cut overshoots them.
#include <cmath>
#include <span>
#include <tuple>
#include <utility>

#include "base/Garde.h"
#include "drawing/model/Dessine_Pointille.h"
#include "drawing/model/Dessine_Pointille_Commun.h"
#include "drawing/geometry/Geometrie.h"
#include "platform/core/Graphics.h"

namespace Dessine_Pointille {

namespace {

struct V {
  double x = 0, y = 0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V milieu(V a, V b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// One edge being stroked: its corners, its centre-line end E and the moving position P with
// its square corner points PA, PB.
struct Bord {
  V a0, b0, a1, b1, e;
  V p, pa, pb;
  double dx = 0, dy = 0, L = 0;
  double h = 0;
  double sinPhi = 0, cosPhi = 0, sinPhiMoinsPi = 0, cosPhiMoinsPi = 0;  // of the normal φ

  V u(double t) const { return {t * dx / L, t * dy / L}; }

  // The square corner points at c, the one on A0's side first (a tie keeps the first).
  std::pair<V, V> coinsCarres(V c) const {
    const V q1{c.x + h * sinPhi, c.y + h * cosPhi};
    const V q2{c.x + h * sinPhiMoinsPi, c.y + h * cosPhiMoinsPi};
    if (Geometrie::Distance(a0.x, a0.y, q2.x, q2.y) < Geometrie::Distance(a0.x, a0.y, q1.x, q1.y))
      return {q2, q1};
    return {q1, q2};
  }

  void avance(double r) {
    const V pas = u(r);
    pa = pa + pas;
    pb = pb + pas;
    p = milieu(pa, pb);
    dx = e.x - p.x;
    dy = e.y - p.y;
    L = std::sqrt(dx * dx + dy * dy);
  }

  // Fills the piece through the corner correction; the corners are rounded only here.
  void piece(platform::Graphics& g, V sA, V sB, V eA, V eB) const {
    auto& m = MPointsdou;
    m[1] = sA.x, m[2] = sA.y, m[3] = eA.x, m[4] = eA.y;
    m[5] = eB.x, m[6] = eB.y, m[7] = sB.x, m[8] = sB.y;
    TestMPoints(a0.x, a0.y, b0.x, b0.y, a1.x, a1.y, b1.x, b1.y);
    remplis(g);
  }

  static void remplis(platform::Graphics& g) {
    for (int i = 1; i <= 8; ++i) MPointsint[i] = std::llround(MPointsdou[i]);
    g.fillPolygon(std::span(MPointsint).subspan(1));
  }
};

void videListes() {
  MPointsdou.clear();
  MPointsint.clear();
}

}  // namespace

void TestMPoints(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                 double y4) {
  auto& m = MPointsdou;
  const auto dansA = [&](double x, double y) {
    return Geometrie::Test_PtInRect(x, y, std::fmin(x1, x3), std::fmin(y1, y3), std::fmax(x1, x3),
                                    std::fmax(y1, y3));
  };
  const auto dansB = [&](double x, double y) {
    return Geometrie::Test_PtInRect(x, y, std::fmin(x2, x4), std::fmin(y2, y4), std::fmax(x2, x4),
                                    std::fmax(y2, y4));
  };
  const double m1x = (m[1] + m[7]) / 2, m1y = (m[2] + m[8]) / 2;
  const double m2x = (m[3] + m[5]) / 2, m2y = (m[4] + m[6]) / 2;
  // One pair of corners (side A at ia, side B at ib), reflected through (mx, my) when moved.
  const auto corrige = [&](int ia, int ib, double mx, double my) {
    const bool inA = dansA(m[ia], m[ia + 1]);
    const bool inB = dansB(m[ib], m[ib + 1]);
    if (inA && inB) return;
    int moved, other;
    if (inA) {
      const bool versB0 = Geometrie::Distance(m[ib], m[ib + 1], x2, y2) <
                          Geometrie::Distance(m[ib], m[ib + 1], x4, y4);
      m[ib] = versB0 ? x2 : x4;
      m[ib + 1] = versB0 ? y2 : y4;
      moved = ib, other = ia;
    } else {
      const bool versA0 = Geometrie::Distance(m[ia], m[ia + 1], x1, y1) <
                          Geometrie::Distance(m[ia], m[ia + 1], x3, y3);
      m[ia] = versA0 ? x1 : x3;
      m[ia + 1] = versA0 ? y1 : y3;
      moved = ia, other = ib;
    }
    m[other] = 2 * (mx - m[moved]) + m[moved];
    m[other + 1] = 2 * (my - m[moved + 1]) + m[moved + 1];
  };
  corrige(1, 7, m1x, m1y);
  corrige(3, 5, m2x, m2y);
}

void Dessine_Ligne_epaisse_Pointille_Old(platform::Graphics& g, double x1, double y1, double x2,
                                         double y2, double x3, double y3, double x4, double y4,
                                         double echelle, double largeur) {
  Garde("Dessine_Pointille:Dessine_Ligne_epaisse_Pointille", [&] {
    MPointsdou.assign(9, 0.0);
    MPointsint.assign(9, 0);
    // Corners that are not finite give no centre line: nothing is drawn and no undefined
    // value reaches the rounding to whole device units.
    if (!detail::finis({x1, y1, x2, y2, x3, y3, x4, y4, echelle, largeur})) {
      videListes();
      return;
    }
    Bord b;
    b.a0 = {x1, y1};
    b.b0 = {x2, y2};
    b.a1 = {x3, y3};
    b.b1 = {x4, y4};
    const V s = milieu(b.a0, b.b0);
    b.e = milieu(b.a1, b.b1);
    b.p = s;
    b.dx = b.e.x - s.x;
    b.dy = b.e.y - s.y;
    b.h = largeur / 2;
    const double phi = Geometrie::normaleBande(b.dx, b.dy);
    b.sinPhi = std::sin(phi);
    b.cosPhi = std::cos(phi);
    b.sinPhiMoinsPi = std::sin(phi - Geometrie::Pi);
    b.cosPhiMoinsPi = std::cos(phi - Geometrie::Pi);
    std::tie(b.pa, b.pb) = b.coinsCarres(s);
    b.L = std::sqrt(b.dx * b.dx + b.dy * b.dy);
    if (!(b.L > 0)) {
      videListes();
      return;
    }

    const double l1 = LPointilleDP_dl1 * echelle;
    const double g1 = LPointilleDP_de1 * echelle;
    const double l2 = LPointilleDP_dl2 * echelle;
    const double g2 = LPointilleDP_de2 * echelle;
    const std::int64_t entree = encours;

    // The element carried over from the previous edge; one completed here hands over to the
    // next in the same call. A position that has reached E (L = 0) ends inside the element.
    if (encours == 1) {
      const double r = l1 - L_Des;
      if (b.L > r) {
        b.piece(g, b.a0, b.b0, b.pa + b.u(r), b.pb + b.u(r));
        b.avance(r);
        encours = 2;
        L_Des = 0;
      } else {
        // The whole edge lies inside the dash: its own quadrilateral, as the caller gave it.
        auto& m = MPointsdou;
        m[1] = x1, m[2] = y1, m[3] = x3, m[4] = y3, m[5] = x4, m[6] = y4, m[7] = x2, m[8] = y2;
        Bord::remplis(g);
        L_Des += b.L;
      }
    }
    if (encours == 2) {
      const double r = g1 - L_Des;
      if (b.L > r && b.L > 0) {
        b.avance(r);
        // Without a second dash the second gap goes too: a new period starts here.
        encours = LPointilleDP_dl2 > 0 ? 3 : 0;
        L_Des = 0;
      } else {
        L_Des += b.L;
      }
    }
    if (encours == 3) {
      const V sA = entree == 3 ? b.a0 : b.pa;
      const V sB = entree == 3 ? b.b0 : b.pb;
      const double r = l2 - L_Des;
      if (b.L > r && b.L > 0) {
        b.piece(g, sA, sB, b.pa + b.u(r), b.pb + b.u(r));
        b.avance(r);
        encours = 4;
        L_Des = 0;
      } else {
        b.piece(g, sA, sB, b.a1, b.b1);
        L_Des += b.L;
      }
    }
    if (encours == 4) {
      const double r = g2 - L_Des;
      if (b.L > r && b.L > 0) {
        b.avance(r);
        encours = 0;
        L_Des = 0;
      } else {
        L_Des += b.L;
      }
    }
    if (encours != 0) {
      videListes();
      return;
    }

    // Whole periods, each placed from P by multiplication.
    const std::int64_t n = detail::periodesEntieres(b.L, Pas * echelle);
    for (std::int64_t i = 0; i < n; ++i) {
      const double o = Pas * echelle * static_cast<double>(i);
      const bool auDebut = i == 0 && entree == 0;
      const V sA = auDebut ? b.a0 : b.pa + b.u(o);
      const V sB = auDebut ? b.b0 : b.pb + b.u(o);
      b.piece(g, sA, sB, b.pa + b.u(o + l1), b.pb + b.u(o + l1));
      if (LPointilleDP_dl2 + LPointilleDP_de2 > 0)
        b.piece(g, b.pa + b.u(o + l1 + g1), b.pb + b.u(o + l1 + g1), b.pa + b.u(o + l1 + g1 + l2),
                b.pb + b.u(o + l1 + g1 + l2));
    }

    // The remainder, from the square corners at R.
    const V r = n == 0 ? b.p : b.p + b.u(static_cast<double>(n) * Pas * echelle);
    const auto [ra, rb] = b.coinsCarres(r);
    const double d = Geometrie::Distance(r.x, r.y, b.e.x, b.e.y);
    const auto m = [](int i, int j) {
      return V{(MPointsdou[i] + MPointsdou[j]) / 2, (MPointsdou[i + 1] + MPointsdou[j + 1]) / 2};
    };
    const auto versE = [&](V c) { return Geometrie::Distance(c.x, c.y, b.e.x, b.e.y); };
    L_Des = 0;
    if (d > l1 && b.L > 0) {
      b.piece(g, ra, rb, ra + b.u(l1), rb + b.u(l1));
      const V finPremier = m(3, 5);
      if (d > (LPointilleDP_dl1 + LPointilleDP_de1 + LPointilleDP_dl2) * echelle) {
        b.piece(g, ra + b.u(l1 + g1), rb + b.u(l1 + g1), ra + b.u(l1 + g1 + l2),
                rb + b.u(l1 + g1 + l2));
        L_Des = versE(m(3, 5));
        encours = 4;
      } else if (d > (LPointilleDP_dl1 + LPointilleDP_de1) * echelle) {
        b.piece(g, ra + b.u(l1 + g1), rb + b.u(l1 + g1), b.a1, b.b1);
        L_Des = versE(m(1, 7));
        encours = 3;
      } else {
        L_Des = versE(finPremier);
        encours = 2;
      }
    } else {
      b.piece(g, ra, rb, b.a1, b.b1);
      L_Des = d;
      encours = 1;
    }
    videListes();
  });
}

}  // namespace Dessine_Pointille
