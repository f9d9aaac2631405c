/*
 * Sets a hatch pattern's fields and joins them into a line of text in the same order, so a line's
 * values can go to Affecte as they stand.
 */
#include "drawing/model/THachure.h"

#include "base/Garde.h"
#include "drawing/model/Champs.h"

void THachure::Affecte(double angle, double space1, double space2, bool flDouble) {
  Garde("THachure:Affecte", [&] {
    Angle = angle;
    Space1 = space1;
    Space2 = space2;
    Fl_double = flDouble;
  });
}

std::string THachure::Fichier_Texte() const {
  return Garde("THachure:Fichier_Texte", [&] {
    return Champs::Reel(Angle) + '\t' + Champs::Reel(Space1) + '\t' + Champs::Reel(Space2) + '\t' +
           Champs::Booleen(Fl_double);
  });
}
