// The title block and the bar schedules of a drawn span.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/Nomenclature_Barres.h"
#include "beamdraw/Poutre_Coupe.h"
#include "beamdraw/Poutre_Elevation.h"
#include "beamdraw/Poutre_Nomenclature.h"
#include "beamdraw/SubDessin.h"
#include "calc/Erreurs_Calcul.h"
#include "calc/SubCalcul.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/model/Objet_String.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/Placement_Texte.h"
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

// The least room the section keeps when it is drawn smaller for the elevation under it, points:
// enough for its outline to read beside its dimensions.
constexpr double Hauteur_Coupe_Min = 60;

// The schedule's footer under its last written row, laid out from the cursor there: the blank
// cells and the two lines Nomenclature_PoidsVolume draws, then the flange's line and the design
// errors, and how low it all reaches under the cursor's last line (Place_Vues::Sous_Tableau),
// which the elevation stays under. The drawing and the forecast of the elevation's room both read it.
struct Pied_Tableau {
  SubDessin::Pied_Nomenclature nomenclature;
  double table = 0;              // the flange's line, when there is one
  std::vector<double> erreurs;   // each error's baseline
  std::vector<double> x_erreurs;  // and how far right of the schedule's left edge it starts
  double fin = 0;                // the cursor's line at its end: the last text's, or a point under the scales'
  double bas = 0;
};

// The design errors under the schedule, size 9, one a line 11 apart.
constexpr double Taille_Erreur = 9, Pas_Erreurs = 11;
// Where the elevation lacks room under them, they are set in columns across the schedule's
// width, read down then across: a column two ems of the view's texts clear of the one before, so
// that no line reads on into the next column's.
constexpr double Ecart_Colonnes_Erreurs = 24;
// Each column's left edge from the schedule's left edge, errors `textes` set in `colonnes`
// columns of `lignes` lines; none where they do not fit the schedule's width `largeur`.
std::vector<double> Colonnes_Erreurs(const std::vector<std::string>& textes, std::size_t colonnes, std::size_t lignes,
                                     double largeur) {
  std::vector<double> x{0};
  for (std::size_t c = 0; c < colonnes; ++c) {
    double l = 0;
    for (std::size_t k = c * lignes; k < std::min(textes.size(), (c + 1) * lignes); ++k)
      l = std::max(l, Placement::Boite_Texte(textes[k], 0, 0, {Taille_Erreur}).Largeur());
    if (x.back() + l > largeur) return {};
    x.push_back(x.back() + l + Ecart_Colonnes_Erreurs);
  }
  x.pop_back();
  return x;
}

// With a finite `x_colonne`, the weights and scales stand in a column beside the schedule, the
// first on `y_colonne` (Pied_Colonne), and the flange's line and the errors go on under the rows,
// in `colonnes_erreurs` columns where they fit the schedule's width (else one).
Pied_Tableau Dispose_Pied(int vides, double x_colonne = NAN, double y_colonne = 0, std::size_t colonnes_erreurs = 1) {
  Pied_Tableau p;
  p.nomenclature = SubDessin::Dispose_PoidsVolume(vides, x_colonne, y_colonne);
  const bool colonne = std::isfinite(x_colonne);
  // Beside the schedule, the next line's baseline stands as far under the rows as the weights'
  // does in the footer under them.
  double y = colonne ? p.nomenclature.bas_lignes + 2 : p.nomenclature.echelles;
  y += 1;
  if (!SubCalcul::Chaine_table.empty()) p.table = y += 12;
  const std::vector<std::string> erreurs = SubCalcul::Textes_Erreurs();
  const std::size_t n = erreurs.size();
  std::size_t lignes = n;
  std::vector<double> x;
  if (colonnes_erreurs > 1 && n > 1) {
    lignes = (n + colonnes_erreurs - 1) / colonnes_erreurs;
    x = Colonnes_Erreurs(erreurs, (n + lignes - 1) / lignes, lignes, 2 * SubDessin::dx);
  }
  if (x.empty()) lignes = n, x = {0};
  std::vector<double> rangs;
  for (std::size_t r = 0; r < lignes; ++r) rangs.push_back(y += Pas_Erreurs);
  for (std::size_t k = 0; k < n; ++k) {
    p.erreurs.push_back(rangs.at(k % lignes));
    p.x_erreurs.push_back(x.at(k / lignes));
  }
  p.fin = y;
  p.bas = y + Place_Vues::Sous_Tableau;
  if (colonne) p.bas = std::max(p.bas, p.nomenclature.echelles + SubDessin::Pas_Colonne_Pied + Place_Vues::Sous_Tableau);
  return p;
}

