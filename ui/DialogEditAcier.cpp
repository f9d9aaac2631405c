#include "ui/DialogEditAcier.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/SubCalcul.h"
#include "platform/Seam.h"
#include "records/Module1.h"
#include "ui/Images.h"
#include "ui/Saisie.h"

namespace ui {

namespace {

const int Hauts[5] = {121, 98, 75, 52, 13};  // layers 1 to 4, then the top bars

bool Diametre_Standard(double d) {
  return std::any_of(Module1::Diametres.begin(), Module1::Diametres.end(), [d](int f) { return f == d; });
}

}  // namespace

DialogEditAcier::DialogEditAcier() : Fenetre("Ferraillage en travée", 364, 228) {
  BoutonAccord(88, 196, 70, 20);
  BoutonAnnuler(227, 196, 70, 20);
  auto* canvas = new Canevas_Image(this, "DessinCoupeAciers");
  canvas->setObjectName(QStringLiteral("Canvas1"));
  canvas->setGeometry(4, 26, 154, 109);
  canvas->setFocusPolicy(Qt::NoFocus);
  canvas->setAttribute(Qt::WA_TranslucentBackground);
  const char* lits[] = {"S", "4", "3", "2", "1"};
  const int y_lits[] = {13, 52, 75, 98, 121};
  for (int i = 0; i < 5; ++i)
    Texte(("StaticText" + std::to_string(i + 1)).c_str(), QString::fromUtf8(lits[i]), 161, y_lits[i], 13, 20);
  for (int i = 0; i < 5; ++i) {
    const auto k = static_cast<std::size_t>(i);
    EditFieldNb[k] = Champ_Nombre(("EditFieldNb" + std::to_string(i)).c_str(), 176, Hauts[i], 40, 22);
    EditFieldDiam[k] = Champ_Nombre(("EditFieldDiam" + std::to_string(i)).c_str(), 221, Hauts[i], 40, 22);
  }
  CheckBox1 = Case("CheckBox1", "résistant", 268, 14, 80, 20);
  Texte("StaticText6", QStringLiteral("Lit"), 155, 148, 19, 20);
  Texte("StaticText7", QStringLiteral("Nb"), 183, 148, 19, 20);
  Texte("StaticText8", QStringLiteral("Diam"), 227, 148, 34, 20);
  StaticText11 = Texte("StaticText11", QString(), 15, 148, 60, 20);
  StaticText12 = Texte("StaticText12", QString(), 84, 148, 60, 20);
  Event_Open();
}

void DialogEditAcier::Event_Open() {
  using namespace SubCalcul;
  for (int i = 3; i >= 0; --i) {
    EditFieldNb[static_cast<std::size_t>(i)]->setText(Decimales(AI(i, 0), 0));
    EditFieldDiam[static_cast<std::size_t>(i)]->setText(Decimales(AI(i, 1), 0));
  }
  EditFieldNb[4]->setText(Decimales(S1, 0));
  EditFieldDiam[4]->setText(Decimales(S2, 0));
  Marque(EditFieldNb[0]);
  CheckBox1->setChecked(IndC);
  StaticText11->setText(Decimales(SAI, 2));
  StaticText12->setText(Decimales(SAC, 2));
}

void DialogEditAcier::Confirme() {
  using namespace SubCalcul;
  auto refuse = [](const char* message) {
    platform::beep();
    platform::showMessage(message);
  };
  // Bottom layers: a row with one of its two numbers 0 is emptied, as the user sees.
  double n[5], d[5];
  for (int k = 0; k < 5; ++k) {
    // An empty field is no bar; a text that is not a number is refused beside its field.
    const auto nb = Lit_Nombre(EditFieldNb[static_cast<std::size_t>(k)], 0.0);
    if (!nb) return Refuse(EditFieldNb[static_cast<std::size_t>(k)], "Un nombre de barres");
    const auto diam = Lit_Nombre(EditFieldDiam[static_cast<std::size_t>(k)], 0.0);
    if (!diam) return Refuse(EditFieldDiam[static_cast<std::size_t>(k)], "Un diamètre en mm");
    n[k] = *nb;
    d[k] = *diam;
    // The top bars are stored rounded: they are checked as they will be stored.
    if (k == 4) {
      n[k] = std::round(n[k]);
      d[k] = std::round(d[k]);
    }
    if (k < 4 && n[k] * d[k] == 0 && n[k] + d[k] != 0) {
      EditFieldNb[static_cast<std::size_t>(k)]->setText(QStringLiteral("0"));
      EditFieldDiam[static_cast<std::size_t>(k)]->setText(QStringLiteral("0"));
      n[k] = d[k] = 0;
    }
  }
  // What is stored is whole bars of a standard diameter: a row that could not be built is
  // refused, rather than stored and then rounded below the required section.
  for (int k = 0; k < 5; ++k) {
    if (n[k] == 0 && d[k] == 0) continue;
    // No top bar at all, whatever diameter stands beside the 0: the check of the sections
    // below accepts it when no compression steel is required.
    if (k == 4 && n[k] == 0) continue;
    if (!(n[k] >= 1) || n[k] != std::floor(n[k]) || n[k] > 1000) {
      refuse("Le nombre de barres d'un lit doit être un nombre entier positif !");
      return;
    }
    if (!Diametre_Standard(d[k])) {
      refuse("Le diamètre d'un lit n'est pas un diamètre d'acier standard !");
      return;
    }
  }
  double T = 0;
  for (int k = 0; k < 4; ++k) T += Section_Barres(n[k], d[k]);
  if (SAI > T || SAC > Section_Barres(n[4], d[4])) {
    refuse("Une des sections à mettre en oeuvre n'est pas respectée !");
    return;
  }
  // The filled layers from the lowest up, with no empty row between: the design reads rows 0
  // to Nli - 1.
  int j = 0;
  for (int k = 0; k < 4; ++k) {
    if (n[k] > 0) {
      E_AI(j, 0) = AI(j, 0) = n[k];
      E_AI(j, 1) = AI(j, 1) = d[k];
      ++j;
    }
  }
  Nli = j;
  for (; j < 4; ++j) {
    E_AI(j, 0) = AI(j, 0) = 0;
    E_AI(j, 1) = AI(j, 1) = 0;
  }
  E_S1 = S1 = static_cast<int>(n[4]);
  E_S2 = S2 = static_cast<int>(d[4]);
  E_IndC = IndC = CheckBox1->isChecked();
  accept();
}

}  // namespace ui
