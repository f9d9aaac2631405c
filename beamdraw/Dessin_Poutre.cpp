#include "beamdraw/Dessin_Poutre.h"

#include <string>

#include "base/Error_Crash.h"
#include "beamdraw/Controle_Dessin.h"
#include "base/Garde.h"
#include "calc/CalcDisplay.h"
#include "calc/SubCalcul.h"
#include "drawing/model/Layer.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "records/Module1.h"
#include "records/TPoutre.h"

std::string Mot_Element(int n) {
  switch (n) {
    case 0: return "Poutre ";
    case 1: return "Longrine ";
    case 2: return "Linteau ";
    default: return "";
  }
}

void Dessine_Poutre(TPoutre& t) {
  Garde("TPoutre:Dessine_Poutre", [&] {
    if (!Module1::FDessinP) throw Error_Crash::NilObjectException("FDessinP");
    WDessin& w = *Module1::FDessinP;
    WDModule1::Activ_FDessin = &w;
    // The first beam of a run takes the empty sheet's active layer; each later one a new layer,
    // which becomes the only active one.
    const std::string nom = Mot_Element(SubCalcul::Intitule_elements) + Module1::rtoa(t.Num[0], 0);
    if (w.Dim_Liste > 0) {
      w.New_Layer(nom);
      w.Active_Dernier_Calque();
    }
    w.Tab_Layers.at(std::size_t(w.Actif_Layer))->Name = nom;
    // The design may have used the notional height; the drawings show the real one.
    SubCalcul::Ht = t.Don[2];
    w.Echelle = Echelle_Feuille;
    CalcDisplay& affichage = SubCalcul::Display();
    affichage.StaticTextCalcul(9, "Entête", true);
    Controle::Vue(w, "du cartouche et de la nomenclature");
    const Place_Vues vues = Dessine_Entete(t, w);
    affichage.StaticTextCalcul(9, "Elévation", true);
    Controle::Vue(w, "de l'élévation");
    Dessine_Elevation(t, w, true, vues);
    affichage.StaticTextCalcul(9, "Coupe", true);
    Controle::Vue(w, "de la coupe");
    if (t.FlCoupe) Dessine_Coupe(t, w, true, vues.coupe);
    Controle::Vue(w, "du cartouche et de la nomenclature");
    Dessine_Coins(t, w);
  });
}