// Where the footer's column beside the schedule stands on a sheet whose section stands beside
// it: from the schedule's right edge, a text's height of ink under the section, its four lines
// within the sheet's width. None (NaN) where they do not fit there.
struct Colonne_Pied {
  double x = NAN, y = 0;
};
// What the column keeps clear of the schedule, of the section over it and of the sheet's edge.
constexpr double Ecart_Colonne_Pied = 12;
Colonne_Pied Pied_Colonne(const TPoutre& t, const WDessin& w, const Place_Vues& vues, double acier, double volume,
                          double retombee, double coffrage) {
  Colonne_Pied c;
  if (vues.coupe.sous) return c;
  const double x = std::fabs(double(w.MyPSetup->pageLeft())) + SubDessin::Retrait_Feuille + 2 * SubDessin::dx + Ecart_Colonne_Pied;
  const double haut = t.FlCoupe ? Etendue_Coupe_Poutre(t, vues.coupe, vues.ecc).bas : vues.bas_entete;
  // Its first baseline a text's size under that: the ink of a size-10 text stands within it.
  const double y = haut + Ecart_Colonne_Pied + 10;
  const double ratio = volume > 0 && std::isfinite(acier / volume) ? acier / volume : 0;
  const std::string textes[] = {
      "Poids des aciers " + Module1::rtoa(acier, 2) + " kg (= " + Module1::rtoa(ratio, 2) + " kg/m3)",
      "Retombée = " + Module1::rtoa(retombee, 2) + " t ( " + Module1::rtoa(coffrage, 2) + " m2)",
      "Ech. longueur élévation:  " + Module1::rtoa(SubDessin::Ece, 1) + " cm/m",
      "Ech. coupe: " + Module1::rtoa(vues.ecc, 1) + " cm/m"};
  for (const std::string& s : textes)
    if (Placement::Boite_Texte(s, x, y, {}).x2 > double(w.Largeur_Dessin) - Ecart_Colonne_Pied) return c;
  return {x, y};
}

