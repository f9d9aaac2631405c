#pragma once
// A dash pattern: a dash, a gap, a dash, a gap, in drawing units, repeated along an outline.
#include <string>

struct TPointille {
  double dl1 = 0;  // first dash
  double de1 = 0;  // first gap
  double dl2 = 0;  // second dash
  double de2 = 0;  // second gap

  void Affecte(double l1, double e1, double l2, double e2) {
    dl1 = l1;
    de1 = e1;
    dl2 = l2;
    de2 = e2;
  }
  // dl1, de1, dl2, de2 separated by TABs.
  std::string Fichier_Texte() const;
  // Whether both gaps would be under one output unit at this scale: the outline is then
  // drawn solid. A product that is not a number is not below 1.
  bool TropPetit(double echelle) const {
    if (!(echelle * de1 < 1)) return false;
    return echelle * de2 < 1;
  }
};
