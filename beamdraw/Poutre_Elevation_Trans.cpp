// Stirrups, skin bars, strut bars and boat bars in elevation.
#include <algorithm>
#include <cstdint>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "beamdraw/Elevation_Commun.h"
#include "beamdraw/Nomenclature_Barres.h"
#include "beamdraw/Poutre_Elevation.h"
#include "beamdraw/Poutre_Elevation_Barres.h"
#include "beamdraw/SubDessin.h"
#include "beamdraw/Trace.h"
#include "calc/SubCalcul.h"
#include "drawing/sheet/WDessin.h"
#include "records/Module1.h"
#include "records/TPoutre.h"

namespace {
// Where a skin bar stops, metres from the beam's end, at a support of width ap (reduced width
// apr) with or without a beam beyond it.
double Bout_Peau(const TEntet& e, bool voisine, double ap, double apr, double c) {
  if (voisine && !e.FlCroise)
    return e.FlAncrage_droit && c < ap / 2 - 0.01 ? ap - c : ap / 2 + 0.01;
  return e.FlAncrage_droit && c < apr ? ap - c : e.Enr_lateral + 0.01;
}
}  // namespace

namespace {
// The stirrups' angle text, points from right of the middle stirrup at mid-height: first
// Angle_Apres right of it, then beside that place as listed, then over the top face
// (Angle_Sur_Dessus over it) or under the underside (Angle_Sous_Dessous), Angle_Ecarts aside.
constexpr double Angle_Apres = 30;
constexpr Point Angle_A_Cote[] = {{6, 0}, {12, 0}, {6, -12}, {6, 12}, {24, 0}};
// Between skin bars a few points apart: aside, up or down by half a line or a line and a half.
constexpr double Angle_Ecarts_Peau[] = {6., 12., 24., 36.};
constexpr double Angle_Entre_Peau[] = {-6., 6., -18., 18.};
constexpr double Angle_Ecarts[] = {6., 12., 24., 36., 48.};
constexpr double Angle_Sur_Dessus[] = {3., 9., 15., 21.};
constexpr double Angle_Sous_Dessous[] = {12., 18., 24.};
// The stirrups' mark left of the middle stirrup, its frame's right edge 2 points short of it and
// its leader from the frame's middle; the second family's right of it; and the line the leader
// runs down to, across the stirrups, Sous_Milieu_Renvoi over mid-height and Demi_Renvoi each way.
constexpr double Marque_Cadres_Gauche = 16, Milieu_Marque_Cadres = 9, Marque_Cadres_Droite = 4;
constexpr double Sous_Milieu_Renvoi = 5, Demi_Renvoi = 20;
}  // namespace

void Elevation_ATrans(TPoutre& /*t*/, WDessin& w) {
  using namespace SubDessin;
  const double Ang = SubCalcul::Ang;
  const double xc = Xd + (SubCalcul::Apg + SubCalcul::Porte / 2) * E;
  const double ya = Yd + 3, yb = Yd + Hd - 3, yh = Yd + 6, ym = Yd + Hd / 2;
  Trait(w, xc, ya, xc, yb, Plume_Barre);
  Trait(w, xc, ya, xc + 3, yh, Plume_Barre);
  if (Ang == 0) {
    Trait(w, xc - 20, ya, xc - 20, yb, Plume_Barre);
    Trait(w, xc - 20, ya, xc - 17, yh, Plume_Barre);
    Trait(w, xc + 20, ya, xc + 20, yb, Plume_Barre);
    Trait(w, xc + 20, ya, xc + 23, yh, Plume_Barre);
  }
  std::vector<Point> a_cote(std::begin(Angle_A_Cote), std::end(Angle_A_Cote));
  // Between skin bars a few points apart, up or down by half a line as well.
  for (double dx : Angle_Ecarts_Peau)
    for (double dy : Angle_Entre_Peau) a_cote.push_back({dx, dy});
  // Skin bars closer than a line of text leave no room inside a deep beam drawn small: over
  // its top face or under its underside, off the places of the dimensions' values.
  for (double dx : Angle_Ecarts) {
    for (double h : Angle_Sur_Dessus) a_cote.push_back({dx, Yd - h - ym});
    for (double h : Angle_Sous_Dessous) a_cote.push_back({dx, Yd + Hd + h - ym});
  }
  auto angle = [&](const char* texte) {
    Placement::A_Poser a;
    a.texte = texte;
    a.candidats.push_back({xc + Angle_Apres, ym});
    for (const Point& e : a_cote) a.candidats.push_back({xc + Angle_Apres + e.x, ym + e.y});
    Pose_Hors_Cotes(w, std::move(a));
  };
  if (Ang > 0 && Ang < 0.4) angle("67,5°");
  if (Ang > 0.4 && Ang < 0.8) angle("45°");
  if (Ang != 0) {
    Trait(w, xc - 30, ya, xc - 10, yb, Plume_Barre);
    Trait(w, xc - 30, ya, xc - 27, yh, Plume_Barre);
    Trait(w, xc + 30, ya, xc + 10, yb, Plume_Barre);
    Trait(w, xc + 30, ya, xc + 33, yh, Plume_Barre);
  }
  Numerote(w, nbb, xc - Marque_Cadres_Gauche, Yd - Rang_Marques_Dessus);
  Trait(w, xc - Milieu_Marque_Cadres, Yd - Pied_Cadres_Dessus, xc - Milieu_Marque_Cadres, ym - Sous_Milieu_Renvoi, Plume_Cote);
  Trait(w, xc - Demi_Renvoi, ym - Sous_Milieu_Renvoi, xc + Demi_Renvoi, ym - Sous_Milieu_Renvoi, Plume_Cote);
  if (SubCalcul::T[2][1] != 0) {
    ++nbb;
    Numerote(w, nbb, xc + Marque_Cadres_Droite, Yd - Rang_Marques_Dessus);
  }
  ++nbb;
}

