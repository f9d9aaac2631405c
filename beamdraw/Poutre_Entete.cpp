// The title block and the bar schedules of a drawn span.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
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
  double fin = 0;                // the cursor's line at its end: the last text's, or a point under the scales'
  double bas = 0;
};
Pied_Tableau Dispose_Pied(int vides) {
  Pied_Tableau p;
  p.nomenclature = SubDessin::Dispose_PoidsVolume(vides);
  double y = p.nomenclature.echelles;
  y += 1;
  if (!SubCalcul::Chaine_table.empty()) p.table = y += 12;
  for (std::size_t k = 0, n = SubCalcul::Textes_Erreurs().size(); k < n; ++k) p.erreurs.push_back(y += 11);
  p.fin = y;
  p.bas = y + Place_Vues::Sous_Tableau;
  return p;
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
  auto pied = [&] { return Dispose_Pied((ouverte ? 1 : 0) + 2 * blancs); };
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
  if (t.FlCoupe)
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
  // The section's drawing reads its scale from SubDessin, as its preview does.
  SubDessin::Ecc = vues.ecc;
  const Pied_Tableau p = pied();
  SubDessin::Nomenclature_PoidsVolume(w, Pda, q.V, q.P, q.F, SubDessin::Ece, vues.ecc, p.nomenclature.vides);
  SubDessin::xo -= 240;
  if (!Chaine_table.empty()) Texte(w, Chaine_table, SubDessin::xo, SubDessin::yo = p.table, 10, 0);
  const std::vector<std::string> erreurs = Textes_Erreurs();
  for (std::size_t k = 0; k < erreurs.size(); ++k) Texte(w, erreurs[k], SubDessin::xo, SubDessin::yo = p.erreurs[k], 9, 0);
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
  const double O = std::fabs(double(w.MyPSetup->pageLeft())) + 6;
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

// Line l of box k widened along it by the stretch it keeps clear of every text.
Placement::Boite Seule(const Ligne_Coin& l, const Placement::Boite& k) {
  return Geometrie::Elargie(k, Seul_Sur_Sa_Ligne * l.taille, 0);
}

// Line l of block c moved by (dx, dy), widened along it by the stretch over which it is read on.
Placement::Boite Ligne_Lue(const Coin& c, const Ligne_Coin& l, double dx, double dy) {
  return Lue(l, Placement::Boite_Texte(l.texte, c.x + dx, c.y + dy + l.dy, {l.taille, c.alignement, false, "Helvetica"}));
}

// The support names' lines the view wrote: texts of the beam's layer, its last objects, that are
// pieces of them (two characters at least, not a number as a mark or a value is).
std::vector<Placement::Boite> Lignes_Des_Noms(const TPoutre& t, const WDessin& w) {
  std::vector<Placement::Boite> r;
  auto piece = [&](const std::string& x) {
    if (x.size() < 2 || std::isdigit(static_cast<unsigned char>(x[0]))) return false;
    return (t.AppuiG != " " && t.AppuiG.find(x) != std::string::npos) ||
           (t.AppuiD != " " && t.AppuiD.find(x) != std::string::npos);
  };
  for (std::int64_t i = w.Dim_Liste; i >= 1; --i) {
    const Objet_Dessin* o = w.Liste_Objet[std::size_t(i)].get();
    if (o->Num_Layer != w.Actif_Layer) break;
    if (auto* s = dynamic_cast<const Objet_String*>(o); s && piece(s->Texte.str())) r.push_back(Placement::Boite_Texte(*s));
  }
  return r;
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
      r.push_back(Geometrie::Elargie(k, std::max(0.0, Seul_Sur_Sa_Ligne * l.taille - Placement::Marge), 0));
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

void Dessine_Coins(const TPoutre& t, WDessin& w) {
  struct Echelle_Remise {
    WDessin& w;
    double avant = w.Echelle;
    ~Echelle_Remise() { w.Echelle = avant; }
  } remise{w};
  w.Echelle = Echelle_Feuille;
  const double W = double(w.Largeur_Dessin), H = double(w.Hauteur_Dessin);
  // Each block at its corner, or lower down to the page's foot where the views run over its
  // place (a deep beam under a long schedule), or else further in from the corner; where a
  // long and deep elevation's chains fill the whole foot, higher up, at the first level and the
  // place nearest the corner with a wide margin clear, so that it reads as the sheet's and
  // not as a label of the view it stands beside.
  std::optional<std::vector<Placement::Boite>> noms;  // the support names' lines, read when asked
  for (const Coin& c : Coins(t, w)) {
    // The layer as the views' texts last read it, read on over what was drawn since (the
    // section, the block before this one), not read whole again for each block.
    const Placement::Occupation& o = SubDessin::Attente.Lit(w);
    // The first place where nothing is read with the block (no text within an em along its
    // lines, no support name over the stretch they are read on), else the first where it merely
    // stands clear: both sought in one walk over the places, since the places are tried in the
    // same order for both and the first must stand clear as well.
    const bool lus = t.AppuiG != " " || t.AppuiD != " ";
    // A text's box spans across as its ends, which its x alone sets, and down as its ascent and
    // descent, which its y alone sets: a place's boxes are taken across from the block measured
    // in its column, `col`, and down from the block measured in its row, `rang`.
    auto ligne = [&](const Encre_Coin& col, const Encre_Coin& rang, std::size_t i) {
      const Placement::Boite &x = col.lignes[i], &y = rang.lignes[i];
      return Lue(c.lignes[i], {x.x1, y.y1, x.x2, y.y2});
    };
    // The names' lines read with a line at the last place refused for them: a few points on,
    // they most often are at the next one too, and are asked first.
    std::vector<Placement::Boite> noms_lus;
    // The texts found within an em of a line at the last place refused for them: as the names'
    // lines, most often in the way of the next place too, and asked first.
    std::vector<Placement::Boite> proches;
    auto ligne_seule = [&](const Encre_Coin& col, const Encre_Coin& rang, std::size_t i) {
      const Placement::Boite &x = col.lignes[i], &y = rang.lignes[i];
      return Seule(c.lignes[i], {x.x1, y.y1, x.x2, y.y2});
    };
    // Its lines keep an em clear of every text along them, and clear of the support names'
    // lines over the whole stretch they are read on.
    auto lu_seul = [&](const Encre_Coin& col, const Encre_Coin& rang) {
      for (std::size_t i = 0; i < c.lignes.size(); ++i) {
        // Most stretches hold no text at all: what stands near is asked only where one does.
        const Placement::Boite k = ligne(col, rang, i);
        if (lus && o.Touches(k) == 0) continue;
        const Placement::Boite s = ligne_seule(col, rang, i);
        if (std::vector<Placement::Boite> pres = o.Textes_Pres(s); !pres.empty()) {
          proches = std::move(pres);
          return false;
        }
        if (!lus) continue;
        if (!noms) noms = Lignes_Des_Noms(t, w);
        if (std::any_of(noms->begin(), noms->end(), [&](const Placement::Boite& n) { return k.Touche(n); })) {
          noms_lus.clear();
          for (const Placement::Boite& n : *noms)
            if (k.Touche(n)) noms_lus.push_back(n);
          return false;
        }
      }
      return true;
    };
    // Whether a name's line, or a text within an em of a line, of those read with the block at
    // the last place refused for them, is read with it here: they are texts of the layer, so
    // that such a text refuses the place as lu_seul would.
    auto lu_deja = [&](const Encre_Coin& col, const Encre_Coin& rang) {
      if (noms_lus.empty() && proches.empty()) return false;
      for (std::size_t i = 0; i < c.lignes.size(); ++i) {
        const Placement::Boite k = ligne(col, rang, i);
        if (std::any_of(noms_lus.begin(), noms_lus.end(), [&](const Placement::Boite& n) { return k.Touche(n); }))
          return true;
        if (proches.empty()) continue;
        const Placement::Boite s = ligne_seule(col, rang, i);
        if (std::any_of(proches.begin(), proches.end(), [&](const Placement::Boite& n) { return s.Touche(n); }))
          return true;
      }
      return false;
    };
    const Placement::Boite z = o.Zone();
    std::optional<std::pair<double, double>> au_clair;  // the first place merely clear
    double dx = 0, dy = 0;
    bool trouve = false;
    // The texts that stood in the way at the last place refused most often stand in the way of
    // the next one too, a few points on, and those that stood in the way of a column's place in
    // the row below, 2 points lower, in the way of its place in this row: they are asked first,
    // before the layer is. The same for the block's margin.
    struct Genants {
      std::vector<Placement::Boite> bloc, marge;
    };
    Genants genants;
    std::vector<Genants> genants_colonnes;
    auto touche = [](const std::vector<Placement::Boite>& v, const Placement::Boite& b) {
      return std::any_of(v.begin(), v.end(), [&](const Placement::Boite& g) { return b.Touche(g); });
    };
    // Whether the layer's texts stand in the way of box b, kept clear of them by Gene's margin
    // (`large` is b so grown): where any does, Gene counts it, and the place is refused without
    // asking Gene the lines. The texts found are kept, in `ici` and in the column's `colonne`.
    auto textes_genent = [&](const Placement::Boite& large, std::vector<Placement::Boite>& ici,
                             std::vector<Placement::Boite>* colonne) {
      if (touche(ici, large) || (colonne && touche(*colonne, large))) return true;
      std::vector<Placement::Boite> pres = o.Textes_Pres(large);
      if (pres.empty()) return false;
      if (colonne) *colonne = pres;
      ici = std::move(pres);
      return true;
    };
    // Whether the block at (x, y), its lines measured in its column `col` and its row `rang`,
    // ends the search; `colonne` is its column's index from the corner, in the walks over the
    // columns. The margin is kept within the printable area, which the block itself stays in.
    // A place refused for its margin is refused whatever else holds there, and one refused
    // once a place merely clear is found, for whichever reason: the cheaper questions first.
    auto essaie = [&](double x, double y, const Encre_Coin& col, const Encre_Coin& rang, double marge = 0,
                      std::optional<std::size_t> colonne = std::nullopt) {
      Genants* en_colonne = nullptr;
      if (colonne) {
        if (*colonne >= genants_colonnes.size()) genants_colonnes.resize(*colonne + 1);
        en_colonne = &genants_colonnes[*colonne];
      }
      const Placement::Boite b{col.bloc.x1, rang.bloc.y1, col.bloc.x2, rang.bloc.y2};
      // The box that Gene, with this margin, finds the layer's texts touching.
      const Placement::Boite large = Geometrie::Elargie(b, Placement::Marge, Placement::Marge_Verticale);
      if (touche(genants.bloc, large) || (en_colonne && touche(en_colonne->bloc, large))) return false;
      const Placement::Boite m{std::max(b.x1 - marge, z.x1), std::max(b.y1 - marge, z.y1),
                               std::min(b.x2 + marge, z.x2), std::min(b.y2 + marge, z.y2)};
      const Placement::Boite m_large = Geometrie::Elargie(m, Placement::Marge, Placement::Marge_Verticale);
      if (marge > 0 && (touche(genants.marge, m_large) || (en_colonne && touche(en_colonne->marge, m_large))))
        return false;
      if (au_clair && lu_deja(col, rang)) return false;
      if (x == 0 && y == 0) {
        // At the corner itself, most often clear: the layer asked once.
        if (const int g = o.Gene(b, Placement::Marge, Placement::Ecart_Trait)) {
          if (g >= 10) genants.bloc = o.Textes_Pres(large);
          return false;
        }
      } else if (textes_genent(large, genants.bloc, en_colonne ? &en_colonne->bloc : nullptr) ||
                 // Off the area, or lines in the way.
                 o.Gene(b, Placement::Marge, Placement::Ecart_Trait)) {
        return false;
      }
      const bool seul = lu_seul(col, rang);
      if (!seul && au_clair) return false;
      if (marge > 0) {
        if (textes_genent(m_large, genants.marge, en_colonne ? &en_colonne->marge : nullptr)) return false;
        if (o.Gene(m)) return false;
      }
      if (!au_clair) au_clair.emplace(x, y);
      if (seul) dx = x, dy = y, trouve = true;
      return trouve;
    };
    const Encre_Coin au_coin = Mesure_Coin(c, 0, 0);
    if (!essaie(0, 0, au_coin, au_coin)) {
      bool fin = false;
      for (double d = 2; !fin; d += 2) {
        const Encre_Coin e = Mesure_Coin(c, 0, d);
        if (!(e.bloc.y2 <= H - 2)) break;
        fin = essaie(0, d, e, e);
      }
      // The block measured in each column, 8 points apart from the corner's, along the foot and
      // again in every row above it.
      std::vector<Encre_Coin> colonnes{au_coin};
      auto colonne = [&](std::size_t k, double v) -> const Encre_Coin& {
        if (k == colonnes.size()) colonnes.push_back(Mesure_Coin(c, v, 0));
        return colonnes[k];
      };
      std::size_t k = 1;
      for (double d = 8; !fin && d <= W / 2; d += 8, ++k) {
        const double v = c.alignement == 2 ? -d : d;
        const Encre_Coin& e = colonne(k, v);
        fin = essaie(v, 0, e, e, 0, k);
      }
      for (double h = 2; !fin && h <= H / 2; h += 2) {
        const Encre_Coin rang = Mesure_Coin(c, 0, -h);
        k = 0;
        for (double d = 0; !fin && d <= W / 2; d += 8, ++k) {
          const double v = c.alignement == 2 ? -d : d;
          fin = essaie(v, -h, colonne(k, v), rang, 12, k);
        }
      }
    }
    if (!trouve && au_clair) dx = au_clair->first, dy = au_clair->second;
    for (const Ligne_Coin& l : c.lignes)
      Texte(w, l.texte, c.x + dx, c.y + dy + l.dy, int(l.taille), int(c.alignement));
  }
}
