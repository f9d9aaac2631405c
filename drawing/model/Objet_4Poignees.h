#pragma once
// The base of the objects defined by a box given by two opposite corners, LPoints[0] and
// LPoints[1]: the rectangle, the oval and the picture. It answers, once for the three, the
// operations that depend on the corners alone. After Min_Max, point 0 holds the smaller x and
// y (top left as drawn) and point 1 the larger ones.
//
// The four handles are the corners; a handle is named by (x_modif, y_modif): its x is that of
// the point at index x_modif, its y that of the point at index y_modif. (-1, -1): none caught.
#include <cstdint>

#include "drawing/model/Objet_Dessin.h"

// The two-corner box as plain routines on an object, shared with the rounded rectangle, which
// keeps the same box without deriving from Objet_4Poignees.
namespace Boite_Deux_Coins {

// Puts the corners in order, axis by axis, exchanging coordinates (never the points) when the
// first is strictly larger, and sets the box. An exchange toggles the handle index 0 <-> 1 of
// that axis, so that the caught handle keeps naming the corner being dragged.
void Ordonne(Objet_Dessin& o);
// The diagonal of the box times the factor.
double Diagonale(const Objet_Dessin& o, double facteur);
// The four corner handles in their order (0,0), (1,1), (0,1), (1,0), each the square of
// half-side t around the corner, edges included; the first that holds the point is caught.
// The handle state is cleared first, so a miss leaves Modif false and (-1, -1).
bool Poignees(Objet_Dessin& o, double x, double y, double t);
// Snaps Geometrie::M_x, M_y to the middle of the box when its squared distance is at most r.
bool Centre(const Objet_Dessin& o, double r);
// Snaps Geometrie::M_x, M_y to the first corner, in the handle order, within the squared
// distance c, leaving out the corner being dragged.
bool Coins(const Objet_Dessin& o, double c);

}  // namespace Boite_Deux_Coins

class Objet_4Poignees : public Objet_Dessin {
 protected:
  Objet_4Poignees() = default;
  Objet_4Poignees(const Objet_4Poignees&) = default;
  Objet_4Poignees& operator=(const Objet_4Poignees&) = default;

  // About the origin of the drawing, then redrawn whatever the flag.
  void DoScale(platform::Graphics* g, std::int64_t deltax, std::int64_t deltay, double zoom,
               double fx, double fy, bool drapeau) override;
  void DoMirrorV(double y) override;
  void DoMirrorH(double x) override;
  void DoMin_Max() override;
  double DoLongueur_Objet(double facteur) override;
  void DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t deltax,
                 std::int64_t deltay, double zoom, bool redessine) override;
  bool DoClic_On_Poignees(double x, double y, double tolerance) override;
  bool DoClic_OnText(double x, double y) override;
  // The capture value is compared with a squared distance.
  bool DoCentre_Near(double capture) override;
};
