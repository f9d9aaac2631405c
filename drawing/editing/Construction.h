#pragma once
// What the perpendicular and tangent construction lines share: the objects they read, the foot
// of a perpendicular on a straight line, the arc's data and span, loading the ellipse the
// Newton solvers work on, and the closing steps.
#include <cstdint>

#include "drawing/geometry/Geometrie.h"

class Objet_Dessin;
class WDessin;
namespace platform {
class Graphics;
}

namespace Construction {

// Liste_Objet(k) of the sheet; an index outside the list or an empty slot throws.
Objet_Dessin& Objet(WDessin& f, std::int64_t k);

// The foot of the perpendicular from (x, y) on the unbounded line through (x1, y1) and
// (x2, y2), by slope and intercept with exact branches: a vertical line (which includes two
// equal points) gives (x1, y), a horizontal one (x, y1).
Geometrie::XY Pied(double x1, double y1, double x2, double y2, double x, double y);

// An arc's geometry, read by value before anything is written.
struct Arc {
  double cx, cy, r;
  double s, w;  // start and signed sweep, in radians
  Geometrie::XY Point(double angle) const;
  // Whether the direction of (px, py) seen from the centre lies on the span, bounds included,
  // as the arc's own containment takes it: modulo a full turn.
  bool SurLaPortee(double px, double py) const;
};
Arc LitArc(const Objet_Dessin& arc);

// Loads the ellipse of the perpendicular solver (Perp_Oval) or of the tangent solver
// (Tang_Oval) with an oval's ellipse, inscribed in its box, or an arc's whole circle.
void EllipsePerp(double xc, double yc, double a, double b);
void EllipseTang(double xc, double yc, double a, double b);

// Writes the construction line's two points, first end then second, x before y.
void Pose(Objet_Dessin& ligne, Geometrie::XY p0, Geometrie::XY p1);

// The closing steps: the line's box from its new points, then the line drawn once into g with
// the sheet's offset and zoom. Its former image is not erased.
void Termine(WDessin& f, Objet_Dessin& ligne, platform::Graphics& g);

}  // namespace Construction
