/*
 * Measures, snaps and moves raw points and writes the group block of a record; the snap works on
 * the shared point M_x, M_y, the others on their arguments alone.
 */
#include "drawing/model/Objet_Commun.h"

#include <cmath>

#include "base/FluxTexte.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Objet_Dessin.h"

namespace Objet_Commun {

double Longueur_Extremites(const Points_Objet& points, double zoom) {
  const double dx = (points.at(1).x - points.at(0).x) * zoom;
  const double dy = (points.at(1).y - points.at(0).y) * zoom;
  return std::sqrt(dx * dx + dy * dy);
}

bool Attire(double px, double py, double tolerance) {
  const double dx = Geometrie::M_x - px;
  const double dy = Geometrie::M_y - py;
  // No square root is taken, so a tolerance of 25 reaches 5 units; written negated, the test also
  // refuses a NaN distance.
  if (!(tolerance >= dx * dx + dy * dy)) return false;
  Geometrie::M_x = px;
  Geometrie::M_y = py;
  return true;
}

void Deplace_Points(Points_Objet& points, std::size_t n, double dx, double dy) {
  for (std::size_t i = 0; i < n; ++i) {
    points.at(i).x += dx;
    points.at(i).y += dy;
  }
}

void Ecrit_Groupe(FluxTexte& flux, const Objet_Dessin& objet) {
  flux.Booleen(objet.IsGrouped);
  if (objet.IsGrouped) flux.Entier(objet.Num_Group.at(0));
}

}  // namespace Objet_Commun
