#include "drawing/model/THachure.h"

#include <exception>

#include "base/Error_Crash.h"
#include "drawing/model/Champs.h"

void THachure::Affecte(double angle, double space1, double space2, bool flDouble) {
  try {
    Angle = angle;
    Space1 = space1;
    Space2 = space2;
    Fl_double = flDouble;
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "THachure:Affecte");
  }
}

std::string THachure::Fichier_Texte() const {
  try {
    return Champs::Reel(Angle) + '\t' + Champs::Reel(Space1) + '\t' + Champs::Reel(Space2) + '\t' +
           Champs::Booleen(Fl_double);
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "THachure:Fichier_Texte");
  }
}
