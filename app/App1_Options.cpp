// The commands of the "Fixer" menu and the about box. Each opens a fresh dialog, which reads
// the header as it stands; the menu enabling is brought up to date after it by Execute.

#include "app/App1.h"
#include "records/Module1.h"
#include "ui/DialogAbout.h"
#include "ui/DialogAciers.h"
#include "ui/DialogAutres.h"
#include "ui/DialogPeau.h"
#include "ui/DialogValeur.h"
#include "ui/WParaLevages.h"

namespace App1 {

namespace {

// The dialogs edit the header, which exists from start to quit; a command run before the
// start-up (by name, from a test) has nothing to edit.
template <class Dialogue>
void Ouvre() {
  if (Module1::Entet) ui::Affiche<Dialogue>();
}

}  // namespace

void _FixerChoixAciers_Action() { Ouvre<ui::DialogAciers>(); }
void _FixerCoef_Caquot_Action() { Ouvre<ui::DialogCaquot>(); }
void _FixerCoef_K_Action() { Ouvre<ui::DialogK>(); }
void _FixerAppuiprefa_Action() { Ouvre<ui::DialogAppui>(); }
void _FixerArmaPeau_Action() { Ouvre<ui::DialogPeau>(); }
void _FixerAutres_Action() { Ouvre<ui::DialogAutres>(); }
void _FixerParalevages_Action() { Ouvre<ui::WParaLevages>(); }
void _About_Action() { ui::Affiche<ui::DialogAbout>(); }

}  // namespace App1
