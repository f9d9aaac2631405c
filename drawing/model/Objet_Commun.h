#pragma once
// Pieces of the drawing objects that several classes hold the same way: the dash setting, the
// length between the first two points, the snap onto a point, moving points and the common
// parts of the drawing-file records. One routine each, so the classes cannot drift apart.
#include <cstddef>
#include <memory>
#include <vector>

#include "drawing/model/Point.h"
#include "drawing/model/TPointille.h"

class FluxTexte;
class Objet_Dessin;

namespace Objet_Commun {

// Dashes on: the pattern is made when missing, else changed in place, so that whoever holds it
// from RSPointille sees the new lengths. Dashes off: the pattern is kept for the next time.
void Affecte_Pointille(bool& isPointille, std::shared_ptr<TPointille>& motif, bool pointille,
                       double dl1, double de1, double dl2, double de2);

// Distance from point 0 to point 1, both scaled by zoom.
double Longueur_Extremites(const std::vector<Point>& points, double zoom);

// Snaps Geometrie::M_x, M_y onto (px, py) when its squared distance is within tolerance.
bool Attire(double px, double py, double tolerance);

// Moves the first n points by (dx, dy); fails when there are fewer.
void Deplace_Points(std::vector<Point>& points, std::size_t n, double dx, double dy);

// The dash flag, then the four lengths when dashed; a dashed object without a pattern fails.
void Ecrit_Pointille(FluxTexte& flux, bool isPointille, const std::shared_ptr<TPointille>& motif);
// The group flag, then the first group number when grouped.
void Ecrit_Groupe(FluxTexte& flux, const Objet_Dessin& objet);
// The end of a record without end marks: the group, an empty arrow block and the layer.
void Ecrit_Fin(FluxTexte& flux, const Objet_Dessin& objet);

}  // namespace Objet_Commun
