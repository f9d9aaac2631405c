// The elevation of a span: placement and scale, outline, then what is drawn into it.
#include "beamdraw/Poutre_Elevation.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "beamdraw/Controle_Dessin.h"
#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/Nomenclature_Barres.h"
#include "beamdraw/Poutre_Coupe.h"
#include "beamdraw/Poutre_Elevation_Barres.h"
#include "beamdraw/SubDessin.h"
#include "calc/SubCalcul.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/Placement_Cout.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/Services.h"
#include "platform/core/TextMetrics.h"
#include "records/Module1.h"
#include "records/TPoutre.h"

namespace {
constexpr std::int64_t Noir = 7;
constexpr double Hd_Fixe = 90;         // the height of an elevation drawn at a fixed height
constexpr double Hd_Min = 45;          // the least height an elevation is drawn at to make room,
constexpr double Hd_Min_Feuille = 30;  // and to stay on the sheet
// The fraction of its height an elevation keeps at each step while it is lowered to make room:
// 5 % at a time; why that step is not recorded.
constexpr double Retrait_Hauteur = 0.95;
// Tall starter bars shorten with the height down to this one, which keeps room inside the beam
// for its marks, its next-span numbers and its ends' dimensions; past it they are drawn broken,
// rising no less than Attentes_Min, so that the break stands over the top bars' dimension
// lines (72 points, in Dessus).
constexpr double Hd_Min_Attentes = 60;
constexpr double Attentes_Min = 90;
// How many ems a support name set under the lowest line moves along its rows from under its
// support at the most: farther it no longer reads as that support's.
constexpr int Ems_Nom_Le_Long = 8;
// The corners' blocks along the sheet's foot, from its margin O: the program's name takes
// Coin_Gauche points at the left, the beam's block Coin_Droit at the right. A view reaching
// into them stands over the foot's band; a name under the dimensions keeps out of the right one.
constexpr double Coin_Gauche = 60, Coin_Droit = 130;
// The elevation's width as the section over it and the corners' blocks beside its foot see it:
// its bars' run, Au_Dela_Gauche more at its left end and Au_Dela_Droite at its right for the
// texts set past its ends.
constexpr double Au_Dela_Gauche = 10, Au_Dela_Droite = 40;
// What the section keeps clear over the elevation, under its foot.
constexpr double Sous_Coupe = 4;
// The least the elevation's foot keeps over the sheet's bottom edge away from the corners.
constexpr double Marge_Pied = 10;
// The two halves of the page that the support names under the dimensions share, each keeping
// this far from the middle.
constexpr double Demi_Entre_Moities = 4;
// The level of the elevation's top face where the sheet leaves it room, a fraction of the
// sheet's height from its top: raised from it for a deep beam, lowered under a long schedule.
constexpr double Haut_Elevation = 0.556;

// A starter group's spacing line and the mark that slides along it reach Apres_Attentes past
// the group's end, and its spacing text stands Avant_Attentes left of its first bar.
constexpr double Apres_Attentes = 60, Avant_Attentes = 40;
// What rises above the top face (a starter group's bars, its mark, a precast beam's lifting
// hooks) keeps Jeu_Dessus under what stands over the elevation. A group's mark has its first
// row Rang_Marque_Attentes over its spacing line, two thirds of the bars' height up (its
// mid-height, as Poutre_Elevation_Attentes.cpp sets it), its frame's top Haut_Cadre over that.
constexpr double Jeu_Dessus = 6, Rang_Marque_Attentes = 23, Haut_Cadre = 6;
// The lifting hooks' loops rise Boucle_Levage m over the beam, at the height's scale.
constexpr double Boucle_Levage = 0.07;

// How far above its top face the elevation draws right of x, points, at the height's scale V
// (points per metre) and the length's E: the top bars' dimension lines and marks, the secondary
// beams' dimension lines (Poutre_Elevation_Trans.cpp, `secondaires` points), the starter bars
// and the mark over their spacing line (Poutre_Elevation_Attentes.cpp), the lifting hooks'
// loops; the elevation's left end at xd, its starter bars drawn no higher than `attentes_max`,
// `plancher` points at the least.
double Dessus(const TPoutre& t, double V, double E, double x, double xd, double attentes_max, double secondaires,
              double plancher) {
  double d = std::max(plancher, secondaires);
  for (const TAttentes& a : t.Attentes) {
    // A group's spacing line and the mark that slides along it reach 60 points past its end.
    const double fin = xd + (SubCalcul::Apg + a.xd + a.Nb_ex * a.ex) * E + Apres_Attentes;
    const double h = std::min(a.Lh * V, attentes_max);
    if (a.Diam > 0 && fin > x) d = std::max({d, h + Jeu_Dessus, 2.0 / 3.0 * h + Rang_Marque_Attentes + Haut_Cadre + Jeu_Dessus});
  }
  if (t.Fl_Prefa) {
    const TEntet& e = Nomenclature::Entete();
    const double gauche = t.Don[5] > 0 ? t.Don[5] + t.Don[9] : 0;
    const double droite = t.Don[6] > 0 ? t.Don[6] + t.Don[10] : 0;
    d = std::max(d, (e.Enr_vertical + Boucle_Levage - std::min(gauche, droite)) * V + 0.05 * E + Jeu_Dessus);
  }
  return d;
}
}  // namespace

double Cotes_Poutres_Secondaires(const TPoutre& t, const Cotes_Secondaires& c) {
  double d = 0;
  for (int i = 1; i <= 10; ++i)
    if (t.Ch[i][4] > 0) d = c.en_chaine ? c.niveau + c.levee + Valeurs_Sur_Ligne : Niveau_Cote_Secondaire(i) + c.releve + Valeurs_Sur_Ligne;
  return d;
}

