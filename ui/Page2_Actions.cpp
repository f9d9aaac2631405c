// The beam entry page's buttons, arrows and boxes: moving between beams, ending the entry,
// inserting and deleting beams, and the per-beam dialogs.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Desktop.h"
#include "platform/Seam.h"
#include "ui/AlertFinFichier.h"
#include "ui/DialogAttentes.h"
#include "ui/DialogOptionsCoupe.h"
#include "ui/DialogPlanelles.h"
#include "ui/DialogTrapeze.h"
#include "ui/Page3.h"
#include "ui/Apercus.h"
#include "ui/Page2.h"

namespace ui {

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

std::shared_ptr<TPoutre> Nouvelle_Poutre() {
  // Zero everywhere, FlCoupe too: not passed through Init.
  return std::make_shared<TPoutre>();
}

}  // namespace

void Page2::Suite_Action() {
  if (!Lit_Donnees(true) || !Verifie(0)) return;
  Efface_Donnees();
  ++Module1::PoutreEditee;
  Affiche_Donnees();
}

void Page2::FinCorrection_Action() {
  if (!Lit_Donnees(true) || !Verifie(2)) return;
  accept();
}

void Page2::FinFichier_Action() {
  // The beam kept last is judged before the question.
  if (!Lit_Donnees(true)) return;
  bool fini = false;
  {
    AlertFinFichier alerte;
    platform::execModal(alerte);
    fini = alerte.Fini;
  }
  if (!fini || !Verifie(1)) return;
  Module1::Poutre.resize(Index(Module1::PoutreEditee + 1));
  Module1::NBPoutre = Module1::PoutreEditee + 1;
  accept();
}

void Page2::LittleArrows1_Up() {
  if (Module1::PoutreEditee < Module1::NBPoutre - 1) {
    // The target is judged first, so that a refusal moves nothing.
    const auto cible = Lit_Nombre(EditField25, 0.0);
    if (!cible) {
      Refuse_Champ(EditField25, "Numéro de poutre attendu");
    } else if (Lit_Donnees(true)) {
      if (Verifie(0)) {
        ++Module1::PoutreEditee;
        const int n = Entier(*cible);
        int i = Module1::PoutreEditee;
        bool trouve = false;
        // The last beam of the run is never compared: reaching it always beeps.
        while (i < Module1::NBPoutre - 1 && !trouve) {
          if (Module1::Poutre.at(Index(i))->Num[0] == n) trouve = true;
          else ++i;
        }
        Module1::PoutreEditee = i;
        if (!trouve) {
          platform::beep();
          Module1::PoutreEditee = Module1::NBPoutre - 1;
        }
        Affiche_Donnees();
      }
    }
  }
  platform::processEvents();
}

void Page2::LittleArrows1_Down() {
  if (Module1::PoutreEditee > 0 && Lit_Donnees(true)) {
    if (Verifie(2)) {
      --Module1::PoutreEditee;
      Affiche_Donnees();
    }
  }
  platform::processEvents();
}

void Page2::Supprimer_Action() {
  // Nothing is read first: what was typed for the deleted beam goes with it.
  for (int i = Module1::PoutreEditee; i <= Module1::NBPoutre - 2; ++i)
    Module1::Poutre[Index(i)] = Module1::Poutre[Index(i + 1)];
  --Module1::NBPoutre;
  Module1::Poutre.resize(Index(std::max(Module1::NBPoutre, 0)));
  Affiche_Donnees();
}

void Page2::Supprimer_Inserer_Action() {
  const int k = Module1::PoutreEditee;
  if (Module1::FlCorrig) {
    if (!Lit_Donnees(true) || !Verifie(3)) return;
    Efface_Donnees();
    ++Module1::NBPoutre;
    Module1::Poutre.insert(Module1::Poutre.begin() + k + 1, Nouvelle_Poutre());
    Module1::Poutre.resize(Index(Module1::NBPoutre));
    Module1::PoutreEditee = k + 1;
    const TPoutre& q = *Module1::Poutre[Index(k)];
    if (q.Num[2] > 0) {
      Montre_Nombre(EditFieldNum(0), q.Num[2], QString::number(q.Num[2]));
      Montre_Nombre(EditFieldNum(1), q.Num[0], QString::number(q.Num[0]));
      Montre_Nombre(EditFieldDon(3), q.Don[4], Decimales(q.Don[4], 3));
      EditField13->setText(QString::fromStdString(q.AppuiD));
    } else {
      Montre_Nombre(EditFieldNum(1), 0, QStringLiteral("0"));
    }
    Donne_Focus(EditFieldCache);
    Donne_Focus(EditFieldNum(0));
    return;
  }
  // Entry mode: the entry ends here, without the beam shown, which the focus leaving the
  // page must not read back.
  Bouton = 3;
  if (k <= Module1::NBPoutre) {
    Module1::Poutre.resize(Index(k));
    Module1::NBPoutre = k;
  }
  if (k >= 1) Module1::Poutre[Index(k - 1)]->Num[2] = 0;
  accept();
}

void Page2::PrefaBox_Action() {
  // A beam shown but not stored yet takes the box's state at the next reading of the page.
  if (Module1::PoutreEditee < Module1::NBPoutre)
    Module1::Poutre.at(Index(Module1::PoutreEditee))->Fl_Prefa = PrefaBox->isChecked();
  Apercus::Repeint();
}

void Page2::RemonteAGauche_Action() { DecalAGauche->setEnabled(RemonteAGauche->isChecked()); }
void Page2::RemonteADroite_Action() { DecalADroite->setEnabled(RemonteADroite->isChecked()); }

void Page2::LMenuEditer_Open() {
  MenuEditer = {"Charges concentrées...", "Charges trapézoïdales...", "Attentes...",
                "Options coupe...", "Planelles..."};
}

void Page2::Apres_Dialogue() {
  Apercus::Repeint();
  // The page becomes the active window again.
  Event_Activate();
}

void Page2::ChPonctuelles_Action() { LMenuEditer_Action(0); }
void Page2::ChTrapezoidales_Action() { LMenuEditer_Action(1); }

void Page2::LMenuEditer_Action(int MenuValue) {
  if (MenuValue >= 0 && MenuValue <= 4) {
    // The dialogs edit the beam in the run and judge their values against its dimensions: the
    // page is stored first, in every mode (as any change of field already stores it), so that
    // what the dialog writes is not lost when the page is next read and a dimension just typed
    // counts. A button or a menu takes no focus, so no change of field has stored it.
    if (!Lit_Donnees()) return;
    switch (MenuValue) {
      case 0: Affiche<Page3>(); break;
      case 1: Affiche<DialogTrapeze>(); break;
      case 2: Affiche<DialogAttentes>(); break;
      case 3: Affiche<DialogOptionsCoupe>(); break;
      case 4: Affiche<DialogPlanelles>(); break;
    }
  }
  Apres_Dialogue();
}

}  // namespace ui