// A site, number or title long enough to fill the header's third of the page leaves a span with
// a long schedule no room for its elevation above the foot's band (the beam's name, the
// program's): the header gives back rows, down to two, its texts ending with "…" sooner, and
// the schedule drawn under it, and its foot `vues.bas_entete`, move up with it. The header's
// objects are those after `avant` up to `apres`.
// The rows are weighed by the elevation's room under the schedule: beside a landscape sheet's
// section, under the schedule alone (the section may hold the elevation down whatever the rows
// are, and they still take from the elevation's texts the room at the top of its own); under a
// portrait sheet's section, which moves with the schedule, under both (`vues.coupe.sous`).
void Rend_Rangs(const TPoutre& t, WDessin& w, const TEntet& e, std::int64_t avant, std::int64_t apres,
                Place_Vues& vues) {
  double manque = Dispose_Elevation(t, w, vues, vues.coupe.sous).manque;
  if (!(manque > 0)) return;
  const SubDessin::Mesure_Entete m = SubDessin::Mesure_Nomenclature_Entete(w, e.Nomchan, e.Numchan, e.Intchan);
  // The most rows that leave the elevation its room, else those that leave it the least short.
  // Fewer than the site and its number need whole only where the elevation would otherwise run
  // off the sheet: short of its room above the foot's band, it is drawn into it.
  std::size_t rangs = m.rangs;
  double dy = 0;
  bool raccourcis = !m.entiers;
  for (std::size_t n = m.rangs; manque > 0 && n-- > 2;) {
    const SubDessin::Mesure_Entete r = SubDessin::Mesure_Nomenclature_Entete(w, e.Nomchan, e.Numchan, e.Intchan, n);
    if (!r.entiers && !raccourcis) {
      // Cut short only where the elevation on the rows kept so far would run off the sheet.
      const bool deborde = Dispose_Elevation(t, w, vues.Au_Pied(vues.bas_entete + dy), vues.coupe.sous).depasse > 0;
      if (!deborde) break;
      raccourcis = true;
    }
    const double h = r.hauteur;
    const double reste = Dispose_Elevation(t, w, vues.Au_Pied(vues.bas_entete + h - m.hauteur), vues.coupe.sous).manque;
    if (reste < manque) rangs = n, dy = h - m.hauteur, manque = reste;
  }
  if (!(dy < 0)) return;
  for (std::int64_t k = apres; k > avant; --k) w.Delete_Objet(k);
  for (std::int64_t k = avant + 1; k <= w.Dim_Liste; ++k)
    if (const auto& o = w.Liste_Objet[std::size_t(k)]) o->Deplace(0, dy, nullptr, 0, 0, 1, false);
  const double xo = SubDessin::xo, yo = SubDessin::yo;
  SubDessin::Nomenclature_Entete(w, e.Nomchan, e.Numchan, e.Intchan, rangs);
  SubDessin::xo = xo;
  SubDessin::yo = yo + dy;
  vues = vues.Au_Pied(vues.bas_entete + dy);
}

// The views with the section drawn smaller, scale by scale, while that wins the elevation under
// it room (`depasse` says how far it runs past its room under views v).
Place_Vues Coupe_Reduite(const TPoutre& t, Place_Vues vues, const Cadre_Coupe& cadre, double largeur,
                         const std::function<double(const Place_Vues&)>& depasse) {
  for (double d = depasse(vues); d > 0;) {
    Place_Vues v = vues;
    Place_Coupe c{vues.ecc, v.coupe.x};
    while (v.coupe.hauteur > Hauteur_Coupe_Min && !(c.ecc < vues.ecc)) {
      v.coupe.hauteur = std::max(Hauteur_Coupe_Min, v.coupe.hauteur - 10);
      v.coupe.x = cadre.x;
      c = Place_Coupe_Poutre(t, largeur, WDModule1::rex, v.coupe);
    }
    if (!(c.ecc < vues.ecc)) break;
    v.coupe.x = c.x;
    v.ecc = c.ecc;
    const double reste = depasse(v);
    if (!(reste < d)) break;
    vues = v;
    d = reste;
  }
  return vues;
}

// How many columns the design errors take: one where the elevation under them stays on the
// page (`depasse` says how far it runs past it with c columns), else the fewest that keep it
// there, else those that leave it least short, where they win it room at all.
std::size_t Colonnes_Pour_Elevation(std::size_t erreurs, const std::function<double(std::size_t)>& depasse) {
  double d = depasse(1);
  std::size_t r = 1;
  for (std::size_t c = 2; d > 0 && c <= erreurs; ++c)
    if (const double e = depasse(c); e < d) d = e, r = c;
  return r;
}

}  // namespace