Debords Debords_Elevation(const TPoutre& t, double E, bool reperes) {
  using SubCalcul::Apg, SubCalcul::Apd, SubCalcul::Porte;
  const double total = Porte + Apg + Apd;
  Debords d;
  // Something from a to b, m from the left support's outer face, with `g` and `dr` points more
  // at its left and right ends.
  auto partie = [&](double a, double b, double g, double dr) {
    if (!std::isfinite(a) || !std::isfinite(b)) return;
    d.gauche = std::max(d.gauche, -std::min(a, b) * E + g);
    d.droite = std::max(d.droite, (std::max(a, b) - total) * E + dr);
    d.metres_gauche = std::max(d.metres_gauche, -std::min(a, b));
    d.metres_droite = std::max(d.metres_droite, std::max(a, b) - total);
  };
  for (int i = 0; i < std::clamp(SubCalcul::Nli, 0, TabAcier::Rows); ++i) {
    const double debut = Apg + SubCalcul::AI(i, 2) + Recul_Lit_Inferieur(t, i);
    partie(debut, debut + SubCalcul::AI(i, 3), 0, 0);
  }
  // The U-bars' legs, from their vertical leg into the span, which a long anchorage runs past
  // its other end.
  if (E > 0) {
    if (t.RChargauche) {
      const Etendue_U u = U_Gauche(t, E, 0);
      partie(u.jambe / E, u.jambe / E + u.longueur, 0, 0);
    }
    if (t.RChardroite) {
      const Etendue_U u = U_Droit(t, E, 0, total * E);
      partie(u.jambe / E - u.longueur, u.jambe / E, 0, 0);
    }
  }
  // Their dimension line overruns the bar's end (SubDessin::Depasse_Ligne_Cote); their marks
  // stand in a row left of the left end, Entre_Marques_Chapeaux apart, the last one's frame one
  // digit wide.
  constexpr double Entre_Marques_Chapeaux = 20;
  const int nlg = std::clamp(SubCalcul::Nlg, 0, TabAcier::Rows);
  for (int n = 0; n < nlg; ++n)
    partie(-std::abs(SubCalcul::AG(n, 2)), Apg + std::abs(SubCalcul::AG(n, 3)), SubDessin::Depasse_Ligne_Cote, 0);
  if (nlg > 0) partie(0, 0, Entre_Marques_Chapeaux * (nlg - 1) + Placement::Largeur_Cadre(1), 0);
  if (SubCalcul::A_015M0(1, 0) > 0) partie(0, Apg + std::abs(SubCalcul::A_015M0(1, 3)), 0, 0);
  if (SubCalcul::A_015M0(2, 0) > 0) partie(total - Apd - std::abs(SubCalcul::A_015M0(2, 2)), total, 0, 0);
  // A group past an end: its spacing text stands 35 points left of its bar, and its spacing
  // line and the mark that slides along it reach 60 points past its end.
  for (const TAttentes& a : t.Attentes) {
    const double debut = Apg + a.xd, fin = debut + a.Nb_ex * a.ex;
    if (a.Diam > 0) partie(debut, fin, debut < 0 ? Avant_Attentes : 0, fin > total ? Apres_Attentes : 0);
  }
  // A secondary beam near an end: its outline, half its width each side of its abscissa, and the
  // boat bars under it, which rise from its foot at 45 degrees (at most the elevation's height
  // at the scale, Hd <= Ht x E, or 90 points when the height is fixed) and run on by their
  // anchorage.
  const double ht = SubCalcul::Ht;
  for (int i = 1; i <= 10; ++i) {
    const double x = Apg + t.Ch[i][3], l = t.Ch[i][4];
    if (!(l > 0)) continue;
    partie(x - l / 2, x + l / 2, 0, 0);
    const auto& B = SubCalcul::B_bateau.at(std::size_t(i));
    if (!(B[1] > 0)) continue;
    const double ancrage = std::abs(B[2] * SubCalcul::Cla) + 0.025;
    const double montee = Nomenclature::Entete().FlHauteur_Fixe ? (ht > 0 ? Hd_Fixe * t.Ch[i][5] / ht : 0)
                                                                : t.Ch[i][5] * E;
    if (std::isfinite(montee)) partie(x - l / 2 - ancrage, x + l / 2 + ancrage, std::max(0.0, montee), std::max(0.0, montee));
  }
  // The strut bars' marks and leaders, from 23 to 44 points left of the left end and from 30
  // to 51 right of the right end, and a stroke more.
  constexpr double Bielles_Gauche = 46, Bielles_Droite = 53;
  for (int i = 1; reperes && i <= 2; ++i) {
    if (SubCalcul::A_bielle_gauche[std::size_t(i)][1] > 0) d.gauche = std::max(d.gauche, Bielles_Gauche);
    if (SubCalcul::A_bielle_droite[std::size_t(i)][1] > 0) d.droite = std::max(d.droite, Bielles_Droite);
  }
  return d;
}

// The room the scale search leaves on the sheet's width beside the elevation's whole run (its
// bars and what stands past its ends), points: more than the 4 points the elevation keeps from
// each edge when it is placed; why it is 13 is not recorded.
constexpr double Marge_Echelle = 13;
// The search's step, cm per metre, as the bars-only search's; it stops once the scale is under
// Echelle_Plancher, at 0.1 cm/m, halfway between two steps so that their rounding does not matter.
constexpr double Pas_Echelle = 0.1, Echelle_Plancher = 0.15;

double Echelle_Elevation_Poutre(const TPoutre& t, double largeur, double rex) {
  const double total = SubCalcul::Porte + SubCalcul::Apg + SubCalcul::Apd;
  auto deborde = [&](double ece) {
    const Debords d = Debords_Elevation(t, ece * rex);
    return total * ece * rex + d.gauche + d.droite + Marge_Echelle > largeur;
  };
  double ece = SubDessin::Echelle_Elevation(total, largeur, rex);
  if (!deborde(ece)) return ece;
  // The bars' whole run at the scale that fits it, then smaller while what stands outside it
  // at a fixed size still leaves the sheet.
  const Debords m = Debords_Elevation(t, ece * rex);
  ece = std::min(ece, SubDessin::Echelle_Elevation(total + m.metres_gauche + m.metres_droite, largeur, rex));
  while (ece > Echelle_Plancher && deborde(ece)) ece -= Pas_Echelle;
  return ece;
}

Assise_Elevation Assoit_Elevation(const TPoutre& t, const WDessin& w) {
  Assise_Elevation a;
  const double E = a.E = SubDessin::Ece * WDModule1::rex;
  const double Ld = a.ld = (SubCalcul::Porte + SubCalcul::Apg + SubCalcul::Apd) * E;
  const double W = double(w.Largeur_Dessin);
  double Xd = (W - Ld) / 2;
  // Top bars over the left support run on over the previous span, left of the beam, with
  // their dimension line 5 points further; a bar or a starter group may run past the right
  // end too: the elevation moves, as far as its other end allows, so that they stay on the
  // sheet.
  const Debords d = Debords_Elevation(t, E);
  const double debord = d.gauche, debord_d = d.droite;
  // What the bars and their dimension lines leave to the foot's corners and to the section.
  const Debords b = Debords_Elevation(t, E, false);
  a.reste_gauche = b.gauche;
  a.reste_droite = b.droite;
  constexpr double bord = 4;
  if (Xd - debord < bord) Xd = std::max(Xd, std::min(bord + debord, W - bord - Ld - debord_d));
  if (Xd + Ld + debord_d > W - bord) Xd = std::min(Xd, std::max(W - bord - Ld - debord_d, bord + debord));
  a.xd = Xd;
  // Over the support names too long for a line beside their supports, which stand under the
  // lowest dimension line's ticks.
  a.sous_noms = Place_Noms(t, w, Xd, Xd + Ld);
  a.cadres = Dispose_Etiquettes_Cadres(Xd + SubCalcul::Apg * E, E);
  return a;
}

