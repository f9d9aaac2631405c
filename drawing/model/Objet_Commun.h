#pragma once
// Pieces of the drawing objects that several classes hold the same way: the length between the
// first two points, the snap onto a point, moving points and the group block of the records
// (the line style and the rest of the record pieces are Trait_Style's). One routine each, so
// the classes cannot drift apart.
#include <cstddef>
#include <vector>

#include "drawing/model/Objet_Dessin.h"

class FluxTexte;

namespace Objet_Commun {

// Distance from point 0 to point 1, both scaled by zoom.
double Longueur_Extremites(const Points_Objet& points, double zoom);

// Snaps Geometrie::M_x, M_y onto (px, py) when its squared distance is within tolerance.
bool Attire(double px, double py, double tolerance);

// Moves the first n points by (dx, dy); fails when there are fewer.
void Deplace_Points(Points_Objet& points, std::size_t n, double dx, double dy);

// The group flag, then the first group number when grouped.
void Ecrit_Groupe(FluxTexte& flux, const Objet_Dessin& objet);

}  // namespace Objet_Commun
