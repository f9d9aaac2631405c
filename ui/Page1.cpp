#include "ui/Page1.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "records/Domaine_Poutre.h"
#include "records/Module1.h"
#include "platform/Seam.h"
#include "ui/DialoguesPoutre.h"

namespace ui {

namespace {

// The first beam of the project whose section a cover leaves no room in, said as the refusal
// beside the cover's field; empty when every beam has room.
QString Enrobage_Trop_Grand(bool vertical, double enrobage) {
  const int n = std::min<int>(Module1::NBPoutre, static_cast<int>(Module1::Poutre.size()));
  for (int i = 0; i < n; ++i) {
    const auto& p = Module1::Poutre[static_cast<std::size_t>(i)];
    if (!p) continue;
    const double cote = vertical ? Domaine::Hauteur_De_Calcul(p->Don[2], p->Don[8]) : p->Don[1];
    if (Domaine::Enrobage_Admis(enrobage, cote)) continue;
    return QString::fromUtf8(vertical ? "Enrobage vertical inférieur à la moitié de la hauteur de la poutre "
                                      : "Enrobage latéral inférieur à la moitié de la largeur b0 de la poutre ") +
           QString::number(p->Num[0]) + QStringLiteral(", ") + Decimales(cote / 2, 3) + QStringLiteral(" m");
  }
  return {};
}

}  // namespace

Page1::Page1() : Fenetre("Corvane Version 4.40", 465, 300) {
  // Left only through its buttons: no close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(465, 300);
  // Its labels where they are designed to stand; the keyboard follows the reading order, set
  // below once every control is made.
  miseEnPageAuto_ = false;

  PushButton1 = Bouton("PushButton1", "Suite", 339, 60, 104, 20);
  PushButton1->setDefault(true);
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
  PushButton2 = Bouton("PushButton2", "Fin correction", 339, 92, 104, 20);
  connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });

  const char* libelles[] = {"Nom du chantier", "Numéro du chantier", "Intitulé",
                            "Fc28 (MPa)", "FE longitudinal (MPa)", "FE transversal (MPa)",
                            "Fissuration", "Enrobage vertical (m)", "Enrobage latéral (m)"};
  const int hauts[] = {14, 40, 66, 92, 118, 144, 172, 201, 227};
  for (int i = 0; i < 9; ++i)
    Texte(("StaticText" + std::to_string(i + 1)).c_str(), QString::fromUtf8(libelles[i]), 18,
          hauts[i], 145, 20);
  Texte("StaticText10", QStringLiteral("Tenez compte des conditions de feu"), 18, 251, 250, 20);
  Texte("StaticText11", QString::fromUtf8("dans les valeurs d'enrobage."), 18, 269, 250, 20);

  const int champs[] = {0, 13, 39, 65, 91, 117, 143, 200, 226};
  // The strengths and covers are numbers: what is typed there takes the user's decimal
  // separator, like those shown.
  for (int i = 1; i <= 8; ++i) {
    const std::string nom = "EditField" + std::to_string(i);
    EditField[i] = i >= 4 ? Champ_Nombre(nom.c_str(), 162, champs[i], 141, 22)
                          : Champ(nom.c_str(), 162, champs[i], 141, 22);
  }

  QGroupBox* g2 = Groupe("GroupBox2", "", 162, 167, 141, 31);
  const char* fis[] = {"PP", "P", "TP"};
  const char* aides[] = {"peu préjudiciable", "préjudiciable", "très préjudiciable"};
  const int xs[] = {167, 215, 260};
  for (int i = 0; i < 3; ++i) {
    RadioButtonFis[i] = Radio(("RadioButtonFis(" + std::to_string(i) + ")").c_str(), fis[i],
                              xs[i], 173, 42, 18, g2);
    RadioButtonFis[i]->setToolTip(QString::fromUtf8(aides[i]));
  }
  QGroupBox* g1 = Groupe("GroupBox1", "Charges en", 339, 142, 109, 100);
  RadioButton4 = Radio("RadioButton4", "MNewton", 351, 165, 80, 20, g1);
  RadioButton5 = Radio("RadioButton5", "kNewton", 351, 189, 80, 20, g1);
  RadioButton6 = Radio("RadioButton6", "Tonnes", 351, 213, 80, 20, g1);
  // Each group one exclusive choice and one Tab stop, which lands on its checked button.
  auto* fissuration = new QButtonGroup(this);
  for (QRadioButton* r : RadioButtonFis) fissuration->addButton(r);
  auto* charges = new QButtonGroup(this);
  for (QRadioButton* r : {RadioButton4, RadioButton5, RadioButton6}) charges->addButton(r);
  // Tab as the eye reads: down the left column, the cracking case between the steels and the
  // covers, then the column on the right.
  QWidget* ordre[] = {EditField[1], EditField[2], EditField[3], EditField[4],
                      EditField[5], EditField[6], RadioButtonFis[0], RadioButtonFis[1],
                      RadioButtonFis[2], EditField[7], EditField[8], PushButton1,
                      PushButton2, RadioButton4, RadioButton5, RadioButton6};
  for (std::size_t i = 1; i < std::size(ordre); ++i) setTabOrder(ordre[i - 1], ordre[i]);
  Elargit_Les_Choix();
  Event_Open();
}