Place_Vues Dessine_Entete(TPoutre& t, WDessin& w) {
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
  Place_Vues vues;
  const Cadre_Coupe cadre = Cadre_Coupe_Feuille(largeur, std::fabs(double(w.MyPSetup->pageLeft())));
  vues.coupe = cadre;
  SubDessin::Ece = Echelle_Elevation_Poutre(t, largeur, WDModule1::rex);
  // The section's scale counts what stands above it, which would otherwise run down the sheet
  // into the elevation, and what it needs right of its web to stay on the sheet; the section
  // moves right for its height and level values where they need it.
  const Place_Coupe coupe = Place_Coupe_Poutre(t, largeur, WDModule1::rex, vues.coupe);
  vues.ecc = coupe.ecc;
  vues.coupe.x = coupe.x;
  // Where the elevation stands across the sheet at its scale, and the room its long support
  // names leave its foot: the same for every forecast below and for its drawing.
  vues.elevation = Assoit_Elevation(t, w);

  const Nomenclature::Quantites q = Nomenclature::Quantites_Beton(t);
  Volume_beton_poutre += q.V * t.Nb_identique;
  Volume_beton_retombe += q.Vr * t.Nb_identique;
  Coffrage += q.F;  // one mould, whatever the number of identical beams

  // The schedule ends with blank rows for bars added by hand: where the elevation would find no
  // room under them (weighed as the header's rows are), they are given back, the last first,
  // before the header gives back its own.
  const bool ouverte = SubDessin::Ligne_Ouverte(SubDessin::nbb);
  int blancs = ouverte ? 1 : 2;
  Colonne_Pied colonne;
  std::size_t colonnes_erreurs = 1;
  auto pied = [&] { return Dispose_Pied((ouverte ? 1 : 0) + 2 * blancs, colonne.x, colonne.y, colonnes_erreurs); };
  auto sous_pied = [&] { return Dispose_Elevation(t, w, vues.Au_Pied(pied().bas), vues.coupe.sous); };
  while (blancs > 0 && sous_pied().manque > 0) --blancs;
  // The header's rows given back move the schedule's last row, from which its footer is laid out.
  vues = vues.Au_Pied(pied().bas);
  Rend_Rangs(t, w, e, avant, apres, vues);
  // The section is drawn smaller where the elevation under it would still run off the page, or
  // leave the long support names no room under it, before the footer writes its scale.
  // Scale by scale, while that wins the elevation room: a section whose width, not its height,
  // sets its scale, or one beside the elevation's ends, stays as it is.
  auto depasse = [&](const Place_Vues& v) { return Dispose_Elevation(t, w, v.Au_Pied(pied().bas)).depasse; };
  if (t.FlCoupe) vues = Coupe_Reduite(t, vues, cadre, largeur, depasse);
  // Still past the page's foot, on a sheet whose section stands beside the schedule: the
  // footer's weights and scales move into a column beside the schedule, under the section,
  // which gives the elevation their two lines, where that wins it room.
  if (const double d = depasse(vues); d > 0) {
    colonne = Pied_Colonne(t, w, vues, Pda, q.V, q.P, q.F);
    if (std::isfinite(colonne.x) && depasse(vues) < d) vues.pied_a_cote = true;
    else colonne = {};
  }
  // Still past it: the design errors in columns across the schedule's width.
  const auto en_colonnes = [&](std::size_t c) { colonnes_erreurs = c; return depasse(vues); };
  colonnes_erreurs = Colonnes_Pour_Elevation(Textes_Erreurs().size(), en_colonnes);
  // The section's drawing reads its scale from SubDessin, as its preview does.
  SubDessin::Ecc = vues.ecc;
  const Pied_Tableau p = pied();
  SubDessin::Nomenclature_PoidsVolume(w, Pda, q.V, q.P, q.F, SubDessin::Ece, vues.ecc, p.nomenclature.vides,
                                      colonne.x, colonne.y);
  SubDessin::xo -= 240;
  if (!Chaine_table.empty()) Texte(w, Chaine_table, SubDessin::xo, SubDessin::yo = p.table, 10, 0);
  const std::vector<std::string> erreurs = Textes_Erreurs();
  for (std::size_t k = 0; k < erreurs.size(); ++k)
    Texte(w, erreurs[k], SubDessin::xo + p.x_erreurs[k], SubDessin::yo = p.erreurs[k], int(Taille_Erreur), 0);
  SubDessin::yo = p.fin;

  return vues.Au_Pied(p.bas);
}