void Elevation_Acier_Peau(TPoutre& t, WDessin& w) {
  using namespace SubDessin;
  const TEntet& e = Nomenclature::Entete();
  const int n = int(std::lround(SubCalcul::Nlp / 2.0));
  const double c = e.Armapo.at(2) * SubCalcul::Cla;
  const double g = Bout_Peau(e, t.Num[1] != 0, SubCalcul::Apg, SubCalcul::Apg_reduit, c);
  const double d = Bout_Peau(e, t.Num[2] != 0, SubCalcul::Apd, SubCalcul::Apd_reduit, c);
  for (int k = 1; k <= n; ++k) {
    const double y = Yd + k * Hd / (n + 1);
    Trait(w, Xd + g * E, y, Xd + Ld - d * E, y, Plume_Barre);
  }
}

namespace {
// A strut bar's mark and height dimension beside the beam's end, points outside it: the mark's
// frame from Marque_Bielle out, its leader from there to Bout_Renvoi_Bielle inside the end, a
// point past the bar's end; the dimension's line Ligne_Bielle out, running Depasse_Cote_Bielle
// past its ends; its value starting Valeur_Bielle_Gauche out at the left end (its text left of
// the line) and Valeur_Bielle_Droite out at the right, its baseline Valeur_Sous_Haut under the
// dimension's top.
constexpr double Marque_Bielle = 30, Bout_Renvoi_Bielle = 4;
// At the left end the frame is asked at its far edge: a one-digit frame's width further out.
constexpr double Marque_Bielle_Loin = 44;
constexpr double Ligne_Bielle = 9, Depasse_Cote_Bielle = 5;
// The foot's tick of the lower dimension, Demi_Trait_Cote either side of the line.
constexpr double Trait_Bielle_Loin = Ligne_Bielle + SubDessin::Demi_Trait_Cote;
constexpr double Trait_Bielle_Pres = Ligne_Bielle - SubDessin::Demi_Trait_Cote;
constexpr double Valeur_Bielle_Gauche = 26, Valeur_Bielle_Droite = 11, Valeur_Sous_Haut = 12;
// Beyond the line's ends, the value keeps this hair more than a stroke's clearance off them.
constexpr double Jeu_Bout_Bielle = 0.5;
// Beside the line's overrun past its top tick or its foot, the value's box keeps this hair more
// than a stroke's clearance off the line and off that tick, and steps away from the line by
// these, nearer first.
constexpr double Jeu_Cote_Bielle = Placement::Ecart_Trait + 0.05;
constexpr double Ecarts_Bout_Bielle[] = {0., 3., 6.};
// Lifted, its leader ends this far inside the dimension's ends at the most, so that it reads as
// ending between its ticks.
constexpr double Renvoi_Dans_Bielle = 1.5;
// The lifted value's rows, under the foot (positive) or over the top, and its places along them
// away from the beam, nearer first.
constexpr double Levees_Bielle[] = {20., 27., 34., 41., 48., -12., -19., -26., -33., -40., -47., -54., -61., -68.};
constexpr double Ecarts_Bielle[] = {2., 8., 14., 20., 30., 40., 52., 64., 80., 100., 125., 150., 180.};
// Inside the beam's end: rows over and under the dimension's middle (its baseline Sous_Milieu_Bielle
// under it), places in from the end, the ink Dedans_Faces clear of the underside and top face.
constexpr double Rangs_Dans_Bielle[] = {-12., 12., -20., 20., -28., 28.};
constexpr double Ecarts_Dans_Bielle[] = {12., 20., 28., 40., 52.};
constexpr double Sous_Milieu_Bielle = 4, Dedans_Faces = 3;

// Where a strut bar's height value may stand beside its vertical dimension, away from the beam
// (sens -1 at the left end): close by first, then further out, where the top bars' chains over
// the neighbouring span leave room.
std::vector<Point> Ecarts_Cote_Bielle(double sens) {
  std::vector<Point> r = {{0, 6}, {-6, 6}, {-12, 0}, {-12, 12}, {0, 14}};
  for (Point& p : r) p.x *= -sens;
  for (double dx : {6., 12., 18., 24.})
    for (double dy : {0., 6., 12., -6.}) r.push_back({sens * dx, dy});
  return r;
}

// Set smaller beside its line, the value's box keeps a stroke's clearance off it and off the
// marks' leaders at the dimension's ends.
constexpr double Jeu_Reduite = Placement::Ecart_Trait;
// Its places along the line, away from it by these steps past that clearance.
constexpr double Ecarts_Reduite[] = {0., 2., 4., 6.};
// What the fit between the ends forgives: the rounding of the sums that measure it.
constexpr double Cheveu = 1e-6;

// The places of a value of box b (about its anchor) beside its dimension's line at xv, from y
// down to y + h, away from the beam: over its top tick (`haut`) or under its foot (`bas`), by the
// line's overrun there. Where the bars over the neighbouring span leave no room past the line's
// end, the value still stands by its own dimension rather than on a long leader across their
// hooks or a row's ticks.
std::vector<Point> Places_Bout_Bielle(const Placement::Boite& b, double xv, double y, double h, double sens, bool haut,
                                      bool bas) {
  std::vector<Point> r;
  for (const double d : Ecarts_Bout_Bielle) {
    const double x = sens > 0 ? xv + Jeu_Cote_Bielle + d - b.x1 : xv - Jeu_Cote_Bielle - d - b.x2;
    if (haut) r.push_back({x, y - Jeu_Cote_Bielle - b.y2});
    if (bas) r.push_back({x, y + h + Jeu_Cote_Bielle - b.y1});
  }
  return r;
}

// The same value set smaller beside its line's overrun, where no size fits between its ticks:
// at the largest size under the usual one whose box the lines drawn there leave free at one of
// those places, none where even the least readable size finds none.
std::optional<Placement::A_Poser> Cote_Bielle_Reduite_Bout(const WDessin& w, const std::string& texte, double xv, double y,
                                                           double h, double sens, bool haut, bool bas) {
  if (!haut && !bas) return std::nullopt;
  Placement::A_Poser r;
  r.texte = texte;
  const Placement::Occupation& o = Placement::Registre_Lu(w);
  for (r.style.taille -= 1; r.style.taille >= SubDessin::Taille_Min_Cote; r.style.taille -= 1) {
    const Placement::Boite b = Placement::Boite_Texte(texte, 0, 0, r.style);
    for (const Point& p : Places_Bout_Bielle(b, xv, y, h, sens, haut, bas))
      if (o.Gene({p.x + b.x1, p.y + b.y1, p.x + b.x2, p.y + b.y2}, Placement::Marge, Placement::Ecart_Trait, 1) == 0)
        r.candidats.push_back(p);
    if (!r.candidats.empty()) return r;
  }
  return std::nullopt;
}

// A strut bar's height value set smaller, its ink between the ends of its dimension (line at xv
// from y down to y + h) and beside the line away from the beam: at the largest size under the
// usual one whose digits fit there, none where even the least readable size does not fit, nor
// where the usual size does (its own places then serve).
std::optional<Placement::A_Poser> Cote_Bielle_Reduite(const std::string& texte, double xv, double y, double h,
                                                      double sens) {
  Placement::A_Poser r;
  r.texte = texte;
  auto chiffres = [&] { return Placement::Boite_Texte(texte, 0, 0, r.style); };
  if (!(chiffres().Hauteur() + 2 * Jeu_Reduite > h + Cheveu)) return std::nullopt;
  for (r.style.taille -= 1; r.style.taille >= SubDessin::Taille_Min_Cote; r.style.taille -= 1) {
    const Placement::Boite b = chiffres();
    if (b.Hauteur() + 2 * Jeu_Reduite > h + Cheveu) continue;
    const double yb = y + h / 2 - (b.y1 + b.y2) / 2;
    for (const double e : Ecarts_Reduite)
      r.candidats.push_back({sens > 0 ? xv + Jeu_Reduite + e - b.x1 : xv - Jeu_Reduite - e - b.x2, yb});
    return r;
  }
  return std::nullopt;
}

// A strut bar's height value, its dimension line at xv from y down to y + h: at (x, y + 12) or
// beside it as Ecarts_Cote_Bielle says, else beyond the line's top end (`haut`: no other
// dimension of the end runs on above it) or its foot (`bas`). A dimension a few points tall
// leaves no room among its ticks, the marks' leaders and the support's name: the value then
// stands under or over the dimension, away from the beam, with a leader ending between its ticks.
// Two bars at one end measure the same height: their values, the same number, keep an em apart
// wherever each is set (`paire`, the same for both), lest they read as one value.
void Cote_Bielle(WDessin& w, const std::string& texte, double x, double xv, double y, double h,
                 double sens, bool haut, bool bas, int paire) {
  Placement::A_Poser a;
  a.texte = texte;
  a.paire = paire;
  a.candidats.push_back({x, y + Valeur_Sous_Haut});
  for (const Point& e : Ecarts_Cote_Bielle(sens)) a.candidats.push_back({x + e.x, y + Valeur_Sous_Haut + e.y});
  const Placement::Boite b = Placement::Boite_Texte(texte, 0, 0, a.style);
  const double l = b.Largeur();
  // Beyond the end of its line, as a horizontal dimension's value beyond its chain's end tick:
  // over the top of the dimension or under its foot, where no other dimension of the end runs
  // on, in line with it or a little away from the beam. Its leader would cross the marks'
  // leaders that run across the dimension at the bars' levels.
  for (const double d : {0., 0.5, 1.}) {
    const double xt = xv - l / 2 + sens * d * l;
    if (haut) a.candidats.push_back({xt, y - Depasse_Cote_Bielle - Placement::Ecart_Trait - Jeu_Bout_Bielle - b.y2});
    if (bas) a.candidats.push_back({xt, y + h + Depasse_Cote_Bielle + Placement::Ecart_Trait + Jeu_Bout_Bielle - b.y1});
  }
  for (const Point& p : Places_Bout_Bielle(b, xv, y, h, sens, haut, bas)) a.candidats.push_back(p);
  // The leader ends between the ticks, where it crosses none of the dimension lines that run
  // across a tall dimension.
  a.leve = a.candidats.size();
  const double bout = std::min(h / 2, Renvoi_Dans_Bielle);
  a.attache = {xv, y + bout};
  a.attache_fin = {xv, y + h - bout};
  for (double dy : Levees_Bielle)
    for (double dx : Ecarts_Bielle) {
      const double xt = sens > 0 ? xv + dx : xv - dx - l;
      a.candidats.push_back({xt, dy > 0 ? y + h + dy : y + dy});
    }
  // Where the neighbouring span's chains and marks leave none of these: inside the beam's end,
  // over or under the dimension's middle, its leader across the end's face; clear of the
  // underside and the top face, whose lines the support's faces and the top bars' chains meet.
  for (double dy : Rangs_Dans_Bielle)
    for (double dx : Ecarts_Dans_Bielle) {
      const double xt = sens > 0 ? xv - dx - l : xv + dx, yt = y + h / 2 + Sous_Milieu_Bielle + dy;
      if (yt + b.y1 > SubDessin::Yd + Dedans_Faces && yt + b.y2 < SubDessin::Yd + SubDessin::Hd - Dedans_Faces)
        a.candidats.push_back({xt, yt});
    }
  // A dimension shorter than the value's height leaves it no free place beside it between the
  // marks' leaders at its ends: there the value is set smaller, down to the least readable
  // size, beside its line away from the beam, its ink between the dimension's ends.
  // Where no size fits there, it is set smaller beside its line's overrun past a free end.
  std::optional<Placement::A_Poser> r = Cote_Bielle_Reduite(texte, xv, y, h, sens);
  if (!r && Placement::Boite_Texte(texte, 0, 0, a.style).Hauteur() + 2 * Jeu_Reduite > h + Cheveu)
    r = Cote_Bielle_Reduite_Bout(w, texte, xv, y, h, sens, haut, bas);
  if (r) {
    r->paire = paire;
    a.repli = SubDessin::Repli(std::move(*r));
  }
  SubDessin::Pose_Hors_Cotes(w, std::move(a));
}
}  // namespace

