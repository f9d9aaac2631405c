/*
 * Shows yes/no options of the project header as check boxes and writes them back on confirmation.
 * No entry can be refused, so confirming always copies every box and accepts; until then the
 * header is untouched. A box's number is what links its caption in the constructor to its flag in
 * the two methods below.
 */
#include "ui/DialogAutres.h"

#include <QCheckBox>

#include "records/Module1.h"

namespace ui {

DialogAutres::DialogAutres() : Fenetre("Autres options", 445, 237) {
  struct Def {
    // Index in CheckBox and suffix of the object name. Numbering starts at 1, so CheckBox[0] stays
    // null and must not be dereferenced.
    int n;
    const char* texte;
    int y, l;
  };
  // In tab order; the box "toujours ancrés" stands second on screen but comes last.
  const Def defs[] = {
      {1, "Aciers inférieurs croisés sur appuis", 13, 248},
      {2, "Cadres systématiquement fermés", 59, 248},
      {3, "Cadres abaissés pour treillis", 82, 248},
      {4, "Aciers pour 0.15 Mo sur appuis", 105, 248},
      {5, "Etriers systématiquement", 128, 248},
      {6, "Chapeaux : Longueur pour feu que sur 1er lit", 151, 300},
      {7, "Si appui large, barres arrêtées à ancrage droit", 174, 330},
      {8, "Hauteur à l'échelle sur dessin élévation", 197, 270},
      {9, "Aciers inférieurs toujours ancrés", 36, 248},
  };
  for (const Def& d : defs) {
    CheckBox[d.n] = Case(("CheckBox" + std::to_string(d.n)).c_str(), d.texte, 13, d.y, d.l, 20);
    CheckBox[d.n]->setText(Chiffres(d.texte));  // "0.15" with the user's separator
  }
  BoutonAccord(355, 136, 71, 20);
  BoutonAnnuler(355, 175, 71, 20);
  // Needs every box to exist already, since it sets them through their pointers.
  Event_Open();
}

void DialogAutres::Event_Open() {
  const TEntet& e = *Module1::Entet;
  CheckBox[1]->setChecked(e.FlCroise);
  CheckBox[2]->setChecked(e.FlCadre);
  CheckBox[3]->setChecked(e.FlAbais);
  CheckBox[4]->setChecked(e.Fl015Mo);
  CheckBox[5]->setChecked(e.FlEtriers);
  CheckBox[6]->setChecked(e.FlFeu_chapeau_sur_un_lit);
  CheckBox[7]->setChecked(e.FlAncrage_droit);
  // The box asks for the height to scale: the flag's negation.
  CheckBox[8]->setChecked(!e.FlHauteur_Fixe);
  CheckBox[9]->setChecked(e.FlAncrage_inter);
}

void DialogAutres::Confirme() {
  TEntet& e = *Module1::Entet;
  e.FlCroise = CheckBox[1]->isChecked();
  e.FlCadre = CheckBox[2]->isChecked();
  e.FlAbais = CheckBox[3]->isChecked();
  e.Fl015Mo = CheckBox[4]->isChecked();
  e.FlEtriers = CheckBox[5]->isChecked();
  e.FlFeu_chapeau_sur_un_lit = CheckBox[6]->isChecked();
  e.FlAncrage_droit = CheckBox[7]->isChecked();
  // Negated as on opening: a ticked box stores false. Both places must change together, otherwise
  // opening and confirming without touching anything would flip the flag.
  e.FlHauteur_Fixe = !CheckBox[8]->isChecked();
  e.FlAncrage_inter = CheckBox[9]->isChecked();
  accept();
}

}  // namespace ui
