#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "drawing/geometry/Boite.h"

namespace Geometrie {

// Liang-Barsky clipping of the segment by the shrunk box.
bool Boite::Coupe_Dedans(Point a, Point b, double bx1, double by1, double bx2, double by2) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - bx1, bx2 - a.x, a.y - by1, by2 - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 >= t1) return false;
  }
  return true;
}

Boite Elargie(const Boite& b, double dx, double dy) { return {b.x1 - dx, b.y1 - dy, b.x2 + dx, b.y2 + dy}; }

Boite Boite_Segment(Point a, Point b) {
  if (!std::isfinite(a.x + a.y + b.x + b.y)) return {NAN, NAN, NAN, NAN};
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool Se_Croisent(Point a, Point b, Point c, Point d) {
  auto cote = [](Point p, Point q, Point r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  const double d1 = cote(c, d, a), d2 = cote(c, d, b), d3 = cote(a, b, c), d4 = cote(a, b, d);
  constexpr double e = 1e-6;
  return ((d1 > e && d2 < -e) || (d1 < -e && d2 > e)) && ((d3 > e && d4 < -e) || (d3 < -e && d4 > e));
}

std::vector<Troncon> Hors_Des_Boites(Point p, Point q, const std::vector<Boite>& boites) {
  // The parts outside every box so far, as fractions of the segment from p to q.
  std::vector<std::pair<double, double>> restes{{0, 1}};
  for (const Boite& b : boites) {
    if (!(b.x1 <= b.x2 && b.y1 <= b.y2) || !b.Finie()) continue;
    // The fractions within the box's slab on each axis; a segment level with an axis lies in
    // its slab or nowhere in the box.
    double u0 = 0, u1 = 1;
    const double d[2] = {q.x - p.x, q.y - p.y}, o[2] = {p.x, p.y}, m[2] = {b.x1, b.y1}, M[2] = {b.x2, b.y2};
    for (int k = 0; k < 2 && u0 < u1; ++k) {
      if (d[k] == 0) {
        if (o[k] < m[k] || o[k] > M[k]) u1 = u0;
        continue;
      }
      const double a = (m[k] - o[k]) / d[k], c = (M[k] - o[k]) / d[k];
      u0 = std::max(u0, std::min(a, c));
      u1 = std::min(u1, std::max(a, c));
    }
    if (!(u0 < u1)) continue;
    std::vector<std::pair<double, double>> r;
    for (const auto& [a, c] : restes) {
      if (a < u0) r.push_back({a, std::min(c, u0)});
      if (c > u1) r.push_back({std::max(a, u1), c});
    }
    restes.swap(r);
  }
  std::vector<Troncon> t;
  for (const auto& [a, c] : restes)
    if (c > a) t.push_back({{p.x + a * (q.x - p.x), p.y + a * (q.y - p.y)}, {p.x + c * (q.x - p.x), p.y + c * (q.y - p.y)}});
  return t;
}

}  // namespace Geometrie