namespace {

// Dispose_Elevation with the secondary beams' places dimensioned as `c` says, keeping `plancher`
// points over the top face at the least.
Disposition_Elevation Dispose(const TPoutre& t, const WDessin& w, const Place_Vues& vues, bool avec_coupe,
                              const Cotes_Secondaires& c, double plancher = Dessus_Elevation_Min) {
  const double secondaires = Cotes_Poutres_Secondaires(t, c);
  const double tableau = vues.bas_entete;
  const Assise_Elevation a = vues.elevation ? *vues.elevation : Assoit_Elevation(t, w);
  const double E = a.E, Ld = a.ld, Xd = a.xd;
  const Niveaux_Ligne_Basse bas_vue{a.cadres ? a.cadres->rangs : 2};
  const double W = double(w.Largeur_Dessin), H = double(w.Hauteur_Dessin);
  const double coupe = t.FlCoupe && avec_coupe ? Bas_Coupe(t, vues.coupe, vues.ecc, Xd - a.reste_gauche - Au_Dela_Gauche, Xd + Ld + a.reste_droite + Au_Dela_Droite) + Sous_Coupe : -INFINITY;
  const double ht = SubCalcul::Ht;
  const double hd = Nomenclature::Entete().FlHauteur_Fixe ? Hd_Fixe : ht * E;
  double attentes_max = INFINITY;
  // The highest the top face may stand at a height h: what rises above it clear of the
  // schedule, and of the section above what stands under the section.
  auto haut = [&](double h) {
    const double v = ht > 0 ? h / ht : 0;
    return std::max(tableau + Dessus(t, v, E, -INFINITY, Xd, attentes_max, secondaires, plancher),
                    coupe + Dessus(t, v, E, vues.coupe.x, Xd, attentes_max, secondaires, plancher));
  };
  // Starter bars and lifting hooks rise above the top face at the height's scale: when they
  // would push the elevation further down than the schedule and the section alone do, and
  // past the sheet's foot, the height is drawn smaller, which shortens them with it (tall
  // starter bars are then drawn broken before the beam gets too low to hold its own texts);
  // half the usual height at least, and then only as much less as keeps it on the sheet. The
  // foot is the band of the beam's name and the program's, at the bottom corners, unless the
  // elevation stands clear of both.
  const double O = (w.MyPSetup ? std::fabs(double(w.MyPSetup->pageLeft())) : 0) + SubDessin::Retrait_Feuille;
  const bool coins = Xd - a.reste_gauche - Au_Dela_Gauche < O + Coin_Gauche ||
                     Xd + Ld + a.reste_droite + Au_Dela_Droite > W - O - Coin_Droit;
  // Under a long schedule too: the beam's name is right under the lowest dimension line's end.
  // And over the long support names.
  const double sous_noms = a.sous_noms;
  const double bas = std::min(sous_noms, coins ? H - Bande_Pied : std::max(H - Marge_Pied, std::max(tableau, coupe) + Dessus_Elevation_Min + hd + bas_vue.pied));
  const double feuille = std::min(H - Marge_Pied, sous_noms);

  Disposition_Elevation r;
  r.xd = Xd;
  // The room it asks at the least height it is given to make room, its tall starter bars
  // broken, above the foot's band: where it lacks that, the title block gives way first.
  {
    const double h = Nomenclature::Entete().FlHauteur_Fixe ? Hd_Min : std::min(Hd_Min, ht * E);
    attentes_max = Attentes_Min;
    r.manque = haut(h) + std::max(0.0, h) + bas_vue.pied - std::min(H - Bande_Pied, sous_noms);
    attentes_max = INFINITY;
  }
  double Hd = hd;
  auto retrecit = [&](double plancher, double limite) {
    while (Hd > plancher && haut(Hd) + Hd + bas_vue.pied > limite) Hd = std::max(plancher, Retrait_Hauteur * Hd);
  };
  double plus_haute = 0;  // the tallest starter bar, m
  for (const TAttentes& a : t.Attentes)
    if (a.Diam > 0) plus_haute = std::max(plus_haute, a.Lh);
  if (plus_haute > 0 && ht > 0) {
    retrecit(Hd_Min_Attentes, bas);
    // Their length is written in the schedule and dimensioned nowhere on the elevation: a
    // break there hides nothing the sheet says.
    for (double h = plus_haute * Hd / ht; h > Attentes_Min && haut(Hd) + Hd + bas_vue.pied > bas;) {
      h = std::max(Attentes_Min, h - 2);
      attentes_max = h;
    }
  }
  retrecit(Hd_Min, bas);
  // Past the sheet's foot, or over the long names, which have no other place: under a long
  // schedule the beam is drawn less high still rather than set them over the dimension lines
  // or off the page, even where its lowest dimension line then stands level with the corners'
  // texts, which move clear of it.
  retrecit(Hd_Min_Feuille, feuille);
  r.hd = Hd;
  r.attentes_max = attentes_max;
  // Raised for a deep beam, so that its lowest dimension line passes over the beam's name at
  // the bottom of the sheet; lowered under a long schedule, with room for what is drawn above
  // the beam.
  r.yd = std::max(std::min({Haut_Elevation * H, H - Bande_Pied - bas_vue.pied - Hd, sous_noms - bas_vue.pied - Hd}), haut(Hd));
  r.depasse = r.yd + Hd + bas_vue.pied - feuille;
  r.secondaires = c;
  r.bas = bas_vue;
  r.cadres = a.cadres;
  return r;
}

}  // namespace

Disposition_Elevation Dispose_Elevation(const TPoutre& t, const WDessin& w, const Place_Vues& vues,
                                        bool avec_coupe) {
  // The stacked lines raised a row of marks where the page holds them so. Not over starter bars:
  // their spacing line runs over the marks' row and their mark rises from it, its leader down
  // across whatever line stands over that one; there the lines keep to the row's top as they
  // always have.
  const bool attentes = std::any_of(t.Attentes.begin(), t.Attentes.end(), [](const TAttentes& a) { return a.Diam > 0; });
  if (!attentes && Cotes_Poutres_Secondaires(t) > 0) {
    Cotes_Secondaires releve;
    releve.releve = Releve_Cotes_Secondaires;
    const Disposition_Elevation l = Dispose(t, w, vues, avec_coupe, releve);
    if (!(l.depasse > 0)) return l;
  }
  const Disposition_Elevation r = Dispose(t, w, vues, avec_coupe, {});
  // Stacked, the lines of the secondary beams' places take 15 points a load over the elevation:
  // a girder carrying eight or ten of them, with a boat bars' row each in the schedule, runs
  // past a landscape page's foot even drawn at its least height. There the places are
  // dimensioned as one chain of intervals, which keeps every place on the sheet (the sum of
  // the intervals up to it), every value read against its own ticks, and the schedule's rows,
  // marks and weights as they are: a row a load, as the schedule has always listed the boat bars
  // and as the drawing file hands them to the CAD program (merging alike rows would renumber the
  // marks after them, and do nothing for secondary beams of different sizes, nor for those hung
  // up by stirrups, which have no rows). Where the stacked lines keep to the page, they stay.
  if (!(r.depasse > 0)) return r;
  if (!(Cotes_Poutres_Secondaires(t, {true}) < Cotes_Poutres_Secondaires(t))) return r;
  // The chain's values lifted less high, one step at a time, while the elevation runs past the
  // foot; then the chain lowered onto the first line's level, which leaves the marks a row alone.
  Disposition_Elevation m{};
  bool essaye = false;
  // The chain too raised a row of marks first, where no starter bars stand, leaving the marks
  // three rows under it; its values lifted a step less, so that it takes over the top face
  // about the room of the chain at its usual level (103 points against 99), which the corner
  // blocks keep clear of.
  if (!attentes) {
    const Disposition_Elevation c = Dispose(
        t, w, vues, avec_coupe, {true, Niveau_Chaine_Secondaires + Releve_Cotes_Secondaires, SubDessin::Levees_Cote[1]});
    if (!(c.depasse > 0)) return c;
  }
  for (auto h = std::rbegin(SubDessin::Levees_Cote); h != std::rend(SubDessin::Levees_Cote); ++h) {
    const double levee = *h;
    const Disposition_Elevation c = Dispose(t, w, vues, avec_coupe, {true, Niveau_Chaine_Secondaires, levee});
    if (!(c.depasse > 0)) return c;
    if (!essaye || c.depasse < m.depasse) m = c, essaye = true;
  }
  const Disposition_Elevation s =
      Dispose(t, w, vues, avec_coupe, {true, Niveau_Chaine_Serree, Levee_Chaine_Serree}, Dessus_Elevation_Serre);
  return s.depasse < m.depasse ? s : m;
}

std::optional<Disposition_Elevation> Dispose_Deux_Rangs(const TPoutre& t, const WDessin& w, const Place_Vues& vues,
                                                        const Disposition_Elevation& d) {
  if (!(d.secondaires.en_chaine && d.secondaires.niveau == Niveau_Chaine_Serree)) return std::nullopt;
  // Each value between its own ticks, as Place_Cote sets it, at the least size it may take.
  const double E = vues.elevation ? vues.elevation->E : Assoit_Elevation(t, w).E;
  Placement::Style_Texte s;
  s.taille = SubDessin::Taille_Min_Cote;
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(s.police, s.taille, s.gras);
  const std::vector<double> places = Places_Chaine_Secondaires(t);
  for (std::size_t k = 0; k + 1 < places.size(); ++k)
    if (!(m.width(Module1::rtoa((places[k + 1] - places[k]) * 100, 0)) + 2 <= (places[k + 1] - places[k]) * E))
      return std::nullopt;
  const Disposition_Elevation r = Dispose(t, w, vues, true, {true, Niveau_Chaine_Deux_Rangs, Levee_Chaine_Deux_Rangs},
                                          Dessus_Elevation_Serre);
  if (r.depasse > 0) return std::nullopt;
  return r;
}

