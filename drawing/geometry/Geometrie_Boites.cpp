#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "drawing/geometry/Boite.h"

namespace Geometrie {

namespace {

// Liang-Barsky: the fractions u of the segment from a to b, each point a + u (b - a), that lie
// within the box from (bx1, by1) to (bx2, by2), edges included when `Ferme`. A segment level
// with an axis lies in the box's slab on that axis, or nowhere in the box; a NaN step leaves
// its axis unjudged. None when !(u0 < u1).
struct Fractions {
  double u0, u1;
};
template <bool Ferme>
Fractions Dans_La_Boite(Point a, Point b, double bx1, double by1, double bx2, double by2) {
  double u0 = 0, u1 = 1;
  const double d[2] = {b.x - a.x, b.y - a.y}, o[2] = {a.x, a.y}, m[2] = {bx1, by1}, M[2] = {bx2, by2};
  for (int k = 0; k < 2 && u0 < u1; ++k) {
    if (d[k] == 0) {
      if (Ferme ? (o[k] < m[k] || o[k] > M[k]) : !(o[k] > m[k] && o[k] < M[k])) u1 = u0;
      continue;
    }
    const double e = (m[k] - o[k]) / d[k], s = (M[k] - o[k]) / d[k];
    u0 = std::max(u0, std::min(e, s));
    u1 = std::min(u1, std::max(e, s));
  }
  return {u0, u1};
}

}  // namespace

bool Boite::Coupe_Dedans(Point a, Point b, double bx1, double by1, double bx2, double by2) {
  const Fractions f = Dans_La_Boite<false>(a, b, bx1, by1, bx2, by2);
  return f.u0 < f.u1;
}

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
    const auto [u0, u1] = Dans_La_Boite<true>(p, q, b.x1, b.y1, b.x2, b.y2);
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
