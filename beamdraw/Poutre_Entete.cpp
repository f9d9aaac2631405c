// Stand-in for the title block and schedules: until they are drawn, the views still need the
// scales and the mark counter that the title block sets for them.
#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/SubDessin.h"
#include "calc/SubCalcul.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "records/TPoutre.h"

void Dessine_Entete(TPoutre& /*t*/, WDessin& w) {
  SubDessin::Ece = SubDessin::Echelle_Elevation(SubCalcul::Porte + SubCalcul::Apd + SubCalcul::Apg,
                                                double(w.Largeur_Dessin), WDModule1::rex);
  SubDessin::Ecc = SubDessin::Echelle_Coupe(SubCalcul::Ht, WDModule1::rex);
  SubDessin::nbb = 1;
}