std::optional<Disposition_Elevation> Dispose_Releve(const TPoutre& t, const WDessin& w, const Place_Vues& vues,
                                                    const Disposition_Elevation& d) {
  if (d.secondaires.en_chaine || d.secondaires.releve > 0 || !(Cotes_Poutres_Secondaires(t) > 0)) return std::nullopt;
  Cotes_Secondaires releve;
  releve.releve = Releve_Cotes_Secondaires;
  const Disposition_Elevation r = Dispose(t, w, vues, true, releve);
  if (r.depasse > 0) return std::nullopt;
  return r;
}

namespace {

// Where a neighbouring span's number and arrow may stand, points (the view's units). Inside the
// beam, rows Pas_Rangs_Fleche apart up to Rangs_Fleche of them each way from mid-height: between
// skin bars a pair has hardly more room than its height. The chains whose values it keeps off
// are those within a point more of the rows, so that a row at the window's edge is still asked.
constexpr int Rangs_Fleche = 10;
constexpr double Pas_Rangs_Fleche = 2;
constexpr double Fenetre_Rangs_Fleche = Rangs_Fleche * Pas_Rangs_Fleche + 1;
// Over the top face: a row Sur_Dessus_Fleche over it, clear of the top bars' line drawn on the
// face, then rows Hauteurs_Dessus higher, up to the top bars' marks and chains; their chains
// are asked a point past the rows.
constexpr double Sur_Dessus_Fleche = 4;
constexpr double Hauteurs_Dessus[] = {10, 16, 22, 28, 34, 40, 52, 64};
constexpr double Fenetre_Dessus_Haut = Sur_Dessus_Fleche + Hauteurs_Dessus[7] + 1,
                 Fenetre_Dessus_Bas = Sur_Dessus_Fleche + Hauteurs_Dessus[0] - 1;
// How far towards mid-span a pair slides along a row: inside the beam, finely, where skin bars
// and stirrups leave gaps; over it, and higher over a girder's stacked lines, an em at a time;
// there, where a section beside the end keeps all of those, further in.
constexpr double Glisse_Dedans[] = {0, 6, 12, 18, 24, 36, 48};
constexpr double Glisse_Dessus[] = {0, 12, 24, 36, 48};
constexpr double Glisse_Plus_Loin[] = {60, 72, 84, 96, 120, 144};
// Higher still over a girder's stacked lines of the secondary beams' places: rows from over the
// least room the top bars keep (Dessus_Elevation_Min, 72 points) to over the highest stacked
// line, a row every Pas_Rangs_Hauts, off the lines standing from 60 to 240 over the top face.
constexpr double Premier_Rang_Haut = 70, Dernier_Rang_Haut = 230, Pas_Rangs_Hauts = 6;
constexpr double Fenetre_Hauts_Bas = 60, Fenetre_Hauts_Haut = 240;

// A neighbouring span's number n over its arrow f, at x (the arrow at xf), at an end of the
// elevation: the pair moved towards mid-span, up or down, off the bars and lines that run there;
// with `etiquettes_lues`, off the rows where a stirrup group's label is read too.
void Fleche_Voisine(WDessin& w, const std::string& n, const std::string& f, double x, double xf,
                    std::int64_t alignement, bool etiquettes_lues, const std::optional<Ligne_Largeur>& largeur) {
  using namespace SubDessin;
  const double ym = Yd + Hd / 2;
  Placement::A_Poser a;
  a.texte = n;
  a.style.gras = true;
  a.style.alignement = alignement;
  // The arrow Sous_Numero under the number, or lower when its ink would reach the number's.
  constexpr double Sous_Numero = 10;
  const double sous = std::max(Sous_Numero, 1 - Placement::Boite_Texte(f, 0, 0, a.style).y1);
  a.suites.push_back({f, {xf - x, sous}});
  const double sens = alignement == 2 ? -1 : 1;
  // Rows 2 points apart: between skin bars a pair has hardly more room than its height. Where
  // it has none, the arrow stands beside the number, on the side of the span it points to.
  // Not on a dimension line where its values are read: beside a chain's end "<- 1" reads
  // as a length of the chain.
  const double l = Placement::Boite_Texte(n + " " + f, 0, 0, a.style).Largeur();
  const Lignes_De_Cote au_milieu(ym - Fenetre_Rangs_Fleche, ym + Fenetre_Rangs_Fleche),
      dessus(Yd - Fenetre_Dessus_Haut, Yd - Fenetre_Dessus_Bas);
  // Room for every place offered below at once: the two sets of rows, over the top face, and
  // the rows higher still, both stretches of them.
  a.candidats.reserve(2 * (2 * Rangs_Fleche + 1) * std::size(Glisse_Dedans) + std::size(Glisse_Dessus) +
                      std::size(Hauteurs_Dessus) * std::size(Glisse_Dessus) +
                      (std::size_t((Dernier_Rang_Haut - Premier_Rang_Haut) / Pas_Rangs_Hauts) + 1) *
                          (std::size(Glisse_Dessus) + std::size(Glisse_Plus_Loin)));
  // Nor under or over a dimension line where a stirrup group's label is read: the bare number
  // would read as a spacing of its intervals. Those places are marked as each row is offered,
  // the row asked once, and left to its fallback, with the others: taken only where no other is
  // free, rather than one with a line through it.
  // None of its places stands lower than its rows in the beam reach; without `etiquettes_lues`
  // no row is kept.
  Rangs_D_Etiquettes etiquettes(etiquettes_lues ? ym + Fenetre_Rangs_Fleche : -INFINITY);
  // The section's width line too, drawn after the elevation: over a girder's stacked lines on a
  // portrait page, the number under it would read as one of its spacings.
  if (largeur) etiquettes.Ajoute(largeur->y, largeur->x1, largeur->x2);
  std::vector<std::size_t> sur_etiquettes;
  double ln = NAN;  // the number's width, measured once a row needs it
  // The places of a row offered since `debut`, on baseline y, marked where they stand on one.
  const auto marque = [&](std::size_t debut, double y) {
    const auto* rang = etiquettes.Le_Long(y);
    if (!rang) return;
    if (std::isnan(ln)) ln = Placement::Boite_Texte(n, 0, 0, a.style).Largeur();
    for (std::size_t k = debut; k < a.candidats.size(); ++k) {
      const double x1 = alignement == 2 ? a.candidats[k].x - ln : a.candidats[k].x;
      if (Rangs_D_Etiquettes::Touche(*rang, x1, x1 + ln)) sur_etiquettes.push_back(k);
    }
  };
  auto rangs = [&] {
    for (const bool libre : {true, false}) {
      const std::size_t avant = a.candidats.size();
      for (int k = 0; k <= 2 * Rangs_Fleche; ++k) {
        const double dy = (k % 2 == 0 ? 1 : -1) * double((k + 1) / 2) * Pas_Rangs_Fleche;
        const std::size_t debut = a.candidats.size();
        for (double d : Glisse_Dedans) {
          const double xc = x + sens * d;
          if (!libre || !au_milieu.Sur(xc - l, xc + l, ym + dy)) a.candidats.push_back({xc, ym + dy});
        }
        marque(debut, ym + dy);
      }
      if (a.candidats.size() > avant) break;
    }
  };
  rangs();
  a.autrement = a.candidats.size();
  const double cote = Placement::Boite_Texte(" " + f, 0, 0, a.style).Largeur();
  a.decalages_autrement.push_back({-sens * cote, 0});
  rangs();
  // Skin bars closer than a line of text leave no row inside the beam: over its top face,
  // higher over a short span whose top bars' marks and chains stand there, off the places
  // where a dimension's values are read.
  {
    const std::size_t debut = a.candidats.size();
    for (double d : Glisse_Dessus) a.candidats.push_back({x + sens * d, Yd - Sur_Dessus_Fleche});
    marque(debut, Yd - Sur_Dessus_Fleche);
  }
  for (double h : Hauteurs_Dessus) {
    const std::size_t debut = a.candidats.size();
    for (double d : Glisse_Dessus) {
      const double xc = x + sens * d;
      if (!dessus.Sur(xc - l, xc + l, Yd - Sur_Dessus_Fleche - h)) a.candidats.push_back({xc, Yd - Sur_Dessus_Fleche - h});
    }
    marque(debut, Yd - Sur_Dessus_Fleche - h);
  }
  // Over a girder's stacked dimension lines, where they and the marks take all of that, still at
  // the end of the span: higher, a row at a time, rather than on one of the lines.
  const Lignes_De_Cote plus_haut(Yd - Fenetre_Hauts_Haut, Yd - Fenetre_Hauts_Bas);
  const auto rangs_hauts = [&](const auto& decalages) {
    for (double h = Premier_Rang_Haut; h <= Dernier_Rang_Haut; h += Pas_Rangs_Hauts) {
      const std::size_t debut = a.candidats.size();
      for (double d : decalages) {
        const double xc = x + sens * d;
        if (!plus_haut.Sur(xc - l, xc + l, Yd - Sur_Dessus_Fleche - h))
          a.candidats.push_back({xc, Yd - Sur_Dessus_Fleche - h});
      }
      marque(debut, Yd - Sur_Dessus_Fleche - h);
    }
  };
  rangs_hauts(Glisse_Dessus);
  // Where a section beside the span's end keeps all of those, further into the span (only over
  // stacked lines: elsewhere the rows nearer hold a free place).
  if (!plus_haut.Aucune()) rangs_hauts(Glisse_Plus_Loin);
  if (!sur_etiquettes.empty() && sur_etiquettes.size() < a.candidats.size()) {
    Placement::A_Poser toutes = a;
    std::vector<Point> gardees;
    gardees.reserve(a.candidats.size() - sur_etiquettes.size());
    std::size_t autrement = 0, s = 0;
    for (std::size_t k = 0; k < a.candidats.size(); ++k) {
      if (s < sur_etiquettes.size() && sur_etiquettes[s] == k) {
        ++s;
        continue;
      }
      gardees.push_back(a.candidats[k]);
      autrement += k < a.autrement;
    }
    a.candidats = std::move(gardees);
    a.autrement = autrement;
    a.repli = Repli(std::move(toutes));
  }
  Pose(w, std::move(a));
}

// What the elevation's texts keep off beside the texts of the sheet's corners, which come last:
// the schedule (two cells wide from the footer's cursor) down to its foot `sous_tableau`; and a
// section under the schedule, drawn after the elevation, beside the elevation's ends and its
// names outside them.
std::vector<Placement::Boite> Reserves_Elevation(const TPoutre& t, const Place_Vues& vues, double sous_tableau) {
  using namespace SubDessin;
  std::vector<Placement::Boite> reserves;
  // The footer's column beside the schedule reaches as low as the schedule's foot, to the sheet's
  // right.
  if (sous_tableau > 0) reserves.push_back({0, 0, vues.pied_a_cote ? INFINITY : xo + 2 * dx, sous_tableau});
  if (vues.coupe.sous && t.FlCoupe) {
    const Etendue_Coupe c = Etendue_Coupe_Poutre(t, vues.coupe, vues.ecc);
    if (c.bas > vues.coupe.y) reserves.push_back({c.x1, vues.coupe.y, c.x2, c.bas});
  }
  return reserves;
}

}  // namespace

