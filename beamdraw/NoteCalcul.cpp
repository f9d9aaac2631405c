// The note's driver: its layer on the note sheet, the progress label, then its blocks.

#include "beamdraw/NoteCalcul.h"

#include <cstddef>

#include "base/Error_Crash.h"
#include "base/Garde.h"
#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/CalcDisplay.h"
#include "calc/SubCalcul.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/Placement_Texte.h"
#include "drawing/sheet/WDessin.h"
#include "beamdraw/NoteCalcul_Lignes.h"
#include "beamdraw/Dessin_Poutre.h"

namespace NoteCalcul {

namespace {

Layer& Calque(WDessin& w, std::int64_t n) {
  const auto& c = w.Tab_Layers.at(static_cast<std::size_t>(n));
  if (!c) throw Error_Crash::NilObjectException("Tab_Layers");
  return *c;
}

}  // namespace

void Lignes::Texte(double x, const std::string& texte) const {
  w.Add_String(texte, x, y, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
}

void Lignes::Ligne_Coupee(const std::string& texte, int dy) {
  const auto lignes = Placement::Coupe_Lignes(texte, double(w.Largeur_Dessin) - 40, {12});
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    if (i > 0) y += 15;
    Texte(20, lignes[i]);
  }
  y += dy;
}

}  // namespace NoteCalcul

void Dessine_Note_Calcul(TPoutre& poutre) {
  using namespace NoteCalcul;
  Garde("TPoutre:Dessine_Note_Calcul", [&] {
    WDessin* w = Module1::FDessinNC.get();
    if (!w) throw Error_Crash::NilObjectException("Module1.FDessinNC");
    WDModule1::Activ_FDessin = w;
    // Every note starts at the top of the sheet: each span after the first has a layer of
    // its own, so that the run can print them one at a time.
    const std::string nom = ::Mot_Element(SubCalcul::Intitule_elements) + Module1::rtoa(poutre.Num[0], 0);
    if (w->Dim_Liste > 0) {
      w->New_Layer(nom);
      Calque(*w, w->Actif_Layer).Fl_Actif = false;
      ++w->Actif_Layer;
      Calque(*w, w->Actif_Layer).Fl_Actif = true;
    }
    Calque(*w, w->Actif_Layer).Name = nom;
    SubCalcul::Ht = poutre.Don[2];
    SubCalcul::Display().StaticTextCalcul(9, "Note de calcul", true);

    const Fleche fleche = Calcul_Fleche(Donnees_Fleche_Courantes(poutre));

    Lignes l{*w};
    Bloc_Donnees(l, poutre);
    Bloc_Analyse(l, poutre);
    Bloc_Dimensionnement(l);
    Bloc_Fleche(l, fleche);
    Bloc_Erreurs(l);
  });
}
