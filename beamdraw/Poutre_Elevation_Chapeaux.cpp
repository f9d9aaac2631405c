// The top bars over the left support and the 0.15 M0 bars of the free end supports.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "beamdraw/Elevation_Commun.h"
#include "beamdraw/Nomenclature_Barres.h"
#include "beamdraw/Poutre_Elevation.h"
#include "beamdraw/Poutre_Elevation_Barres.h"
#include "beamdraw/SubDessin.h"
#include "beamdraw/Trace.h"
#include "calc/SubCalcul.h"
#include "drawing/sheet/WDessin.h"
#include "records/TPoutre.h"

namespace {
// The top and foot of the strut bars' height dimensions at the left end (none: they stay
// infinite), as Elevation_Barres_bielles draws them.
void Bielles_Gauche(double& haut, double& pied) {
  using namespace SubDessin;
  const double V = Echelle_Verticale();
  const double zg = std::min(SubCalcul::Apg - 0.02 - SubCalcul::Enro, 0.9 * SubCalcul::D);
  for (int i = 1; i <= 2; ++i) {
    if (!(SubCalcul::A_bielle_gauche[i][1] > 0)) continue;
    const double y = Yd - 4 + Hd - V * zg * i;
    haut = std::min(haut, y);
    pied = std::max(pied, y + V * zg);
  }
}

// The top bars' length rows: the first this far under the top face, each the next this far
// under the last, room for a value over each line.
constexpr double Premier_Rang = 40, Pas_Rangs = 20;
// How near the strut bars' height dimension a row meets it, points over its top or under its foot:
// its line runs Depasse_Ligne_Cote past its ticks, and a row nearer crosses that overrun, its
// value then lifted off the line with a leader across the row.
constexpr double Pres_Bielles = SubDessin::Depasse_Ligne_Cote;
// The top bars' marks over the left support, right to left from over its inner face, a frame
// wide each (Largeur_Marque, its leader at its middle) and Pas_Marques apart, clear of each other.
constexpr double Largeur_Marque = 14, Milieu_Marque = 7, Pas_Marques = 20;
// How far over the assembly bars' dimension a 0.15 M0 bar's own stands, when both are drawn.
constexpr double Sur_Cote_Montage = 15;

// The first stirrup group's label, centred over a group shorter than itself, may reach left past
// its line's start to the top bars' length rows' end, on either of its rows, over or under the
// line. Rows kept only a text's height (`ecart`) from the chains may run against it: a row at y
// whose line or end tick would meet its ink there goes under its rows (two, or three where the
// elevation has them), as far under the lowest as from a chain, so that the label does not read as its value. Where the label reaches is
// asked once a row meets its band, and kept in `atteint`.
double Sous_Etiquette_Cadres(double y, double ecart, std::optional<bool>& atteint) {
  using namespace SubDessin;
  const double cadres = Yd + Hd + Sous_Poutre.cadres;
  const Placement::Boite chiffre = Placement::Boite_Texte("0", 0, 0, Placement::Style_Texte{});
  const double jeu = Demi_Trait_Cote + Placement::Ecart_Trait;  // the row's end tick and its clearance
  const double haut = cadres - Etiquette_Cadres_Dessus + chiffre.y1 - jeu;
  const double bas = Yd + Hd + Bas_Etiquettes_Cadres() + ecart;
  if (!(y > haut && y < bas)) return y;
  if (!atteint) atteint = Debut_Etiquettes_Cadres() < Xd + Depasse_Ligne_Cote + Placement::Ecart_Trait;
  return *atteint ? bas : y;
}

// The levels of the top bars' length rows, as Elevation_Chapeaux draws them on a page
// `hauteur_page` points high, the left support's name set apart under the overall line or not
// (`nom_dessous`); and whether one of them runs through the strut bars' height dimension, its
// value then lifted across that row.
struct Rangs_Chapeaux {
  std::vector<double> niveaux;
  bool par_bielles = false;
};
Rangs_Chapeaux Niveaux_Rangs_Chapeaux(double hauteur_page, bool nom_dessous) {
  using namespace SubDessin;
  double premier = INFINITY, foot = -INFINITY;
  Bielles_Gauche(premier, foot);
  // Under the strut dimension's foot: its line's overrun, its value as Cote_Bielle sets it
  // there (a hair under the overrun), then the row's value, a hair under it, on its line; the
  // rows stay on whole points from the foot, as they stood.
  // Measured only where a row meets the strut dimension.
  auto sous_pied = [] {
    const Placement::Boite valeur = Placement::Boite_Texte("0", 0, 0, Placement::Style_Texte{});
    const double blanc = Placement::Ecart_Trait + 0.5;
    return std::ceil(Depasse_Ligne_Cote + blanc + (valeur.y2 - valeur.y1) + blanc + Valeur_Sur_Ligne - valeur.y1);
  };
  // The chains the rows might meet: those under the beam, which are laid out before they are
  // drawn. A row runs left from the outer face of the left support.
  std::vector<Ligne_Cote> chaines = Lignes_Sous_Elevation();
  std::sort(chaines.begin(), chaines.end(), [](const Ligne_Cote& a, const Ligne_Cote& b) { return a.y < b.y; });
  // A chain whose line meets a row's, from its start Depasse_Ligne_Cote left of its ticks to as
  // far right of the outer face, within `ecart` over or under it, reads with it as one chain, or
  // stands with its values over the row's line: the row goes `ecart` under it, and under the
  // overall line `nom` further, room for the line of a support's name standing there.
  const double ligne_basse = Yd + Hd + Ligne_Basse.ligne, cadres = Yd + Hd + Sous_Poutre.cadres;
  std::optional<bool> atteint;  // whether the first stirrup label reaches the rows' end, once asked
  // `etiquette` tells whether the first label sent a row under it.
  auto niveaux = [&](double ecart, double nom, bool bielles, bool& etiquette) {
    Rangs_Chapeaux r;
    bool sous_bielles = !bielles;
    etiquette = false;
    for (int n = 0; n < SubCalcul::Nlg; ++n) {
      double y = r.niveaux.empty() ? Yd + Premier_Rang : r.niveaux.back() + Pas_Rangs;
      const bool dans_bielles = y > premier - Pres_Bielles && y < foot + Pres_Bielles;
      if (!sous_bielles && dans_bielles) {
        y = std::max(y, foot + sous_pied());
        sous_bielles = true;
      } else if (!bielles && dans_bielles) {
        r.par_bielles = true;
      }
      const double x1 = Xd - std::abs(SubCalcul::AG(n, 2)) * E - Depasse_Ligne_Cote, x2 = Xd + Depasse_Ligne_Cote;
      auto sous_etiquette = [&] {
        const double z = Sous_Etiquette_Cadres(y, ecart, atteint);
        etiquette = etiquette || z != y;
        y = z;
      };
      for (const Ligne_Cote& c : chaines) {
        if (!(c.x2 > x1 && c.x1 < x2)) continue;
        const bool etiquettes = ecart > 0 && ecart < Pas_Rangs && c.y == cadres;
        if (etiquettes) sous_etiquette();
        if (c.y > y - ecart && c.y < y + ecart) y = c.y + ecart + (c.y == ligne_basse ? nom : 0);
        if (etiquettes) sous_etiquette();
      }
      r.niveaux.push_back(y);
    }
    return r;
  };
  // As far from a chain as from the next row, so that its values stand between them, leaving
  // room for a name under the overall line; without that room where the page is too short. Not
  // under that line where the left support's name, set apart, takes the room under it: there,
  // or where the page is too short still, a text's height apart, the least that keeps two lines
  // from reading as one. Where the rows under the strut dimension find no such room, they run
  // through it, its value crossing one of them; and rather than run into the name or off the
  // page, at their places. Before running through it, the rows a text's height apart from the
  // chains may go on under the overall line, where the left support's name set apart gives up
  // its room to them: sent under the stirrups' line by its first label, they find room there
  // that the band over the overall line no longer holds.
  const double hauteur = Placement::Style_Texte{}.taille, ligne_nom = hauteur + Placement::Ecart_Trait;
  const double page = hauteur_page - Demi_Trait_Cote, au_dessus = std::min(page, ligne_basse);
  const double sous_nom = nom_dessous ? au_dessus : page;
  struct Essai {
    double ecart, nom, bas;
    bool bielles;
    bool etiquette = false;  // tried only where the first label sent a row of the last try under it
  };
  // Where no try holds the rows once the first label sends them under it, they are tried again
  // as if it did not: a row against the label's end reads better than rows run at the chains'
  // own levels, one on the stirrups' line, its label then read as that row's value.
  bool etiquette = false;
  for (const bool sous_etiquettes : {true, false}) {
    if (!sous_etiquettes) {
      if (!etiquette) break;  // no row was sent under the label: the same tries again are no better
      atteint = false;
    }
    for (const Essai& e : {Essai{Pas_Rangs, ligne_nom, sous_nom, true}, Essai{Pas_Rangs, 0, sous_nom, true},
                           Essai{hauteur, 0, au_dessus, true}, Essai{hauteur, ligne_nom, page, true, true},
                           Essai{Pas_Rangs, 0, au_dessus, false}, Essai{hauteur, 0, au_dessus, false}}) {
      if (e.etiquette && !(sous_etiquettes && etiquette)) continue;
      bool sous = false;
      Rangs_Chapeaux r = niveaux(e.ecart, e.nom, e.bielles, sous);
      etiquette = etiquette || sous;
      if (r.niveaux.empty() || r.niveaux.back() < e.bas) return r;
    }
  }
  bool sous = false;
  return niveaux(0, 0, true, sous);
}

// The mark of a 0.15 M0 group at the middle xm of its part in the span.
void Repere_015M0(WDessin& w, double xm) {
  using namespace SubDessin;
  Numerote(w, nbb, xm - Largeur_Marque, Yd - Rang_Marques_Dessus);
  Trait(w, xm - Milieu_Marque, Yd + 7, xm - Milieu_Marque, Yd - Pied_Cadres_Dessus, Plume_Cote);
  ++nbb;
}
}  // namespace