namespace {

// A block of texts at a bottom corner of the sheet: each line's text, its baseline below the
// first one's and its size.
struct Ligne_Coin {
  std::string texte;
  double dy;
  double taille;
};
struct Coin {
  std::vector<Ligne_Coin> lignes;
  double x, y;
  std::int64_t alignement;
};

// The program's name at the bottom left; the beam's name, its count and its concrete at the
// bottom right.
std::vector<Coin> Coins(const TPoutre& t, const WDessin& w) {
  const TEntet& e = Nomenclature::Entete();
  const double O = std::fabs(double(w.MyPSetup->pageLeft())) + SubDessin::Retrait_Feuille;
  const double W = double(w.Largeur_Dessin), H = double(w.Hauteur_Dessin);
  return {{{{"Corvane", 0, 9}}, O, H - 36, 0},
          {{{Nomenclature::Intitule(SubCalcul::Intitule_elements) + Module1::rtoa(t.Num[0], 0), 0, 14},
            {"Nombre : " + Module1::rtoa(t.Nb_identique, 0), 17, 12},
            {"Béton : " + Module1::rtoa(e.Fc28, 0) + "MPa", 32, 12}},
           W - O,
           H - 62,
           2}};
}

// The boxes of block c's lines moved by (dx, dy), and the block's, their union.
struct Encre_Coin {
  std::vector<Placement::Boite> lignes;
  Placement::Boite bloc = Geometrie::Boite_Vide;
};
Encre_Coin Mesure_Coin(const Coin& c, double dx, double dy) {
  Encre_Coin r;
  for (const Ligne_Coin& l : c.lignes) {
    const Placement::Boite k =
        Placement::Boite_Texte(l.texte, c.x + dx, c.y + dy + l.dy, {l.taille, c.alignement, false, "Helvetica"});
    r.lignes.push_back(k);
    r.bloc = Geometrie::Union(r.bloc, k);
  }
  return r;
}

// The box of block c moved by (dx, dy).
Placement::Boite Boite_Coin(const Coin& c, double dx, double dy) { return Mesure_Coin(c, dx, dy).bloc; }

// Line l of box k widened along it by the stretch over which it is read on.
Placement::Boite Lue(const Ligne_Coin& l, const Placement::Boite& k) {
  return Geometrie::Elargie(k, Lu_Avec_Coin * l.taille, 0);
}

// The stretch along line l kept clear of every text: Seul_Sur_Sa_Ligne ems of the larger of
// the line and the views' texts, so that a value beside the program's name, set smaller, is not
// read with it ("Corvane 30").
double Em_Seule(const Ligne_Coin& l) {
  return Seul_Sur_Sa_Ligne * std::max(l.taille, Placement::Style_Texte{}.taille);
}

// Line l of box k widened along it by the stretch it keeps clear of every text.
Placement::Boite Seule(const Ligne_Coin& l, const Placement::Boite& k) { return Geometrie::Elargie(k, Em_Seule(l), 0); }

// Line l of block c moved by (dx, dy), widened along it by the stretch over which it is read on.
Placement::Boite Ligne_Lue(const Coin& c, const Ligne_Coin& l, double dx, double dy) {
  return Lue(l, Placement::Boite_Texte(l.texte, c.x + dx, c.y + dy + l.dy, {l.taille, c.alignement, false, "Helvetica"}));
}

// The support names' lines the view wrote, as the sheet's record holds them (Sorte::Nom).
const std::vector<Placement::Boite>& Lignes_Des_Noms(const WDessin& w) {
  return w.Registre().Entrees(Placement::Sorte::Nom);
}

}  // namespace

std::vector<Placement::Boite> Places_Coins(const TPoutre& t, const WDessin& w) {
  std::vector<Placement::Boite> r;
  for (const Coin& c : Coins(t, w)) r.push_back(Boite_Coin(c, 0, 0));
  return r;
}

