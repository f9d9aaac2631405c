#include "ui/WParaLevages.h"

#include <QGroupBox>
#include <QLineEdit>

#include "records/Module1.h"
#include "platform/Seam.h"

namespace ui {

WParaLevages::WParaLevages() : Fenetre("Paramètres de levages...", 417, 249) {
  // No "Annuler": the close box is the way out without writing.
  escapeFerme_ = false;
  BoutonAccord(171, 207, 75, 20);
  QGroupBox* g = Groupe("GroupBox1", "Longueur entre about et premier levage :", 20, 14, 373, 96);
  Texte("StaticText1", QStringLiteral("Avec minimum ="), 31, 75, 100, 20, Qt::AlignLeft, g);
  EditField[1] = Champ("EditField1", 113, 43, 50, 22, g);
  Texte("StaticText2", QStringLiteral("m et maximum ="), 193, 76, 110, 20, Qt::AlignLeft, g);
  Texte("StaticText3", QStringLiteral("Longueur ="), 36, 44, 70, 20, Qt::AlignRight, g);
  EditField[2] = Champ("EditField2", 137, 75, 50, 22, g);
  Texte("StaticText4", QString::fromUtf8("% de la portée de la poutre"), 170, 45, 170, 20,
        Qt::AlignLeft, g);
  EditField[3] = Champ("EditField3", 311, 75, 50, 22, g);
  Texte("StaticText6", QStringLiteral("m"), 368, 78, 23, 20, Qt::AlignLeft, g);
  Texte("StaticText5", QStringLiteral("Longueur maximale entre deux levages ="), 25, 129, 245, 20,
        Qt::AlignRight);
  EditField[4] = Champ("EditField4", 276, 129, 50, 22);
  Texte("StaticText7", QStringLiteral("m"), 333, 130, 23, 20);
  Texte("StaticText8", QStringLiteral("Largeur maximale avec une seule file ="), 35, 160, 235, 20,
        Qt::AlignRight);
  EditField[5] = Champ("EditField5", 276, 160, 50, 22);
  Texte("StaticText9", QStringLiteral("m"), 333, 161, 23, 20);
  Event_Open();
}

void WParaLevages::Event_Open() {
  EditField[2]->setText(General(Module1::PLevage_Lap_mini));
  EditField[3]->setText(General(Module1::PLevage_Lap_maxi));
  EditField[4]->setText(General(Module1::PLevage_Long_maxi));
  EditField[5]->setText(General(Module1::PLevage_Larg_maxi));
  EditField[1]->setText(General(100 * Module1::PLevage_Lap));
  Marque(EditField[1]);
}

void WParaLevages::Confirme() {
  // The lifting calculation counts the hooks of a row by dividing by the greatest distance
  // between two of them: 0 or less is refused here rather than kept.
  const double entre = Nombre(EditField[4]);
  if (!(entre > 0)) {
    platform::beep();
    return;
  }
  Module1::PLevage_Lap = Nombre(EditField[1]) / 100;
  Module1::PLevage_Lap_mini = Nombre(EditField[2]);
  Module1::PLevage_Lap_maxi = Nombre(EditField[3]);
  Module1::PLevage_Long_maxi = entre;
  Module1::PLevage_Larg_maxi = Nombre(EditField[5]);
  accept();
}

}  // namespace ui
