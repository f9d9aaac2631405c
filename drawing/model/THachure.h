#pragma once
// A hatch pattern: the direction of the hatch lines, two spacings and a double-hatching flag.
#include <string>

struct THachure {
  double Angle = 0;  // degrees
  double Space1 = 0;
  bool Fl_double = false;
  double Space2 = 0;

  // Angle, Space1, Space2, Fl_double: the order of the preference file's hatch line, not the
  // order of the fields.
  void Affecte(double angle, double space1, double space2, bool flDouble);
  // Angle, Space1, Space2 and "1" or "0" separated by TABs.
  std::string Fichier_Texte() const;
};
