/*
 * Joins the head's whole numbers and its formatted angle into one line.
 */
#include "drawing/model/TFleche.h"

#include "drawing/model/Champs.h"

std::string TFleche::Fichier_Texte() const {
  return std::to_string(Type) + '\t' + std::to_string(Longueur) + '\t' + Champs::Reel(Angle);
}