std::vector<Placement::Boite> Lignes_Seules_Coins(const TPoutre& t, const WDessin& w, const Placement::Occupation& o) {
  std::vector<Placement::Boite> r;
  for (const Coin& c : Coins(t, w)) {
    // The program's name, one short word, finds a place a few points along the foot where a
    // text stands near it; the beam's block, three lines, would have to rise over the views.
    if (c.alignement != 2 || o.Gene(Boite_Coin(c, 0, 0), Placement::Marge, Placement::Ecart_Trait)) continue;
    for (const Ligne_Coin& l : c.lignes) {
      const Placement::Boite k =
          Placement::Boite_Texte(l.texte, c.x, c.y + l.dy, {l.taille, c.alignement, false, "Helvetica"});
      // The placer keeps its clearance along the line from the box reserved: the box reaches
      // that much less far.
      r.push_back(Geometrie::Elargie(k, std::max(0.0, Em_Seule(l) - Placement::Marge), 0));
    }
  }
  return r;
}

std::vector<Placement::Boite> Lignes_Lues_Coins(const TPoutre& t, const WDessin& w) {
  std::vector<Placement::Boite> r;
  for (const Coin& c : Coins(t, w))
    for (const Ligne_Coin& l : c.lignes) r.push_back(Ligne_Lue(c, l, 0, 0));
  return r;
}

namespace {

// A place offered for a corner's block: its offset from the corner, and the margin it keeps
// clear round it.
struct Lieu_Coin {
  double dx = 0, dy = 0, marge = 0;
};

// The places of block c, in order: at its corner; lower down to the page's foot, where the
// views run over its place (a deep beam under a long schedule); further in from the corner along
// the foot, 8 points at a time; where a long and deep elevation's chains fill the whole foot,
// higher up, 2 points at a time, at each level from the corner in, with a wide margin clear, so
// that it reads as the sheet's and not as a label of the view it stands beside: over the lower
// half of the sheet from its corner to the middle; where an elevation as wide as the sheet fills
// all that, up to the sheet's top on its side, then across the other side.
template <class F>
void Offre_Coin(const Coin& c, const Placement::Boite& bloc, double W, double H, F&& essaie) {
  // Raised off the foot, a block keeps this clear round it, so that it reads as the sheet's.
  constexpr double Marge_Levee = 12;
  // Its steps up and down, and along the foot; how near the page's bottom edge it goes.
  constexpr double Pas_Haut = 2, Pas_Le_Long = 8, Bord_Bas = 2;
  if (essaie(Lieu_Coin{})) return;
  for (double d = Pas_Haut; bloc.y2 + d <= H - Bord_Bas; d += Pas_Haut)
    if (essaie(Lieu_Coin{0, d, 0})) return;
  const double sens = c.alignement == 2 ? -1 : 1;
  for (double d = Pas_Le_Long; d <= W / 2; d += Pas_Le_Long)
    if (essaie(Lieu_Coin{sens * d, 0, 0})) return;
  // Each level from h0 to h1, Pas_Haut points at a time, from d0 to d1 in from the corner.
  auto balaie = [&](double h0, double h1, double d0, double d1) {
    for (double h = h0; h <= h1; h += Pas_Haut)
      for (double d = d0; d <= d1; d += Pas_Le_Long)
        if (essaie(Lieu_Coin{sens * d, -h, Marge_Levee})) return true;
    return false;
  };
  if (balaie(Pas_Haut, H / 2, 0, W / 2) || balaie(H / 2 + Pas_Haut, bloc.y1, 0, W / 2)) return;
  balaie(Pas_Haut, bloc.y1, W / 2 + Pas_Le_Long, W - bloc.Largeur());
}

// The support names' lines of the sheet's record.
struct Noms_Du_Registre {
  const TPoutre& t;
  const WDessin& w;
  const std::vector<Placement::Boite>& operator()() const {
    static const std::vector<Placement::Boite> aucun;
    return t.AppuiG != " " || t.AppuiD != " " ? Lignes_Des_Noms(w) : aucun;
  }
};

// What block c costs at place p, its lines' boxes at the corner `au_coin`: the block and its
// margin as the record weighs them (the margin within the printable area, which the block itself
// keeps to); and what reads with it: a text within an em of one of its lines, along it, over or
// under it, or a line of the support names `noms` over the stretch along it over which it is read on.
Placement::Cout_Place Cout_Coin(const Placement::Occupation& o, const Coin& c, const Encre_Coin& au_coin,
                                const Noms_Du_Registre& noms, const Lieu_Coin& p, Placement::Exigence e) {
  auto ici = [&](const Placement::Boite& k) { return Placement::Boite{k.x1 + p.dx, k.y1 + p.dy, k.x2 + p.dx, k.y2 + p.dy}; };
  const Placement::Boite b = ici(au_coin.bloc);
  Placement::Cout_Place k = o.Cout_Boite(b, {Placement::Marge, 0, Placement::Ecart_Trait}, e);
  if (p.marge > 0 && Placement::Satisfait(k, e)) {
    const Placement::Boite z = o.Zone();
    const Placement::Boite m{std::max(b.x1 - p.marge, z.x1), std::max(b.y1 - p.marge, z.y1),
                             std::min(b.x2 + p.marge, z.x2), std::min(b.y2 + p.marge, z.y2)};
    k += o.Cout_Boite(m, {Placement::Marge, 0, 0}, e);
  }
  if (e == Placement::Exigence::Sur_Rien) return k;
  for (std::size_t i = 0; i < c.lignes.size() && Placement::Satisfait(k, e); ++i) {
    const Placement::Boite ligne = ici(au_coin.lignes[i]), lue = Lue(c.lignes[i], ligne);
    // A text within an em of the line over or under it reads as a line of the block, or the
    // block's line as its label ("Corvane" under a stirrup group's spacing).
    const double em = std::max(c.lignes[i].taille, Placement::Style_Texte{}.taille);
    if (o.Touche_Texte(Geometrie::Elargie(ligne, em, em))) ++k.lus;
    // Most stretches hold no text at all: what stands near is asked only where one does.
    if (!o.Touche_Texte(lue)) continue;
    if (o.Touche_Texte(Seule(c.lignes[i], ligne))) ++k.lus;
    for (const Placement::Boite& n : noms()) k.lus += lue.Touche(n) ? 1 : 0;
  }
  return k;
}

}  // namespace

