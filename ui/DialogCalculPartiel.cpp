/*
 * Asks which beams to draw and turns the answer into a number range in SubCalcul. The constructor
 * builds the radios and their number fields, then Event_Open restores the last choice from
 * SubCalcul. A click on a radio opens that choice's fields and writes ZoneCalcul at once, so
 * Confirme takes the choice from ZoneCalcul and not from the radios. Confirme checks the fields of
 * the choice before it stores Preum, Der and Plage.
 */
#include "ui/DialogCalculPartiel.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <cstdlib>
#include <string>

#include "calc/SubCalcul.h"
#include "platform/Seam.h"
#include "ui/Saisie.h"

namespace ui {

namespace {

// The radio element of a stored choice, and back.
int Element(int zone) { return zone == 4 ? 5 : zone; }
// Element 4 has no radio, because field 4 is the second number of choice 3. The last radio is
// therefore element 5, stored as choice 4.
int Zone(int element) { return element == 5 ? 4 : element; }

// The number fields of the element i's choice.
bool DuChoix(int element, int champ) {
  switch (element) {
    case 1: return champ == 1;
    case 2: return champ == 2;
    case 3: return champ == 3 || champ == 4;
    case 5: return champ == 5;
    default: return false;
  }
}

}  // namespace

DialogCalculPartiel::DialogCalculPartiel() : Fenetre("Poutres à dessiner", 350, 237) {
  // Its title says what it asks; no close box, since "D'accord" is its only way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  escapeFerme_ = false;
  QGroupBox* groupe = Groupe("GroupBox1", "Dessiner", 13, 13, 230, 162);
  auto* exclusif = new QButtonGroup(this);
  auto radio = [&](int i, const char* texte, int y, int l, int h) {
    QRadioButton* r = Radio(("RadioButtonChoix" + std::to_string(i)).c_str(), texte, 20, y, l, h, groupe);
    exclusif->addButton(r);
    // The index is captured by value, since the click comes long after this parameter has gone.
    connect(r, &QRadioButton::clicked, this, [this, i] { RadioButtonChoix_Action(i); });
    RadioButtonChoix[static_cast<std::size_t>(i)] = r;
  };
  auto champ = [&](int i, int x, int y, QWidget* dans) {
    EditFieldNumero[static_cast<std::size_t>(i)] =
        Champ(("EditFieldNumero" + std::to_string(i)).c_str(), x, y, i == 0 ? 80 : 51, 22, dans);
  };
  radio(0, "Toutes les poutres", 36, 145, 20);
  radio(1, "A partir du numéro", 64, 145, 20);
  champ(1, 183, 63, groupe);
  radio(2, "Jusqu'au numéro", 92, 145, 20);
  champ(2, 183, 91, groupe);
  radio(3, "De", 120, 55, 21);
  champ(3, 80, 119, groupe);
  Texte("StaticText2", QString::fromUtf8("jusqu'à"), 136, 120, 45, 20, Qt::AlignLeft, groupe);
  champ(4, 183, 119, groupe);
  radio(5, "Seulement la numéro", 148, 145, 20);
  champ(5, 183, 147, groupe);
  BoutonAccord(261, 78, 71, 20);
  Texte("StaticText1",
        QString::fromUtf8("NOTA : Les numéros des poutres à indiquer sont ceux que vous leur avez "
                          "donnés et non leurs positions dans le fichier."),
        13, 183, 315, 48);
  champ(0, 175, 292, nullptr);
  // Comes last because it uses the radios and fields created above.
  Event_Open();
}

void DialogCalculPartiel::Active(int i) {
  for (int k = 1; k <= 5; ++k) EditFieldNumero[static_cast<std::size_t>(k)]->setEnabled(DuChoix(i, k));
}

void DialogCalculPartiel::Event_Open() {
  using namespace SubCalcul;
  // Field 0 is disabled here for good: Active only handles fields 1 to 5.
  for (QLineEdit* c : EditFieldNumero) c->setEnabled(false);
  const int e = Element(ZoneCalcul >= 0 && ZoneCalcul <= 4 ? ZoneCalcul : 0);
  // setChecked does not emit clicked, so RadioButtonChoix_Action doesn't run and ZoneCalcul is
  // left as it was.
  RadioButtonChoix[static_cast<std::size_t>(e)]->setChecked(true);
  Active(e);
  auto montre = [&](int k, int v) { EditFieldNumero[static_cast<std::size_t>(k)]->setText(QString::number(std::abs(v))); };
  switch (e) {
    case 1: montre(1, Preum); break;
    case 2: montre(2, Der); break;
    case 3:
      montre(4, Der);
      montre(3, Preum);
      break;
    case 5: montre(5, Preum); break;
    default: break;
  }
}

void DialogCalculPartiel::RadioButtonChoix_Action(int i) {
  // Must come before setFocus, as Qt gives no focus to a disabled field. For choice 0 the focus
  // therefore stays where it is.
  Active(i);
  EditFieldNumero[static_cast<std::size_t>(i)]->setFocus();
  SubCalcul::ZoneCalcul = Zone(i);
}

void DialogCalculPartiel::Confirme() {
  using namespace SubCalcul;
  const int e = Element(ZoneCalcul);
  // Every field of the choice must hold a beam number, as the beams' domain admits them: an
  // empty field or a text is not read as 0.
  int n[6] = {};
  for (int k = 1; k <= 5; ++k) {
    if (!DuChoix(e, k)) continue;
    const auto v = Nombre_Admis(
        EditFieldNumero[static_cast<std::size_t>(k)], [](double x) { return std::fabs(x) <= 32767; },
        "Le numéro d'une poutre : un nombre de 0 à 32767");
    // Nothing has been stored yet, so a refusal leaves Preum, Der and Plage as they were.
    if (!v) return;
    // The sign and any fraction are dropped: -12 passes the test above and gives 12.
    n[k] = static_cast<int>(std::fabs(*v));
  }
  // The run reads the range alone; the two numbers are what the dialog shows when it reopens.
  Preum = -1;
  // Bounds for "all"; each case below replaces just the ends it limits. From beam 7 on, Preum
  // becomes 7 and Der stays 32767.
  Der = 32767;
  Plage = {};
  switch (ZoneCalcul) {
    case 1: Plage.Premiere = Preum = n[1]; break;
    case 2: Plage.Derniere = Der = n[2]; break;
    case 3:
      Plage.Premiere = Preum = n[3];
      Plage.Derniere = Der = n[4];
      break;
    case 4: Plage.Premiere = Plage.Derniere = Preum = Der = n[5]; break;
    default: break;
  }
  accept();
}

}  // namespace ui
