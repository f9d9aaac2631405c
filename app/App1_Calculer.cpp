// "Calculer...": the options reminder, the range, the run window and its loop, then the sheets
// printed or written as drawing files for the CAD program.

#include <memory>
#include <string>
#include <vector>

#include "app/App1.h"
#include "calc/SubCalcul.h"
#include "drawing/model/Layer.h"
#include "drawing/sheet/WDessin.h"
#include "platform/Seam.h"
#include "platform/core/PageSetup.h"
#include "records/Module1.h"
#include "ui/DialogCalcul.h"
#include "ui/DialogCalculPartiel.h"
#include "ui/DialogImpression.h"
#include "ui/DialogPoidsTotaux.h"
#include "ui/DialogRappelOptions.h"

namespace App1 {

namespace {

// Layer 0 alone active and visible, no layer imposing its colour: the CAD user shows the
// other beams' layers himself.
void Calques_Fichier(WDessin& f) {
  for (const auto& l : f.Tab_Layers) {
    if (!l) continue;
    l->Fl_Actif = l->Fl_Visible = l->Fl_Color = false;
  }
  if (!f.Tab_Layers.empty() && f.Tab_Layers[0]) f.Tab_Layers[0]->Fl_Actif = f.Tab_Layers[0]->Fl_Visible = true;
}

// One sheet to the printer or to the CAD program, then emptied. After a run that drew nothing
// (and said why) it is only emptied: no print dialog, no empty drawing file.
void Sortie(const std::shared_ptr<WDessin>& f, const char* nom, bool imprimante, bool rien) {
  if (!f) return;
  if (rien) {
    f->Init_Dessin();
    return;
  }
  if (imprimante) {
    // Every beam, note or row of curves is drawn at the same place on a layer of its own.
    Imprime_Feuille(*f, true);
  } else {
    Calques_Fichier(*f);
    f->Enregistre_Fichier(nom, f->MyPSetup ? f->MyPSetup->settingsString() : std::string(), true);
  }
  f->Init_Dessin();
}

}  // namespace

void _FileCalculer_Action() {
  // A run under the entry pages, or inside another run, would calculate the beams the page
  // holds half-typed: as "Nouveau..." and "Ouvrir...", refused when it still comes through a
  // desktop's global menu bar.
  if (Module1::FlEdition) {
    platform::beep();
    return;
  }
  if (!Module1::FlOuvert && !OuvreFichier()) return;
  SubCalcul::ReacGG = SubCalcul::ReacGQ = SubCalcul::ReacDG = SubCalcul::ReacDQ = 0;
  ui::Choix_Sortie choix;
  choix.poutres = Coche("DessinPoutres");
  choix.notes = Coche("DessinNotesCalcul");
  choix.courbes = Coche("DessinCourbes");
  if ((choix.poutres || choix.courbes) && !Format_Poutres && Module1::FDessinP && Module1::FDessinP->MyPSetup) {
    // The beam sheet's page, asked once a session unless "Format d'impression..." set it.
    if (platform::showPageSetupDialog(*Module1::FDessinP->MyPSetup)) {
      Format_Poutres = true;
      Module1::FDessinP->Init_Dessin();
      if (Module1::FDessinCourbe && Module1::FDessinCourbe->MyPSetup) {
        *Module1::FDessinCourbe->MyPSetup = *Module1::FDessinP->MyPSetup;
        Module1::FDessinCourbe->Init_Dessin();
      }
    }
  }

  ui::Affiche<ui::DialogRappelOptions>(choix);
  if (!Module1::FlBoolean) return;
  ui::Affiche<ui::DialogCalculPartiel>();

  bool rien = false;
  {
    ui::DialogCalcul::Ferme_Menus = Event_EnableMenuItems;
    ui::DialogPoidsTotaux::Ferme_Menus = Event_EnableMenuItems;
    ui::DialogCalcul fenetre(choix);
    if (Module1::PF_DialCalcul.left > 0 || Module1::PF_DialCalcul.top > 0)
      fenetre.move(static_cast<int>(Module1::PF_DialCalcul.left), static_cast<int>(Module1::PF_DialCalcul.top));
    fenetre.show();
    fenetre.Poutre_suivante();
    rien = fenetre.Rien_Dessine();
  }

  const bool imprimante = Coche("DessinImprimante");
  if (choix.courbes) {
    Sortie(Module1::FDessinCourbe, "Temp_Dessin.DRNF", imprimante, rien);
  } else {
    if (choix.poutres) Sortie(Module1::FDessinP, "Temp_Dessin.DRNF", imprimante, rien);
    if (choix.notes) Sortie(Module1::FDessinNC, "Temp_NC.DRNF", imprimante, rien);
  }
}

}  // namespace App1
