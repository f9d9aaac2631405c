/*
 * Joins the two dash and gap pairs into one line.
 */
#include "drawing/model/TPointille.h"

#include "drawing/model/Champs.h"

std::string TPointille::Fichier_Texte() const {
  return Champs::Reel(dl1) + '\t' + Champs::Reel(de1) + '\t' + Champs::Reel(dl2) + '\t' +
         Champs::Reel(de2);
}
