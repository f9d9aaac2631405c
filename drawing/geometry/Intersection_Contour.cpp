#include "drawing/geometry/Intersection_Contour.h"

#include <algorithm>
#include <cmath>

namespace Hachure {

bool Intersection_Ligne_Oval(Ligne& l, const Geometrie::Boite& b) {
  const double cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;
  const double rx = (b.x2 - b.x1) / 2, ry = (b.y2 - b.y1) / 2;
  if (!(rx > 0) || !(ry > 0)) return false;
  const double rx2 = rx * rx, ry2 = ry * ry;
  if (l.x1 != l.x2) {
    // Relative to the centre: the line Y = m·X + q against X²/rx² + Y²/ry² = 1.
    const double m = (l.y2 - l.y1) / (l.x2 - l.x1);
    const double q = (l.y1 - cy) - m * (l.x1 - cx);
    const double g = 1 / rx2 + m * m / ry2;
    const double k = 2 * m * q / ry2;
    const double D = k * k - 4 * g * (q * q / ry2 - 1);
    if (!(D > 0)) return false;  // missed, or only touched
    const double s = std::sqrt(D);
    const double X1 = (s - k) / 2 / g, X2 = -(s + k) / 2 / g;
    // A horizontal line's crossings keep its own y: (y - cy) + cy may miss it by its last bit,
    // which would put them off a segment whose box has no height.
    const double y1 = m == 0 ? l.y1 : m * X1 + q + cy, y2 = m == 0 ? l.y1 : m * X2 + q + cy;
    l = {X1 + cx, y1, X2 + cx, y2};
    return true;
  }
  const double x = l.x1;
  if (!(b.x1 <= x && x <= b.x2)) return false;
  const double X = x - cx;
  // At the box's left or right edge the root is 0 but may come out a hair below it.
  const double h = std::sqrt(std::max(0.0, (1 - X * X / rx2) * ry2));
  l = {X + cx, cy - h, X + cx, cy + h};
  return true;
}

bool Intersection_Ligne_Rect(Ligne& l, const Geometrie::Boite& b, double c0x, double c0y, double c1x,
                             double c1y, int* trouves) {
  int nombre = 0;
  struct Compte {
    int*& sortie;
    int& n;
    ~Compte() {
      if (sortie) *sortie = n;
    }
  } compte{trouves, nombre};
  if (l.x1 == l.x2) {
    if (!(b.x1 <= l.x1 && l.x1 <= b.x2)) return false;
    l.y1 = c0y;
    l.y2 = c1y;
    nombre = 2;
    return true;
  }
  const double H = (l.y2 - l.y1) / (l.x2 - l.x1);
  const double G = l.y1 - H * l.x1;
  bool trouve = false;
  Ligne r = l;
  auto prend = [&](double x, double y) {
    if (!trouve) {
      r.x1 = x;
      r.y1 = y;
      trouve = true;
      nombre = 1;
    } else if (std::abs(x - r.x1) > 1e-9 || std::abs(y - r.y1) > 1e-9) {
      r.x2 = x;
      r.y2 = y;
      nombre = 2;
    }
  };
  for (double x : {c0x, c1x}) {
    const double y = x * H + G;
    if (b.y1 <= y && y <= b.y2) prend(x, y);
  }
  // A horizontal line (H = 0) gives no x here: the comparisons refuse it.
  if (H != 0) {
    for (double y : {c0y, c1y}) {
      const double x = (y - G) / H;
      if (b.x1 <= x && x <= b.x2) prend(x, y);
    }
  }
  if (trouve) l = r;
  return trouve;
}

}  // namespace Hachure

namespace Hachure {

bool Sur_Segment(double x, double y, double x1, double y1, double x2, double y2, double tol) {
  // The box is the segment's own: a crossing is computed from coordinates of this size, so a
  // billionth of them forgives its rounding and nothing more. Widening it by the pick tolerance
  // took crossings up to three units past a short chord's end.
  const double jeu =
      1e-9 * std::max({1.0, std::abs(x1), std::abs(y1), std::abs(x2), std::abs(y2)});
  if (!(std::min(x1, x2) - jeu <= x && x <= std::max(x1, x2) + jeu &&
        std::min(y1, y2) - jeu <= y && y <= std::max(y1, y2) + jeu))
    return false;
  if (x1 == x2) return true;
  const double dx = x2 - x1, dy = y2 - y1;
  return std::abs((x - x1) * dy - (y - y1) * dx) / std::hypot(dx, dy) < tol;
}

std::vector<Geometrie::XY> Intersection_Ligne_Arc(Ligne& l, const ArcHachure& arc,
                                                  bool avecRayons, double tolRayon) {
  const Ligne donnee = l;
  const auto& g = arc.geom;
  const double cx = g.cx, cy = g.cy, r = g.r;
  const double debut = g.startDeg / 180 * Geometrie::Pi;
  const double fin = (g.startDeg + g.sweepDeg) / 180 * Geometrie::Pi;
  const double psx = cx + r * std::cos(debut), psy = cy + r * std::sin(debut);
  const double pex = cx + r * std::cos(fin), pey = cy + r * std::sin(fin);
  const double r2 = r * r;

  if (r2 > 0 && donnee.x1 != donnee.x2) {
    const double m = (donnee.y2 - donnee.y1) / (donnee.x2 - donnee.x1);
    const double q = donnee.y1 - cy - m * (donnee.x1 - cx);
    const double k = 2 * m * q / r2;
    const double gg = 1 / r2 + m * m / r2;
    const double D = k * k - 4 * gg * (q * q / r2 - 1);
    if (D > 0) {
      const double s = std::sqrt(D);
      const double X1 = (s - k) / 2 / gg, X2 = -(s + k) / 2 / gg;
      // A horizontal line keeps its own y, as with the ellipse.
      const double y1 = m == 0 ? donnee.y1 : m * X1 + q + cy, y2 = m == 0 ? donnee.y1 : m * X2 + q + cy;
      l = {X1 + cx, y1, X2 + cx, y2};
    }
  } else if (r2 > 0 && arc.Min_x <= donnee.x1 && donnee.x1 <= arc.Max_x) {
    const double X = donnee.x1 - cx;
    const double s = std::sqrt(std::max(0.0, (1 - X * X / r2) * r2));
    l = {X + cx, cy - s, X + cx, cy + s};
  }

  std::vector<Geometrie::XY> sol;
  if (Geometrie::inSector(l.x1, l.y1, cx, cy, r, g.startDeg, g.sweepDeg)) sol.push_back({l.x1, l.y1});
  if (Geometrie::inSector(l.x2, l.y2, cx, cy, r, g.startDeg, g.sweepDeg)) sol.push_back({l.x2, l.y2});
  if (avecRayons) {
    for (auto [px, py] : {std::pair{psx, psy}, std::pair{pex, pey}}) {
      const auto c = Geometrie::crossing(cx, cy, px, py, donnee.x1, donnee.y1, donnee.x2, donnee.y2);
      if (!c) continue;
      l.x1 = c->x;
      l.y1 = c->y;
      if (Sur_Segment(c->x, c->y, cx, cy, px, py, tolRayon)) sol.push_back(*c);
    }
  }
  return sol;
}

}  // namespace Hachure