void Elevation_Barres_bielles(TPoutre& /*t*/, WDessin& w) {
  using namespace SubDessin;
  const double V = Echelle_Verticale(), D9 = 0.9 * SubCalcul::D, Enro = SubCalcul::Enro;
  const auto& Ag = SubCalcul::A_bielle_gauche;
  const auto& Ad = SubCalcul::A_bielle_droite;
  const double zg = std::min(SubCalcul::Apg - 0.02 - Enro, D9);
  // The two bars' values at one end are paired by the first bar's mark number, which no other
  // pair of the beam's sheet shares.
  const int paire_g = Ag[1][1] > 0 && Ag[2][1] > 0 ? nbb : -1;
  for (int i = 1; i <= 2; ++i) {
    if (!(Ag[i][1] > 0)) continue;
    const double y = Yd - 4 + Hd - V * zg * i, h = Crochet(Ag[i][2]);
    Trait(w, (Ag[i][2] * SubCalcul::Cla + SubCalcul::Apg) * E + Xd + 3, y, Xd + 3, y, Plume_Barre);
    Trait(w, Xd + 3, y, Xd + 3 + h, y - h, Plume_Barre);
    Numerote(w, nbb, Xd - Marque_Bielle_Loin, y, true, {Xd - Marque_Bielle, y});
    Trait(w, Xd - Marque_Bielle, y, Xd + Bout_Renvoi_Bielle, y, Plume_Cote);
    ++nbb;
    Trait(w, Xd - Ligne_Bielle, y - Depasse_Cote_Bielle, Xd - Ligne_Bielle, y + V * zg + Depasse_Cote_Bielle, Plume_Cote);
    if (i == 1) Trait(w, Xd - Trait_Bielle_Loin, y + V * zg, Xd - Trait_Bielle_Pres, y + V * zg, Plume_Cote);
    Cote_Bielle(w, Module1::rtoa(100 * zg, 0), Xd - Valeur_Bielle_Gauche, Xd - Ligne_Bielle, y, V * zg, -1, i == 2 || !(Ag[2][1] > 0),
                i == 1 || !(Ag[1][1] > 0), paire_g);
  }
  const double zd = std::min(SubCalcul::Apd - 0.02 - Enro, D9);
  const double xR = Xd + Ld;
  const int paire_d = Ad[1][1] > 0 && Ad[2][1] > 0 ? nbb : -1;
  for (int j = 1; j <= 2; ++j) {
    if (!(Ad[j][1] > 0)) continue;
    const double y = Yd - 4 + Hd - V * zd * j, h = Crochet(Ad[j][2]);
    const double La = (Ad[j][2] * SubCalcul::Cla + SubCalcul::Apd) * E;
    Trait(w, xR - 3 - La, y, xR - 3, y, Plume_Barre);
    Trait(w, xR - 3, y, xR - 3 - h, y - h, Plume_Barre);
    Numerote(w, nbb, xR + Marque_Bielle, y, true, {xR + Marque_Bielle, y});
    Trait(w, xR + Marque_Bielle, y, xR - Bout_Renvoi_Bielle, y, Plume_Cote);
    ++nbb;
    Trait(w, xR + Ligne_Bielle, y - Depasse_Cote_Bielle, xR + Ligne_Bielle, y + V * zd + Depasse_Cote_Bielle, Plume_Cote);
    if (j == 1) Trait(w, xR + Trait_Bielle_Pres, y + V * zd, xR + Trait_Bielle_Loin, y + V * zd, Plume_Cote);
    Cote_Bielle(w, Module1::rtoa(100 * zd, 0), xR + Valeur_Bielle_Droite, xR + Ligne_Bielle, y, V * zd, 1, j == 2 || !(Ad[2][1] > 0),
                j == 1 || !(Ad[1][1] > 0), paire_d);
  }
}