namespace {

constexpr double Apercu_Gauche = 20, Apercu_Haut = 80, Apercu_Hauteur = 50;
// The elevation at the place and the height d gives it, its secondary beams' places dimensioned
// as d says.
void Applique(WDessin& w, const Disposition_Elevation& d) {
  using namespace SubDessin;
  Xd = d.xd;
  Yd = d.yd;
  Hd = d.hd;
  Attentes_Max = d.attentes_max;
  Ligne_Basse = d.bas;
  Cadres_Elevation = d.cadres;
  w.Echelle = 100 / Ece;
}

// The view's scale and place on the sheet (or the preview's); on the sheet, the schedule's foot
// it stays under and its layout, which says how it draws the secondary beams' lines.
void Situe_Elevation(const TPoutre& t, WDessin& w, bool final, const Place_Vues& vues, double& sous_tableau,
                     Disposition_Elevation& d) {
  using namespace SubDessin;
  SubCalcul::Porte = t.Don[0];
  SubCalcul::Apg = t.Don[3];
  SubCalcul::Apd = t.Don[4];
  if (!final) {
    // The preview's vertical scale is Hd / Ht: take this span's own height and width, not
    // what another span or the last section preview left.
    SubCalcul::Ht = t.Don[2];
    SubCalcul::B0 = t.Don[1];
    Ece = 2;
  } else if (!(Ece > 0) || !std::isfinite(Ece)) {
    // The title block chooses the scale; a sheet drawn without it still gets a finite one.
    Ece = Echelle_Elevation(SubCalcul::Porte + SubCalcul::Apg + SubCalcul::Apd,
                            double(w.Largeur_Dessin), WDModule1::rex);
  }
  E = (final ? Ece : 2) * WDModule1::rex;
  Attentes_Max = INFINITY;
  Ld = (SubCalcul::Porte + SubCalcul::Apg + SubCalcul::Apd) * E;
  if (!final) {
    // The preview's canvas: the elevation 20 in from its left edge, its top face 80 down (the
    // loads' symbols over it), 50 deep whatever the beam's height.
    Yd = Apercu_Haut;
    Xd = Apercu_Gauche;
    Hd = Apercu_Hauteur;
    Ligne_Basse = {};
    Cadres_Elevation.reset();
    w.Echelle = 50;
    return;
  }
  // What the elevation must stay under: the schedule, and the section where the two share the
  // sheet's width.
  sous_tableau = vues.Encre_Tableau();
  d = Dispose_Elevation(t, w, vues);
  Applique(w, d);
}

// What drawing an elevation changes besides adding to the sheet: the marks' counter, the bar
// drawings' offsets, the schedule's cursor the stirrup groups leave, the stirrup series the
// spacing line consumes, and the top bars' hooked ends, whose lengths it stores unsigned. Taken
// before the view is drawn, so that it may be drawn again.
struct Avant_Elevation {
  std::int64_t objets;
  int nbb;
  double Pp, Dp, Dpi, dx, dy;
  std::int64_t groupes;
  std::string espact;
  TabAcier AG;
  explicit Avant_Elevation(const WDessin& w)
      : objets(w.Dim_Liste), nbb(SubDessin::nbb), Pp(SubDessin::Pp), Dp(SubDessin::Dp), Dpi(SubDessin::Dpi),
        dx(SubDessin::dx), dy(SubDessin::dy), groupes(w.Nb_groupe), espact(SubCalcul::Espact), AG(SubCalcul::AG) {}
  // The sheet and the state as they were: the view's objects, the last first, taken off.
  void Rend(WDessin& w) const {
    while (w.Dim_Liste > objets) w.Delete_Objet(w.Dim_Liste);
    SubDessin::nbb = nbb, SubDessin::Pp = Pp, SubDessin::Dp = Dp, SubDessin::Dpi = Dpi;
    SubDessin::dx = dx, SubDessin::dy = dy;
    w.Nb_groupe = groupes;
    SubCalcul::Espact = espact;
    SubCalcul::AG = AG;
  }
};

// The bar families in the order of the schedule's rows, each taking its marks from nbb; whether
// the top bars' length rows run through the strut bars' height dimension (Elevation_Chapeaux).
bool Aciers_Elevation(TPoutre& t, WDessin& w, const Cotes_Secondaires& secondaires) {
  Elevation_AcierInf(t, w);
  if (t.RChargauche) Elevation_Uappui_Gauche(t, w);
  if (t.RChardroite) Elevation_Uappui_Droit(t, w);
  if (SubCalcul::Apg > 0 && SubCalcul::Apd > 0) Elevation_AcierSup(t, w);
  const bool par_bielles = Elevation_Chapeaux(t, w);
  if (SubCalcul::A_015M0(1, 0) > 0) Elevation_Aciers_015M0_Gauche(t, w);
  if (SubCalcul::A_015M0(2, 0) > 0) Elevation_Aciers_015M0_Droit(t, w);
  Elevation_ATrans(t, w);
  Elevation_Acier_Peau(t, w);
  Elevation_Barres_bielles(t, w);
  Elevation_Barres_bateau(t, w, secondaires);
  Elevation_A_Attentes(t, w, true, secondaires);
  if (t.Fl_Prefa) Elevation_Aciers_Levage(t, w, true);
  return par_bielles;
}

// The neighbouring spans' numbers, each over its arrow, at the ends: in from the left end by
// Dans_Bout_Gauche; at the right, the number's right end Dans_Bout_Droit in from it and the
// arrow's Fleche_Bout_Droit, so that the arrow points past the end it stands at.
constexpr double Dans_Bout_Gauche = 10, Dans_Bout_Droit = 15, Fleche_Bout_Droit = 20;
void Fleches_Voisines(const TPoutre& t, WDessin& w, const std::optional<Ligne_Largeur>& largeur) {
  using namespace SubDessin;
  // The rows where a stirrup group's label is read are asked on a girder's sheet: the secondary
  // beams' places stack chains over its top face among the rows the numbers try there. No other
  // sheet was found to set a number on one, and the rows' asking costs every sheet.
  const bool maitresse = std::any_of(std::begin(t.Ch) + 1, std::begin(t.Ch) + 11, [](const auto& c) { return c[4] > 0; });
  if (t.Num[1] != 0)
    Fleche_Voisine(w, Module1::rtoa(t.Num[1], 0), "<-", Xd + Dans_Bout_Gauche, Xd + Dans_Bout_Gauche, 0, maitresse,
                   largeur);
  if (t.Num[2] != 0) {
    const std::string n = Module1::rtoa(t.Num[2], 0);
    const Placement::Style_Texte gras{12, 0, true};
    Fleche_Voisine(w, n, "->", Xd + Ld - Dans_Bout_Droit + Placement::Boite_Texte(n, 0, 0, gras).Largeur(),
                   Xd + Ld - Fleche_Bout_Droit + Placement::Boite_Texte("->", 0, 0, gras).Largeur(), 2, maitresse,
                   largeur);
  }
}

}  // namespace