bool Elevation_Chapeaux(TPoutre& t, WDessin& w) {
  using namespace SubDessin;
  TabAcier& AG = SubCalcul::AG;
  const double Apg = SubCalcul::Apg;
  // Without assembly bars the first row takes their level.
  Pp = SubCalcul::Apg == 0 || SubCalcul::Apd == 0 ? 3 : 7;
  // The length dimensions run a row Pas_Rangs apart from Premier_Rang under the top face. A row
  // through the strut bars' height dimension at this end leaves its value no way in but across
  // the row: that row and the ones after it go under the dimension's foot, past the value set
  // there and its leader's first places. A row keeps as far from a chain of the view as from
  // the next row, so that the chain's values stand between them: one that would come nearer
  // goes the same distance under it, the rows after it following in order.
  // The rows run left from the left support: under the overall line they would stand where that
  // support's name, too long for the room beside it, is set apart.
  const bool nom_dessous = Nom_A_Part(t.AppuiG, true, double(w.Largeur_Dessin), Xd, Xd + Ld);
  const Rangs_Chapeaux rangs = Niveaux_Rangs_Chapeaux(double(w.Hauteur_Dessin), nom_dessous);
  auto niveau = [&](int n) { return rangs.niveaux[std::size_t(n)]; };
  for (int n = SubCalcul::Nlg - 1; n >= 0; --n) {
    const double x0 = Xd - std::abs(AG(n, 2)) * E, y = Yd + Pp, h = Crochet(AG(n, 1));
    // A negative length marks a hooked end for the schedule; drawn, it is stored unsigned.
    if (AG(n, 2) < 0) {
      Trait(w, x0, y, x0 + h, y + h, Plume_Barre);
      AG(n, 2) = -AG(n, 2);
    }
    const double xe = x0 + (AG(n, 2) + Apg + std::abs(AG(n, 3))) * E;
    Trait(w, x0, y, xe, y, Plume_Barre);
    if (AG(n, 3) < 0) {
      Trait(w, xe, y, xe - h, y + h, Plume_Barre);
      AG(n, 3) = -AG(n, 3);
    }
    Numerote(w, nbb + n, Xd - Pas_Marques * n - Largeur_Marque, Yd - Rang_Marques_Dessus);
    Trait(w, Xd - Milieu_Marque - Pas_Marques * n, Yd + Pp, Xd - Milieu_Marque - Pas_Marques * n, Yd - Pied_Cadres_Dessus, Plume_Cote);
    Cote_horizontal(w, Xd - AG(n, 2) * E, niveau(n), 0, 100, AG(n, 2), true, true, true);
    Pp += 4;
  }
  nbb += SubCalcul::Nlg;
  return rangs.par_bielles;
}