void Page1::Event_Open() {
  const TEntet& e = *Module1::Entet;
  PushButton2->setVisible(Module1::FlCorrig);
  escapeFerme_ = Module1::FlCorrig;  // Escape is "Fin correction", where it is offered
  EditField[1]->setText(QString::fromStdString(e.Nomchan));
  Marque(EditField[1]);
  EditField[2]->setText(QString::fromStdString(e.Numchan));
  EditField[3]->setText(QString::fromStdString(e.Intchan));
  Montre_Nombre(EditField[4], e.Fc28, QString::number(e.Fc28));
  Montre_Nombre(EditField[5], e.Fel, QString::number(e.Fel));
  Montre_Nombre(EditField[6], e.Fet, QString::number(e.Fet));
  Montre_Nombre(EditField[7], e.Enr_vertical, Decimales(e.Enr_vertical, 3));
  Montre_Nombre(EditField[8], e.Enr_lateral, Decimales(e.Enr_lateral, 3));
  if (e.Fis >= 0 && e.Fis <= 2) RadioButtonFis[static_cast<std::size_t>(e.Fis)]->setChecked(true);
  if (e.Mn == 1) RadioButton4->setChecked(true);
  if (e.Mn == 1000) RadioButton5->setChecked(true);
  if (e.Mn == 100) RadioButton6->setChecked(true);
}

bool Page1::Lit_Donnees() {
  // Everything is read and judged before anything is stored: a refusal loses nothing.
  double v[9]{};
  for (int i = 4; i <= 8; ++i) {
    const auto l = Lit_Nombre(EditField[i], 0.0);
    if (!l) {
      Refuse(EditField[i], i <= 6 ? QString::fromUtf8("Nombre entier de MPa attendu (par exemple 25)")
                                  : Chiffres("Nombre attendu, en mètres (par exemple 0.03)"));
      return false;
    }
    v[i] = *l;
  }
  const int fc28 = std::min(Entier(v[4]), 60);
  const int materiau[] = {fc28, Entier(v[5]), Entier(v[6])};
  const char* messages[] = {
      "La résistance du béton Fc28 doit être supérieure à 0 MPa.",
      "La limite élastique FE des aciers longitudinaux doit être supérieure à 0 MPa.",
      "La limite élastique FE des aciers transversaux doit être supérieure à 0 MPa."};
  for (int i = 0; i < 3; ++i)
    if (materiau[i] <= 0) {
      platform::beep();
      platform::showMessage(messages[i]);
      Marque(EditField[static_cast<std::size_t>(4 + i)]);
      return false;
    }
  // Beyond the domain of the beams, a strength or cover is refused beside its field, typed or
  // held by the project.
  for (int i = 4; i <= 8; ++i) {
    const Domaine::Champ c = i == 4 ? Domaine::Champ::Fc28 : i <= 6 ? Domaine::Champ::Fe : Domaine::Champ::Enrobage;
    const double lu = i == 4 ? fc28 : i <= 6 ? materiau[i - 4] : v[i];
    if (!Domaine::Admis(c, lu)) {
      Refuse(EditField[i], QString::fromStdString(Domaine::Refus(c)));
      return false;
    }
  }
  // A cover typed is checked against the sections of the beams typed so far: two covers
  // leave room for the bars only when each is less than half the section.
  for (int i = 7; i <= 8; ++i)
    if (Tape(EditField[i]))
      if (const QString refus = Enrobage_Trop_Grand(i == 7, v[i]); !refus.isEmpty()) {
        Refuse(EditField[i], refus);
        return false;
      }
  if (QLabel* l = Ligne_Refus(this)) l->hide();
  TEntet& e = *Module1::Entet;
  e.Nomchan = EditField[1]->text().toStdString();
  e.Numchan = EditField[2]->text().toStdString();
  e.Intchan = EditField[3]->text().toStdString();
  e.Fc28 = materiau[0];
  e.Fel = materiau[1];
  e.Fet = materiau[2];
  e.Enr_vertical = v[7];
  e.Enr_lateral = v[8];
  for (int i = 0; i < 3; ++i)
    if (RadioButtonFis[static_cast<std::size_t>(i)]->isChecked()) {
      e.Fis = i;
      break;
    }
  if (RadioButton4->isChecked()) e.Mn = 1;
  else if (RadioButton5->isChecked()) e.Mn = 1000;
  else if (RadioButton6->isChecked()) e.Mn = 100;
  return true;
}

void Page1::Termine(bool suite) {
  if (!Lit_Donnees()) return;
  Module1::FlBoolean = suite;
  accept();
}

void Page1::PushButton1_Action() { Termine(true); }
void Page1::PushButton2_Action() { Termine(false); }

// Escape: "Fin correction" where the button is offered, else nothing.
void Page1::reject() {
  if (Module1::FlCorrig && PushButton2->isVisible()) PushButton2_Action();
}

void Page1::closeEvent(QCloseEvent* e) {
  // No close box; a window manager that offers one anyway closes nothing.
  if (isVisible()) e->ignore();
}

}  // namespace ui