std::vector<double> Places_Chaine_Secondaires(const TPoutre& t) {
  std::vector<double> places{0};
  for (int i = 1; i <= 10; ++i)
    if (t.Ch[i][4] > 0 && std::isfinite(t.Ch[i][3])) places.push_back(t.Ch[i][3]);
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end(), [](double a, double b) { return !(b - a > 0); }),
               places.end());
  return places;
}

namespace {
// A boat bar's mark over the middle of its left slope, its leader down from its frame's middle.
constexpr double Milieu_Marque_Bateau = 7;
}  // namespace

void Elevation_Barres_bateau(TPoutre& t, WDessin& w, const Cotes_Secondaires& c) {
  using namespace SubDessin;
  const double V = Echelle_Verticale(), Apg = SubCalcul::Apg;
  // As one chain, place to place in their order along the span from the left support's inner
  // face, loads at one place sharing its tick; drawn first, so that its values find their room
  // before the boat bars' marks take theirs, as each stacked line's value does.
  if (c.en_chaine) {
    const std::vector<double> places = Places_Chaine_Secondaires(t);
    const double x = Xd + (Apg + places.front()) * E, y = Yd - c.niveau;
    Chaine_Cotes(w, x, y, places, c.levee);
    // Its band (its overruns and ticks) kept clear of the marks' leaders: one through it would
    // read as one of its ticks.
    Renvois_Hors(w, {x - Depasse_Ligne_Cote, y - Demi_Trait_Cote, x + (places.back() - places.front()) * E + Depasse_Ligne_Cote,
                  y + Demi_Trait_Cote});
  }
  // Rows 11 to 30 are the trapezoidal loads cut up for the calculation: no secondary beam.
  for (int i = 1; i <= 10; ++i) {
    const double X = t.Ch[i][3], L = t.Ch[i][4], hv = t.Ch[i][5] * V;
    if (L > 0) {
      const double xl = Xd + (X + Apg - L / 2) * E, xr = xl + L * E, yb = Yd + hv;
      const double cotes[3][4] = {{xl, Yd, xl, yb}, {xl, yb, xr, yb}, {xr, yb, xr, Yd}};
      for (const auto& c : cotes) {
        Trait(w, c[0], c[1], c[2], c[3], Plume_Contour);
        w.Pointille_Object(2, 2, 0, 0);
      }
      if (!c.en_chaine) {
        const double x = Xd + Apg * E, y = Yd - Niveau_Cote_Secondaire(i) - c.releve;
        Cote_horizontal(w, x, y, 0, 100, X, true, true, true);
        // Each raised line's band kept clear of the marks' leaders, as the chain's is: a mark
        // with no room on its row takes the row under the lines rather than rise across them.
        // Lines not raised (over starter bars) leave no row under them, and a starter group's
        // mark comes down across them to its spacing line.
        if (c.releve > 0)
          Renvois_Hors(w, {std::min(x, x + X * E) - Depasse_Ligne_Cote, y - Demi_Trait_Cote,
                      std::max(x, x + X * E) + Depasse_Ligne_Cote, y + Demi_Trait_Cote});
      }
    }
    const auto& B = SubCalcul::B_bateau.at(std::size_t(i));
    if (B[1] > 0) {
      const double x1 = Xd + (X + Apg - L / 2 - 0.025) * E, x2 = x1 + (L + 0.05) * E;
      const double y1 = Yd + hv + 3, yh = Yd + 9;
      const double xtl = x1 - (hv - 6), xtr = x2 + (hv - 6);
      const double la = B[2] * SubCalcul::Cla * E;
      Trait(w, x1, y1, xtl, yh, Plume_Barre);
      Trait(w, xtl, yh, xtl - la, yh, Plume_Barre);
      Trait(w, x1, y1, x2, y1, Plume_Barre);
      Trait(w, x2, y1, xtr, yh, Plume_Barre);
      Trait(w, xtr, yh, xtr + la, yh, Plume_Barre);
      const double xm = x1 - (hv - 6) / 2;
      // The mark's leader ends on the left slope's middle, halfway down from its top at yh
      // (9 under the top face) to its foot at y1 (hv + 3): hv / 2 + 6 under the top face.
      constexpr double Pente_Mi_Hauteur = 6;
      Numerote(w, nbb, xm - Milieu_Marque_Bateau, Yd - Rang_Marques_Dessus);
      Trait(w, xm, Yd - Pied_Cadres_Dessus, xm, Yd + hv / 2 + Pente_Mi_Hauteur, Plume_Cote);
      ++nbb;
    }
  }
}
