// Point containment in an outline, by counting the crossings of a ray along an axis against the
// edge table built for the outline.
#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

#include "drawing/geometry/Geometrie_Polygone.h"

namespace Geometrie {

namespace {

// The ray leaves along the axis nearest the direction from the box centre to the point; each
// boundary angle belongs to the range below it.
enum class Rayon { PlusX, PlusY, MoinsX, MoinsY };

Rayon choisirRayon(double a) {
  if (a > 0.7853981633974483 && a <= 2.356194490192345) return Rayon::PlusY;
  if (a > 2.356194490192345 && a <= 3.9269908169872414) return Rayon::MoinsX;
  if (a > 3.9269908169872414 && a <= 5.497787143782138) return Rayon::MoinsY;
  return Rayon::PlusX;
}

}  // namespace

bool pointDansContour(double x, double y, std::span<const Point> contour,
                      const TableEquations& table, double cx, double cy, Registres& reg) {
  if (contour.empty()) throw std::out_of_range("pointDansContour: an outline without points");
  const Point& premier = contour[0];
  const std::size_t n = contour.size() - 1;
  const bool ferme = contour[n] == premier;
  // Positions around the outline: a closed outline's last point is its first one again.
  const std::size_t m = ferme ? n : n + 1;

  const Rayon rayon = choisirRayon(Angle2Pt(cx, cy, x, y));
  const bool vertical = rayon == Rayon::PlusY || rayon == Rayon::MoinsY;
  const bool positif = rayon == Rayon::PlusY || rayon == Rayon::PlusX;
  // u runs across the ray, v along it.
  const double u0 = vertical ? x : y;
  const double v0 = vertical ? y : x;
  auto cote = [&](const Point& p) {
    const double u = vertical ? p.x : p.y;
    return u < u0 ? -1 : (u > u0 ? 1 : 0);
  };
  auto audela = [&](double v) { return positif ? v > v0 : v < v0; };
  auto le_long = [&](const Point& p) { return vertical ? p.y : p.x; };
  // The ray's line in equation form: x = x, or y = 0·x + y.
  const double pente = 0;
  const double ordonnee = vertical ? 0 : y;

  int compte = 0;
  for (std::size_t j = 1; j <= m; ++j) {
    const Point& p = contour[j - 1];
    const Point& q = j <= n ? contour[j] : premier;
    const int cp = cote(p);
    const int cq = cote(q);
    if (cp != 0) {
      // An edge counts between its ends only when its end lies strictly across the line; an
      // end on the line is judged as the start of the next edge.
      if (cq == 0 || cq == cp) continue;
      if (!audela(le_long(p)) && !audela(le_long(q))) continue;
      Croisement c;
      if (j <= n) {
        const EquationDroite& e = table.at(j).value();
        c = croisementEquations(x, pente, ordonnee, !vertical, p.x, e.ad, e.bd, e.dd);
      } else {
        c = croisementSegment(x, pente, ordonnee, !vertical, p.x, p.y, q.x, q.y);
      }
      if (c.x) reg.x = *c.x;
      if (c.y) reg.y = *c.y;
      if (!c.resultat) continue;
      if (audela(vertical ? reg.y : reg.x)) ++compte;
      continue;
    }
    // The edge starts on the ray's line. Along the line it adds nothing; leaving it, it ends a
    // run of vertices on the line (often a single vertex), and the outline crosses the line
    // there when the point before the run lies on the other side from the edge's end.
    if (cq == 0) continue;
    std::size_t k = j - 1;
    int cr = 0;
    for (std::size_t pas = 0; pas < m && cr == 0; ++pas) {
      k = (k + m - 1) % m;
      cr = cote(contour[k]);
    }
    if (cr == 0 || !audela(le_long(p))) continue;
    reg = {p.x, p.y};
    if (cr != cq) ++compte;
  }
  return compte % 2 == 1;
}

}  // namespace Geometrie