namespace {

// What drawing the elevation left for want of room: how many marks have their leader across a
// band kept clear of them, and whether the top bars' length rows run through the strut bars'
// height dimension.
struct Trace_Laisse {
  std::size_t a_travers = 0;
  bool chapeaux_par_bielles = false;
  std::array<bool, 2> rendus{};  // the support names the placer handed back, left and right
};

// The elevation drawn where Situe_Elevation put it, its texts set once its lines are.
Trace_Laisse Trace_Elevation(TPoutre& t, WDessin& w, bool final, const Place_Vues& vues, double sous_tableau,
                             const Cotes_Secondaires& secondaires) {
  using namespace SubDessin;
  Debut_Textes(w);
  if (final) {
    // The corners' blocks may move off their corners: a text with no free place but over one
    // takes it. Entered in the sheet's record, which the view's placer and the names' ask.
    Placement::Occupation& registre = w.Registre();
    for (const Placement::Boite& b : Places_Coins(t, w)) registre.Entre(Placement::Sorte::Coin, b);
    for (const Placement::Boite& b : Reserves_Elevation(t, vues, sous_tableau))
      registre.Entre(Placement::Sorte::Reserve, b);
  }
  // The preview sets its texts by the sheet's rules too: once its lines are drawn, clear of them.
  Differe = true;
  DesPoutreElevation(t, w);
  if (!final) {
    DessineCharges(t, w);
    if (t.Fl_Prefa && SubCalcul::Ht > 0) {
      t.Calcul_Aciers_Levage();
      Elevation_Aciers_Levage(t, w, false);
    }
  }
  Trace_Laisse laisse;
  if (final) laisse.chapeaux_par_bielles = Aciers_Elevation(t, w, secondaires);
  CotationElevation(t, w, final);
  Fleches_Voisines(t, w,
                   final && t.FlCoupe ? std::optional(Ligne_Largeur_Coupe(t, vues.coupe, vues.ecc)) : std::nullopt);
  // Its lines all drawn, the sheet's texts keep an em clear along the lines of the corners it
  // leaves at their places; the preview draws no corners.
  if (final)
    for (const Placement::Boite& b : Lignes_Seules_Coins(t, w, Placement::Registre_Lu(w)))
      w.Registre().Entre(Placement::Sorte::Cedable, b);
  Pose_Textes(w);
  laisse.a_travers = Attente.A_Travers();
  // The support names the placer handed back, for want of a free place beside their support.
  std::array<bool, 2>& rendus = laisse.rendus;
  for (const int k : Attente.Rendus()) rendus.at(std::size_t(k)) = true;
  Pose_Noms(t, w, rendus, final);
  Differe = false;
  return laisse;
}

// Whether the top bars over the left support have length rows there that may meet the strut
// bars' height dimension at that end.
bool Bielles_A_Gauche() {
  return SubCalcul::Nlg > 0 && (SubCalcul::A_bielle_gauche[1][1] > 0 || SubCalcul::A_bielle_gauche[2][1] > 0);
}

// The elevation drawn as d lays it out, once what the last drawing added is taken off.
Trace_Laisse Retrace(TPoutre& t, WDessin& w, const Place_Vues& vues, double sous_tableau, const Avant_Elevation& avant,
                     const Disposition_Elevation& d) {
  avant.Rend(w);
  Applique(w, d);
  return Trace_Elevation(t, w, true, vues, sous_tableau, d.secondaires);
}

// The layouts that stand the elevation higher than `fin` over its secondary beams' places,
// keeping it on the page, in the order of the least change: its stacked lines back on the marks'
// row's top where `fin` raised them a row (the page holding them so), then on one chain of
// intervals, as Dispose_Elevation lays them where the stacked lines would run past the page's
// foot, its values lifted less and less high.
std::vector<Disposition_Elevation> Plus_Haut(const TPoutre& t, const WDessin& w, const Place_Vues& vues,
                                             const Disposition_Elevation& fin) {
  std::vector<Disposition_Elevation> r;
  if (fin.secondaires.en_chaine || !(Cotes_Poutres_Secondaires(t) > 0)) return r;
  auto garde = [&](const Disposition_Elevation& d) {
    if (d.yd < fin.yd && !(d.depasse > 0)) r.push_back(d);
  };
  if (fin.secondaires.releve > 0) garde(Dispose(t, w, vues, true, {}));
  if (std::none_of(t.Attentes.begin(), t.Attentes.end(), [](const TAttentes& a) { return a.Diam > 0; }))
    garde(Dispose(t, w, vues, true, {true, Niveau_Chaine_Secondaires + Releve_Cotes_Secondaires, SubDessin::Levees_Cote[1]}));
  for (auto h = std::rbegin(SubDessin::Levees_Cote); h != std::rend(SubDessin::Levees_Cote); ++h)
    garde(Dispose(t, w, vues, true, {true, Niveau_Chaine_Secondaires, *h}));
  garde(Dispose(t, w, vues, true, {true, Niveau_Chaine_Serree, Levee_Chaine_Serree}, Dessus_Elevation_Serre));
  return r;
}

// Whether a support name of the elevation as drawn stands under its lowest dimension line, set
// apart there or handed back by the placer (Pose_Noms).
bool Noms_Sous_Lignes(const TPoutre& t, const WDessin& w, const Trace_Laisse& l) {
  using namespace SubDessin;
  const double W = double(w.Largeur_Dessin);
  return l.rendus[0] || l.rendus[1] || (t.AppuiG != " " && Nom_A_Part(t.AppuiG, true, W, Xd, Xd + Ld)) ||
         (t.AppuiD != " " && Nom_A_Part(t.AppuiD, false, W, Xd, Xd + Ld));
}

// Where the top bars' length rows run through the strut bars' height dimension (`laisse`, as
// `fin` drew the view), for want of room under its foot on the page, and the elevation stands as
// high as the lines over it allow: the room they need is taken from those lines, the view drawn
// again at each layout of Plus_Haut in turn. The first whose rows keep clear of the dimension,
// with no more leaders across a band, is kept; else the sheet as it was. Not where a support
// name stands under the lowest dimension line: rows sent under the dimension go on down there,
// where no row knows of a name the placer hands back. The scale would give them nothing: the
// rows, the chains they keep from and the lines over the beam are set in points, and a beam the
// page leaves at its least height keeps that height at any scale.
void Place_Chapeaux(TPoutre& t, WDessin& w, const Place_Vues& vues, double sous_tableau, const Avant_Elevation& avant,
                    const Disposition_Elevation& fin, const Trace_Laisse& laisse) {
  for (const Disposition_Elevation& d : Plus_Haut(t, w, vues, fin)) {
    const Trace_Laisse l = Retrace(t, w, vues, sous_tableau, avant, d);
    if (!l.chapeaux_par_bielles && l.a_travers <= laisse.a_travers && !Noms_Sous_Lignes(t, w, l)) return;
  }
  Retrace(t, w, vues, sous_tableau, avant, fin);
}

}  // namespace