void Elevation_Aciers_015M0_Gauche(TPoutre& /*t*/, WDessin& w) {
  using namespace SubDessin;
  const TabAcier& A = SubCalcul::A_015M0;
  const double Apg = SubCalcul::Apg, ancrage = SubCalcul::Ancrage_015Mo_gauche;
  const double a = std::abs(ancrage), x0 = Xd + a * E, y0 = Yd + 7;
  if (ancrage < 0) {
    const double h = Crochet(A(1, 1));
    Trait(w, x0, y0, x0 + h, y0 + h, Plume_Barre);
  }
  // A negative length into the span marks a bar over the whole span, bent at that end.
  const double travee = std::abs(A(1, 3));
  const double xe = x0 + (travee + Apg - a) * E;
  Trait(w, x0, y0, xe, y0, Plume_Barre);
  if (A(1, 3) < 0) {
    const double h = Crochet(A(1, 1));
    Trait(w, xe, y0, xe - h, y0 + h, Plume_Barre);
  }
  Repere_015M0(w, Xd + (Apg + travee / 2) * E);
  // No dimension where another family's already reads the same: the lowest layer's, or the
  // assembly bars' start. A span without assembly bars has no start of its own to compare:
  // Debut_montage then holds what an earlier span left.
  const double Lg = Apg - a;
  const bool montage = SubCalcul::Apg > 0 && SubCalcul::Apd > 0;
  // Just above the bar it measures, over the assembly bars' own when both are drawn.
  if (Lg != std::abs(SubCalcul::AI(0, 2)) && !(montage && a == std::abs(SubCalcul::Debut_montage)))
    Cote_horizontal(w, x0, montage ? Yd - Cote_Courte - Sur_Cote_Montage : Yd - Cote_Courte, 0, 100, Lg, true, true, true);
}

void Elevation_Aciers_015M0_Droit(TPoutre& /*t*/, WDessin& w) {
  using namespace SubDessin;
  const TabAcier& A = SubCalcul::A_015M0;
  const double Apd = SubCalcul::Apd, ancrage = SubCalcul::Ancrage_015Mo_droit;
  const double a = std::abs(ancrage), x0 = Xd + Ld - a * E, y0 = Yd + 7;
  if (ancrage < 0) {
    const double h = Crochet(A(2, 1));
    Trait(w, x0, y0, x0 - h, y0 + h, Plume_Barre);
  }
  const double travee = std::abs(A(2, 2));
  const double xe = x0 - (travee + Apd - a) * E;
  Trait(w, x0, y0, xe, y0, Plume_Barre);
  if (A(2, 2) < 0) {
    const double h = Crochet(A(2, 1));
    Trait(w, xe, y0, xe + h, y0 + h, Plume_Barre);
  }
  Repere_015M0(w, Xd + Ld - (Apd + travee / 2) * E);
  Cote_horizontal(w, Xd + Ld - Apd * E, Yd - Cote_Courte, 0, 100, Apd - a, true, true, true);
}
