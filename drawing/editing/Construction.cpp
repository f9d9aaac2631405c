/*
 * Supplies the steps for building a perpendicular or tangent line: fetch the objects, compute a
 * foot or load an ellipse into a solver's globals, then write the two ends. Each ellipse load
 * overwrites the previous one, and Pose leaves the line's box unchanged until Termine recomputes
 * it.
 */
#include "drawing/editing/Construction.h"

#include <cmath>
#include <string>

#include "base/Error_Crash.h"
#include "drawing/geometry/Perp_Oval.h"
#include "drawing/geometry/Tang_Oval.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/sheet/WDessin.h"

namespace Construction {

Objet_Dessin& Objet(WDessin& f, std::int64_t k) {
  // A negative k becomes a huge unsigned index, so at() throws for it too.
  Objet_Dessin* o = f.Liste_Objet.at(static_cast<std::size_t>(k)).get();
  if (!o) throw Error_Crash::NilObjectException("object " + std::to_string(k));
  return *o;
}

Geometrie::XY Pied(double x1, double y1, double x2, double y2, double x, double y) {
  if (x1 == x2) return {x1, y};
  const double a = (y2 - y1) / (x2 - x1);
  const double b = y1 - a * x1;
  // Must come before the division by a below.
  if (a == 0) return {x, y1};
  // a − a′ is a + 1/a, never 0.
  const double ap = -1 / a, bp = y - ap * x;
  // Line (0,0)-(2,2) with point (2,0): a = 1, b = 0, ap = -1, bp = 2, so px = 1 and the foot is
  // (1,1).
  const double px = (bp - b) / (a - ap);
  return {px, px * a + b};
}

Geometrie::XY Arc::Point(double angle) const { return {cx + r * std::cos(angle), cy + r * std::sin(angle)}; }

bool Arc::SurLaPortee(double px, double py) const {
  // With a negative sweep the second bound is smaller than the first; they are passed unsorted.
  return Geometrie::Angle_In_Two_Other(Geometrie::Angle2Pt(cx, cy, px, py), s, s + w, 0);
}

Arc LitArc(const Objet_Dessin& arc) {
  const Point &c = arc.LPoints.at(0), &rs = arc.LPoints.at(1), &w = arc.LPoints.at(2);
  // The second point holds radius and start angle, the third the sweep; both angles are stored in
  // degrees.
  return {c.x, c.y, rs.x, rs.y / 180 * Geometrie::Pi, w.x / 180 * Geometrie::Pi};
}

void EllipsePerp(double xc, double yc, double a, double b) {
  Perp_Oval::xc = xc;
  Perp_Oval::yc = yc;
  Perp_Oval::a = a;
  Perp_Oval::b = b;
  // Zero for a circle, negative when b exceeds a; 5 and 3 give 16.
  Perp_Oval::cc = a * a - b * b;
}

void EllipseTang(double xc, double yc, double a, double b) {
  Tang_Oval::xc = xc;
  Tang_Oval::yc = yc;
  Tang_Oval::a = a;
  Tang_Oval::b = b;
}

void Pose(Objet_Dessin& ligne, Geometrie::XY p0, Geometrie::XY p1) {
  Point &a = ligne.LPoints.at(0), &b = ligne.LPoints.at(1);
  a.x = p0.x;
  a.y = p0.y;
  b.x = p1.x;
  b.y = p1.y;
}

void Termine(WDessin& f, Objet_Dessin& ligne, platform::Graphics& g) {
  ligne.Min_Max();
  ligne.Dessine(g, f.deltax, f.deltay, f.Coef_Zoom);
}

}  // namespace Construction