void Dessine_Elevation(TPoutre& t, WDessin& w, bool final, const Place_Vues& vues) {
  double sous_tableau = 0;  // the schedule's foot, its footer's ink, which the view's texts keep under
  Disposition_Elevation d;
  Situe_Elevation(t, w, final, vues, sous_tableau, d);
  // Over the serried chain of the secondary beams' places the marks have one row: where a mark
  // finds no place on it clear of the chain, room is made for a second row, the chain raised
  // over it, and the view drawn again. Over starter bars the stacked lines of the secondary
  // beams' places keep to the marks' row's top: where a starter group's mark is left with its
  // leader across one of them, they are raised a row, the elevation lowered with them where the
  // page holds it, and the view drawn again. Where the top bars' length rows are left running
  // through the strut dimension, the view is drawn again standing higher (Place_Chapeaux).
  // Every other sheet is drawn once, as it was.
  const bool serree = final && d.secondaires.en_chaine && d.secondaires.niveau == Niveau_Chaine_Serree;
  const bool empilees = final && !d.secondaires.en_chaine && !(d.secondaires.releve > 0) &&
                        std::any_of(t.Attentes.begin(), t.Attentes.end(), [](const TAttentes& a) { return a.Diam > 0; }) &&
                        Cotes_Poutres_Secondaires(t) > 0;
  const bool bielles = final && Bielles_A_Gauche();
  std::optional<Avant_Elevation> avant;
  if (serree || empilees || bielles) avant.emplace(w);
  Trace_Laisse laisse = Trace_Elevation(t, w, final, vues, sous_tableau, d.secondaires);
  if (laisse.a_travers > 0 && (serree || empilees)) {
    if (const std::optional<Disposition_Elevation> autre =
            serree ? Dispose_Deux_Rangs(t, w, vues, d) : Dispose_Releve(t, w, vues, d)) {
      d = *autre;
      laisse = Retrace(t, w, vues, sous_tableau, *avant, d);
    }
  }
  if (bielles && laisse.chapeaux_par_bielles) Place_Chapeaux(t, w, vues, sous_tableau, *avant, d, laisse);
}

