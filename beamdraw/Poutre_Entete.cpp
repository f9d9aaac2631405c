// The title block and the bar schedules of a drawn span.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/Nomenclature_Barres.h"
#include "beamdraw/Poutre_Coupe.h"
#include "beamdraw/Poutre_Elevation.h"
#include "beamdraw/Poutre_Nomenclature.h"
#include "beamdraw/SubDessin.h"
#include "calc/Erreurs_Calcul.h"
#include "calc/SubCalcul.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "records/Module1.h"
#include "records/TPoutre.h"

namespace {

void Texte(WDessin& w, const std::string& texte, double x, double y, int taille, int option2) {
  w.Add_String(texte, x, y, taille, option2, false, false, false, 7, 0, "Helvetica", false, 0);
}

// The families in the order of their rows, each under its condition.
void Familles(TPoutre& t, WDessin& w) {
  using Nomenclature::Famille;
  const auto appelee = Nomenclature::Familles_Appelees(t);
  for (int f = 0; f < Nomenclature::Nb_Familles; ++f) {
    if (!appelee[static_cast<std::size_t>(f)]) continue;
    switch (static_cast<Famille>(f)) {
      case Famille::AcierInf: Nomenclature_AcierInf(t, w); break;
      case Famille::Uappui_Gauche: Nomenclature_Uappui_Gauche(t, w); break;
      case Famille::Uappui_Droit: Nomenclature_Uappui_Droit(t, w); break;
      case Famille::AMontage: Nomenclature_AMontage(t, w); break;
      case Famille::Chapeaux: Nomenclature_Chapeaux(t, w); break;
      case Famille::Aciers_015M0_Gauche: Nomenclature_Aciers_015M0(t, w, 1); break;
      case Famille::Aciers_015M0_Droit: Nomenclature_Aciers_015M0(t, w, 2); break;
      case Famille::AcierTrans: Nomenclature_AcierTrans(t, w); break;
      case Famille::Barres_Bielles: Nomenclature_Barres_Bielles(t, w); break;
      case Famille::Barres_bateau: Nomenclature_Barres_bateau(t, w); break;
      case Famille::A_Attentes: Nomenclature_A_Attentes(t, w); break;
      case Famille::Aciers_Levage:
        t.Calcul_Aciers_Levage();
        Nomenclature_Aciers_Levage(t, w);
        break;
      case Famille::AdePeau: Nomenclature_AdePeau(t, w); break;
    }
  }
}

// A site, number or title long enough to fill the header's third of the page leaves a span with
// a long schedule no room for its elevation above the foot's band (the beam's name, the
// program's): the header gives back rows, down to two, its texts ending with "…" sooner, and
// the schedule drawn under it moves up with it. The header's objects are those after `avant`
// up to `apres`.
void Rend_Rangs(const TPoutre& t, WDessin& w, const TEntet& e, std::int64_t avant, std::int64_t apres) {
  const double pied = double(w.Hauteur_Dessin) - 76;
  const double manque = SubDessin::Bas_Entete + Place_Elevation(t, SubDessin::Ece * WDModule1::rex) - pied;
  if (!(manque > 0)) return;
  const SubDessin::Mesure_Entete m = SubDessin::Mesure_Nomenclature_Entete(w, e.Nomchan, e.Numchan, e.Intchan);
  SubDessin::Mesure_Entete r = m;
  std::size_t rangs = m.rangs;
  while (rangs > 2 && m.hauteur - r.hauteur < manque)
    r = SubDessin::Mesure_Nomenclature_Entete(w, e.Nomchan, e.Numchan, e.Intchan, --rangs);
  const double dy = r.hauteur - m.hauteur;
  if (!(dy < 0)) return;
  for (std::int64_t k = apres; k > avant; --k) w.Delete_Objet(k);
  for (std::int64_t k = avant + 1; k <= w.Dim_Liste; ++k)
    if (const auto& o = w.Liste_Objet[std::size_t(k)]) o->Deplace(0, dy, nullptr, 0, 0, 1, false);
  const double xo = SubDessin::xo, yo = SubDessin::yo;
  SubDessin::Nomenclature_Entete(w, e.Nomchan, e.Numchan, e.Intchan, rangs);
  SubDessin::xo = xo;
  SubDessin::yo = yo + dy;
  SubDessin::Bas_Entete += dy;
}

}  // namespace

void Dessine_Entete(TPoutre& t, WDessin& w) {
  using namespace SubCalcul;
  const TEntet& e = Nomenclature::Entete();
  const std::int64_t avant = w.Dim_Liste;
  SubDessin::Nomenclature_Entete(w, e.Nomchan, e.Numchan, e.Intchan);
  const std::int64_t apres = w.Dim_Liste;
  SubDessin::nbb = 1;
  Pda = 0;
  Apg_reduit = Apg - e.Enr_lateral;
  Apd_reduit = Apd - e.Enr_lateral;
  Familles(t, w);

  // Top bars over the left support run on over the previous span, left of the beam, and a bar
  // anchored past its support or a starter group past the span's end beyond it: when the
  // elevation centred on the sheet leaves them no room, the scale takes them in.
  const double largeur = double(w.Largeur_Dessin);
  SubDessin::Ece = Echelle_Elevation_Poutre(t, largeur, WDModule1::rex);
  // The section's scale counts what stands above it, which would otherwise run down the sheet
  // into the elevation, and what it needs right of its web to stay on the sheet.
  SubDessin::Ecc = Echelle_Coupe_Poutre(t, largeur, WDModule1::rex);

  const Nomenclature::Quantites q = Nomenclature::Quantites_Beton(t);
  Volume_beton_poutre += q.V * t.Nb_identique;
  Volume_beton_retombe += q.Vr * t.Nb_identique;
  Coffrage += q.F;  // one mould, whatever the number of identical beams

  SubDessin::Nomenclature_PoidsVolume(w, Pda, q.V, q.P, q.F, SubDessin::Ece, SubDessin::Ecc);
  SubDessin::xo -= 240;
  SubDessin::yo += 1;
  if (!Chaine_table.empty()) {
    SubDessin::yo += 12;
    Texte(w, Chaine_table, SubDessin::xo, SubDessin::yo, 10, 0);
  }
  for (const std::string& erreur : Textes_Erreurs()) {
    SubDessin::yo += 11;
    Texte(w, erreur, SubDessin::xo, SubDessin::yo, 9, 0);
  }

  SubDessin::Bas_Entete = SubDessin::yo + 15;
  Rend_Rangs(t, w, e, avant, apres);
  const double O = std::fabs(double(w.MyPSetup->pageLeft())) + 6;
  const double W = double(w.Largeur_Dessin), H = double(w.Hauteur_Dessin);
  Texte(w, "Corvane", O, H - 36, 9, 0);
  Texte(w, Nomenclature::Intitule(Intitule_elements) + Module1::rtoa(t.Num[0], 0), W - O, H - 62, 14, 2);
  Texte(w, "Nombre : " + Module1::rtoa(t.Nb_identique, 0), W - O, H - 45, 12, 2);
  Texte(w, "Béton : " + Module1::rtoa(e.Fc28, 0) + "MPa", W - O, H - 30, 12, 2);
}