void Dessine_Coins(const TPoutre& t, WDessin& w) {
  struct Echelle_Remise {
    WDessin& w;
    double avant = w.Echelle;
    ~Echelle_Remise() { w.Echelle = avant; }
  } remise{w};
  w.Echelle = Echelle_Feuille;
  const double W = double(w.Largeur_Dessin), H = double(w.Hauteur_Dessin);
  const Noms_Du_Registre noms{t, w};
  for (const Coin& c : Coins(t, w)) {
    // The layer as the views' texts last read it, read on over what was drawn since (the
    // section, the block before this one).
    const Placement::Occupation& o = Placement::Registre_Lu(w);
    const Encre_Coin au_coin = Mesure_Coin(c, 0, 0);
    // Where no place is set over nothing, the block stays at its corner.
    const Lieu_Coin p = Placement::Cherche<Lieu_Coin>(
                            [&](Placement::Exigence e, auto&& essaie) {
                              if (e != Placement::Exigence::Tout) Offre_Coin(c, au_coin.bloc, W, H, essaie);
                            },
                            [&](const Lieu_Coin& l, Placement::Exigence e) { return Cout_Coin(o, c, au_coin, noms, l, e); })
                            .value_or(Lieu_Coin{});
    for (const Ligne_Coin& l : c.lignes)
      Texte(w, l.texte, c.x + p.dx, c.y + p.dy + l.dy, int(l.taille), int(c.alignement));
  }
}