namespace {

// Where a support name may stand: the page's width and height, the elevation's ends, its
// supports' inner faces and its underside.
struct Lieux_Nom {
  double W, H, Xd, xR, xAg, xAd, yB;
};

// How far down a support name broken in lines beside its support moves, Rangs_Nom at a time,
// where its first rows are taken: from its first row (Nom_Sous_Appui) down to about the rows a
// name takes under the lowest chain (Ligne_Basse.noms and two rows more), no lower: as much
// further as that chain stands under its usual level.
constexpr double Descente_Nom = 140;
double Descente_Nom_Elevation() { return Descente_Nom + (Ligne_Basse.noms - Niveaux_Ligne_Basse{}.noms); }

// A support name broken in lines no wider than `place`, between words, smaller down to 8 points
// when a word alone is wider; with `dans_les_mots`, a word wider still broken inside itself at
// 8 points. Set from x (to its left when `a_gauche`) at the baselines y + dy, when the lines end
// on the page; with `remonte`, raised as far as they need to. False where it is not so set.
bool Nom_En_Lignes(WDessin& w, const std::string& texte, bool gauche, const Lieux_Nom& p, double place, double x,
                   double y, std::initializer_list<double> dys, bool dans_les_mots, bool a_gauche,
                   bool remonte = false) {
  using namespace SubDessin;
  constexpr double bord = 2;
  const double H = p.H;
  Placement::A_Poser a;
  a.texte = texte;
  const double l = Placement::Boite_Texte(texte, 0, 0, a.style).Largeur();
  if (!(l > place && place > 0)) return false;
  for (Placement::Style_Texte s = a.style; s.taille >= Taille_Min_Nom; s.taille -= 1) {
    const Placement::Coupure c = Placement::Coupe_Mots(texte, place, s);
    // A break at a space or a separator is between words; one inside a word waits for
    // the smallest size, and for leave to break there.
    if ((!dans_les_mots || s.taille > Taille_Min_Nom) && c.dans_un_mot) continue;
    if (c.lignes.empty()) continue;
    const double montee = y + std::max(dys) + (s.taille + 1) * double(c.lignes.size() - 1) - (H - bord);
    if (montee > 0 && !remonte) continue;
    a.style = s;
    a.texte = c.lignes[0];
    for (std::size_t k = 1; k < c.lignes.size(); ++k)
      a.suites.push_back({c.lignes[k], {0, (s.taille + 1) * double(k)}});
    a.style.alignement = a_gauche ? 2 : 0;
    for (double dy : dys) a.candidats.push_back({x, y + dy - std::max(0.0, montee)});
    // Lower down, under the dimension lines beside the support, where those places are
    // taken: the lines must still end on the page.
    const double bas = (s.taille + 1) * double(c.lignes.size() - 1);
    if (!remonte)
      for (double dy = std::max(dys) + Rangs_Nom; y + dy + bas <= H - bord && dy <= Descente_Nom_Elevation(); dy += Rangs_Nom)
        a.candidats.push_back({x, y + dy});
    a.marge = Ecart_Nom(s);
    if (Differe) a.rendu = gauche ? 0 : 1;
    Pose(w, std::move(a));
    return true;
  }
  return false;
}

// A support name beside its support (see DesPoutreElevation), or broken in lines there.
void Pose_Nom_Appui(WDessin& w, const std::string& texte, bool gauche, const Lieux_Nom& p) {
  using namespace SubDessin;
  const double W = p.W, H = p.H, Xd = p.Xd, xR = p.xR, xAg = p.xAg, xAd = p.xAd, yB = p.yB;
  if (Differe && Nom_A_Part(texte, gauche, W, Xd, xR)) return;
  Placement::A_Poser a;
  a.texte = texte;
  const double l = Placement::Boite_Texte(texte, 0, 0, a.style).Largeur();
  constexpr double bord = 2;
  auto en_lignes = [&](double place, double x, double y, std::initializer_list<double> dys, bool dans_les_mots,
                       bool a_gauche, bool remonte = false) {
    return Nom_En_Lignes(w, texte, gauche, p, place, x, y, dys, dans_les_mots, a_gauche, remonte);
  };
  const double dehors = gauche ? Xd - Pres_Trait_Nom - bord : W - bord - xR - Pres_Trait_Nom;
  const double x_dehors = gauche ? Xd - Pres_Trait_Nom : xR + Pres_Trait_Nom;
  if (en_lignes(dehors, x_dehors, yB + Nom_Sous_Appui, {0., Rangs_Nom, 2 * Rangs_Nom, -Rangs_Nom}, false, gauche)) return;
  // Else on one line where it fits: within its support, beside it, inside the span; or from
  // the support's outer face under the lowest dimension line, rather than inside the span
  // among its marks. There each name keeps to its half of the page, the right one clear of
  // the beam's name at the bottom right corner.
  const double O = (w.MyPSetup ? std::fabs(double(w.MyPSetup->pageLeft())) : 0) + Retrait_Feuille;
  const double m1 = gauche ? bord : W / 2 + Demi_Entre_Moities, m2 = gauche ? W / 2 - Demi_Entre_Moities : W - O - Coin_Droit;
  const double xs[3] = {gauche ? xAg - Dans_Appui_Nom - l : xAd + Dans_Appui_Nom,
                        gauche ? Xd - Pres_Trait_Nom - l : xR + Pres_Trait_Nom,
                        gauche ? xAg + Pres_Trait_Nom : xAd - Pres_Trait_Nom - l};
  for (double dy : {0., Rangs_Nom})
    for (double x : xs)
      if (x >= bord && x + l <= W - bord) a.candidats.push_back({x, yB + Nom_Sous_Appui + dy});
  if (l > m2 - m1 && a.candidats.empty()) {
    // Nowhere on one line: broken in lines in its half of the page there, inside its words
    // if need be, raised as far as its last line needs to end on the page; written whole,
    // rather than lost or set off the sheet.
    if (!en_lignes(m2 - m1, m1, yB + Ligne_Basse.noms, {0., Rangs_Nom, 2 * Rangs_Nom}, true, false, true))
      en_lignes(W - 2 * bord, bord, yB + Ligne_Basse.noms, {0., Rangs_Nom, 2 * Rangs_Nom}, true, false, true);  // a page too narrow for halves
    return;
  }
  const double x_dessous = gauche ? Xd : xR - l;
  const double x1 = l <= m2 - m1 ? m1 : bord, x2 = l <= m2 - m1 ? m2 - l : W - bord - l;
  const double x = std::clamp(x_dessous, x1, x2);
  const double dys[] = {0., Rangs_Nom, 2 * Rangs_Nom};
  for (double dy : dys) a.candidats.push_back({x, std::min(yB + Ligne_Basse.noms + dy, H - bord)});
  // Set after the view's other texts, the name may find those rows taken under its support
  // (a lifted value there at the page's foot): it moves along them an em at a time, nearest
  // its support first, rather than stand over that value; no farther than it is still read
  // as that support's.
  a.marge = Ecart_Nom(a.style);
  if (Differe) a.rendu = gauche ? 0 : 1;
  a.candidats.reserve(a.candidats.size() + 3 * 2 * Ems_Nom_Le_Long);
  for (int k = 1; x1 <= x2 && k <= 2 * std::min(Ems_Nom_Le_Long, int((x2 - x1) / a.marge) + 1); ++k)
    if (const double xk = x + Placement::Zigzag(k, a.marge); xk >= x1 && xk <= x2)
      for (double dy : dys) a.candidats.push_back({xk, std::min(yB + Ligne_Basse.noms + dy, H - bord)});
  Pose(w, std::move(a));
}

}  // namespace

void DesPoutreElevation(TPoutre& t, WDessin& w) {
  using namespace SubDessin;
  const double Apg = SubCalcul::Apg, Apd = SubCalcul::Apd;
  const double xR = Xd + Ld, yB = Yd + Hd;
  const double xAg = Xd + Apg * E, xAd = Xd - E * Apd + Ld;
  auto ligne = [&](double x1, double y1, double x2, double y2) {
    w.Add_Line(x1, y1, x2, y2, 0.75, Noir, false, false);
  };
  // The supports' faces run down under the underside past the bar starts' chain in the support
  // (Sous_Poutre.departs_appui), which their strokes frame.
  constexpr double Sous_Appuis = 31;
  ligne(Xd, Yd, xR, Yd);
  if (t.Num[1] == 0) ligne(Xd, Yd, Xd, yB);
  if (Apg != 0) ligne(Xd, yB, Xd, yB + Sous_Appuis);
  if (t.Num[2] == 0) ligne(xR, Yd, xR, yB);
  if (Apd != 0) ligne(xR, yB, xR, yB + Sous_Appuis);
  ligne(xAg, yB, xAd, yB);
  if (Apg > 0) ligne(xAg, yB, xAg, yB + Sous_Appuis);
  if (Apd > 0) ligne(xAd, yB, xAd, yB + Sous_Appuis);

  // A name of one blank is what the entry stores for "no name"; an empty one is still written.
  // Each within its support when it fits there, else beside it, outside the beam first. On the
  // beam sheet a name too long for the room outside the beam is set apart (Pose_Noms). In the
  // preview it is broken in lines there rather than set over the span's marks; one wider than
  // the page, or a word wider than the room, is broken inside its words rather than cut short
  // or set off the sheet.
  const Lieux_Nom lieux{double(w.Largeur_Dessin), double(w.Hauteur_Dessin), Xd, xR, xAg, xAd, yB};
  if (t.AppuiG != " ") Pose_Nom_Appui(w, t.AppuiG, true, lieux);
  if (t.AppuiD != " ") Pose_Nom_Appui(w, t.AppuiD, false, lieux);

  // The precast level is at the vertical scale Hd / Ht, which a span without a height lacks.
  if (!t.Fl_Prefa || !(SubCalcul::Ht > 0)) return;
  const double a = Nomenclature::Entete().Apprefa / 100 * E;
  const double xh1 = xAg - a, xh2 = xAd + a;
  const double dalles = (t.Don[5] > 0 ? t.Don[5] + t.Don[9] : 0) +
                        (t.Don[6] > 0 ? t.Don[6] + t.Don[10] : 0);
  // Within the beam: slabs deeper than it put the precast element's top at its underside.
  const double yH = std::clamp(Yd + (Hd / SubCalcul::Ht) * dalles / 2, Yd, yB);
  const double contour[4][4] = {
      {xh1, yB, xh2, yB}, {xh2, yB, xh2, yH}, {xh2, yH, xh1, yH}, {xh1, yH, xh1, yB}};
  for (const auto& c : contour) {
    w.Add_Line(c[0], c[1], c[2], c[3], 0.25, Noir, false, false);
    w.Selectionne_Objet();
  }
  if (Controle::Selection_Dans_Cadre(w)) w.DoHachure(0.7853981633974483, 10, 0, false);
}
