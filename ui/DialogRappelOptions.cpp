/*
 * Recalls, before a run, the header's coefficients and the outputs asked for, and lets the user
 * change the element name and the bar editing option. Event_Open fills the window from the header,
 * the given choices and SubCalcul. Confirme writes the two settings back and sets
 * Module1::FlBoolean to true; reject sets it to false and leaves them alone, so the flag carries
 * the answer.
 */
#include "ui/DialogRappelOptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <string>

#include "calc/SubCalcul.h"
#include "records/Module1.h"

namespace ui {

DialogRappelOptions::DialogRappelOptions(Choix_Sortie choix) : Fenetre("Rappel des options :", 315, 278) {
  BoutonAccord(221, 68, 77, 20);
  BoutonAnnuler(221, 119, 77, 20);
  const char* titres[] = {"Caquot =", "Coef. K =", "Feu =", "Calculs", "Courbes", "Dessin",
                          "Notes de calcul"};
  for (int i = 0; i < 7; ++i)
    Texte(("StaticText" + std::to_string(i + 1)).c_str(), QString::fromUtf8(titres[i]), 13,
          13 + 23 * i, i == 6 ? 120 : 80, 20);
  for (int i = 0; i < 7; ++i)
    Option[static_cast<std::size_t>(i)] =
        Texte(("Option" + std::to_string(i)).c_str(), QString(), 140, 13 + 23 * i, 60, 20);
  QGroupBox* groupe = Groupe("GroupBox1", "Intitulé", 13, 187, 248, 49);
  const char* intitules[] = {"Poutre", "Longrine", "Linteau"};
  // Spread so that "Linteau" has room for its whole word inside the frame.
  const int x[] = {21, 93, 177}, l[] = {64, 75, 68};
  for (int i = 0; i < 3; ++i)
    RadioButtonIntitule[static_cast<std::size_t>(i)] =
        Radio(("RadioButtonIntitule" + std::to_string(i)).c_str(), intitules[i], x[i], 209, l[i],
              20, groupe);
  // Radio switches off Qt's automatic exclusion, so without this group several names could be
  // ticked at once.
  auto* exclusif = new QButtonGroup(this);
  for (QRadioButton* r : RadioButtonIntitule) exclusif->addButton(r);
  CheckBox1 = Case("CheckBox1", "Editer les aciers en travée", 13, 248, 207, 20);
  Event_Open(choix);
}

void DialogRappelOptions::Event_Open(Choix_Sortie choix) {
  const TEntet& e = *Module1::Entet;
  Option[0]->setText(Decimales(e.Caq, 2));
  Option[1]->setText(Decimales(e.CK, 2));
  Option[2]->setText(Decimales(e.Feu, 2));
  auto oui = [](bool b) { return QString::fromUtf8(b ? "Oui" : "Non"); };
  // Curves exclude the other outputs: with courbes set, only "Courbes" reads "Oui", even if
  // poutres and notes are set too.
  Option[3]->setText(oui(!choix.courbes));
  Option[4]->setText(oui(choix.courbes));
  Option[5]->setText(oui(choix.poutres && !choix.courbes));
  Option[6]->setText(oui(choix.notes && !choix.courbes));
  const int n = SubCalcul::Intitule_elements;
  // A value outside 0 to 2 ticks no button, and Confirme then keeps it unless the user picks one.
  if (n >= 0 && n <= 2) RadioButtonIntitule[static_cast<std::size_t>(n)]->setChecked(true);
  CheckBox1->setChecked(SubCalcul::FL_Edit_Aciers);
}

void DialogRappelOptions::Confirme() {
  // The index of the button is the stored value: 0 "Poutre", 1 "Longrine", 2 "Linteau".
  for (int i = 0; i < 3; ++i)
    if (RadioButtonIntitule[static_cast<std::size_t>(i)]->isChecked()) SubCalcul::Intitule_elements = i;
  SubCalcul::FL_Edit_Aciers = CheckBox1->isChecked();
  Module1::FlBoolean = true;
  accept();
}

void DialogRappelOptions::reject() {
  // "Annuler", Escape and the close box alike: the run does not start, whatever an earlier
  // yes/no window answered.
  Module1::FlBoolean = false;
  Fenetre::reject();
}

}  // namespace ui
