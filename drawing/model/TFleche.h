#pragma once
// The arrow heads of a line: the kind of head, its angle and size, and the ends that carry one.
// Kinds: 1 circle, 2 open head, 3 single stroke, 11 dot, 12 filled head; any other, no head.
#include <cstdint>
#include <string>

struct TFleche {
  std::int64_t Type = 11;
  double Angle = 45.0;        // degrees, between a stroke of the head and the line
  std::int64_t Longueur = 3;  // drawing units
  bool A_gauche = false;      // a head at the line's first point
  bool A_droite = false;      // a head at the line's second point

  // Length before angle, as the preference file's arrow line has them; the end flags stay.
  void Affecte(std::int64_t type, std::int64_t longueur, double angle) {
    Type = type;
    Longueur = longueur;
    Angle = angle;
  }
  // Type, Longueur and Angle separated by TABs; the end flags are not part of the line.
  std::string Fichier_Texte() const;
};
