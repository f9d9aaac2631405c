// The starter bars and the lifting hooks in elevation, drawn in the preview as on the beam
// sheet.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/Error_Crash.h"
#include "beamdraw/Elevation_Commun.h"
#include "beamdraw/Nomenclature_Barres.h"
#include "beamdraw/Poutre_Elevation_Barres.h"
#include "beamdraw/SubDessin.h"
#include "beamdraw/Trace.h"
#include "calc/SubCalcul.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/Services.h"
#include "records/Module1.h"
#include "records/TPoutre.h"

namespace {
// One lifting hook centred at q: a half loop of 5 cm radius at level u over two legs down to
// c, the right one 2 points shorter, each with a foot of D points turned inwards.
void Crochet_Levage(WDessin& w, double q, double u, double c, double D) {
  using namespace SubDessin;
  const double X = q - 0.05 * E, W = 0.1 * E;
  w.Add_Arc(q, u, 0.05 * E, 180, 180, Plume_Barre, 7, 0, false);
  Trait(w, X, u, X, c, Plume_Barre);
  Trait(w, X + W, u, X + W, c - 2, Plume_Barre);
  Trait(w, X, c, X + D, c, Plume_Barre);
  Trait(w, X + W, c - 2, X + W - D, c - 2, Plume_Barre);
}

// The starter bars' mark: its frame's anchor this far over its spacing line on the first row
// over it; its frame from 6 over the anchor to 8 under it, its leader from a point off it.
constexpr double Sur_Ligne = 23, Tete_Cadre = 6, Pied_Cadre = 8, Hors_Cadre = 1;
// The arrows' heads reach this far each side of the spacing line.
constexpr double Tetes = 3;
constexpr double Jeu = Placement::Ecart_Trait;

// Its leader's end on the spacing line at yc, from the bar at xb to the line's right end x1: at
// xb + 20, on a group narrower than that 5 short of x1, or on a lone bar at the bar: beyond the
// line it would point at nothing, and off the sheet by a bar at its edge.
double Bout_Renvoi(double xb, double x1) { return xb + 20 <= x1 ? xb + 20 : std::max(xb, x1 - 5); }

// Whether one of the top bars' dimension lines runs at x through the first row of marks over the
// spacing line at yc, within a line's clearance of its frame, or between it and the line: the
// frame would stand on it, and the leader from every row over it would cross it.
bool Premier_Rang_Coupe(double x, double yc) {
  return std::isfinite(SubDessin::Cote_Traversee({x, yc - Sur_Ligne - Tete_Cadre - Jeu}, {x, yc}));
}

// The foot of the stretch of a bar at xb, from its top end at yt, that rises over the first chain
// it crosses before the spacing line at yc, a line's clearance over that chain; NAN where the bar
// crosses none or ends under it.
double Pied_Sur_Chaines(double xb, double yt, double yc) {
  const double pied = SubDessin::Cote_Traversee({xb, yc}, {xb, yt}) - Jeu;
  return pied > yt ? pied : NAN;
}

// Whether a mark's frame `cadre` wide anchored at p stands a line's clearance off the chains.
bool Cadre_Hors_Chaines(Point p, double cadre) {
  return !SubDessin::Pres_Ligne_De_Cote(p.x, p.x + cadre, p.y + 1, Placement::Hauteur_Cadre / 2 + Jeu);
}

// The same, and its leader to q, from the side of the frame nearer q as the placer draws it,
// crossing none.
bool Hors_Chaines(Point p, double cadre, Point q) {
  const Point depuis{std::clamp(q.x, p.x, p.x + cadre),
                     q.y < p.y ? p.y - Tete_Cadre - Hors_Cadre : p.y + Pied_Cadre + Hors_Cadre};
  return Cadre_Hors_Chaines(p, cadre) && !std::isfinite(SubDessin::Cote_Traversee(depuis, q));
}

// The mark's places under the spacing line at yc, down to the top face, off the chains, its
// leader rising to the bar at xb across none (Hors_Chaines): the frame's top a line's clearance
// under the arrows' heads, and its foot as far over the top face; 2 points a step, the gap there
// being often little more than a frame's height.
constexpr double Glisses[] = {0., 8., -8., 16., -16., 24., -24., 32., -32., 48., -48.};
std::vector<Point> Places_Sous(double xb, double cadre, double yc) {
  using namespace SubDessin;
  constexpr double Pas_Sous_Ligne = 2;
  std::vector<Point> r;
  for (double y = yc + Tetes + Jeu + Tete_Cadre; y + Pied_Cadre <= Yd - Jeu; y += Pas_Sous_Ligne)
    for (double d : Glisses)
      if (Hors_Chaines({xb + 13 + d, y}, cadre, {xb, yc})) r.push_back({xb + 13 + d, y});
  return r;
}

// The mark's places right over its spacing line, where its leader ends at `attache`: its frame's
// foot a line's clearance over the arrows' heads, its leader a few points down to the line. Where
// the chains over the line leave no room for the usual rows (Sur_Ligne), the gap under the first
// chain is often a frame's height and little more. Only those whose frame stands a line's
// clearance off the chains and whose leader crosses none (Hors_Chaines).
std::vector<Point> Places_Sur_Fleches(double xb, double cadre, Point attache) {
  std::vector<Point> r;
  for (double d : Glisses)
    if (const Point p{xb + 13 + d, attache.y - Tetes - Jeu - Pied_Cadre}; Hors_Chaines(p, cadre, attache)) r.push_back(p);
  return r;
}

// The starter bars' mark over their spacing line, its leader down to the line (Bout_Renvoi).
// The bars stand above the top face, where the dimension lines of the top bars run: when the
// mark cannot sit there it slides along, then rises above them, its leader following it. Where
// every place over the line is taken, or its leader would cross the top bars' chains there,
// under the line (Places_Sous), its leader rising to where the bar crosses the line, on whichever
// side of the bar it stands. Where a chain runs through the first row over the line or under it
// (Premier_Rang_Coupe) and the bar (its top at yt) rises above the first chain it crosses, the
// leader from over the line ends on the bar there, where it crosses least, its frame off the
// chains: the mark then stands beside the bar's end, outside the stack. Where the line was moved
// to leave the mark room under it (`ligne_levee`), it stands there. Where none of its usual places
// over the line is free, right over its arrows (Places_Sur_Fleches).
// Its leader or frame held across one of `lignes` counts it among the texts left across a band
// kept clear (Placement::Differes::A_Travers), for the view to make room.
void Marque(WDessin& w, double xb, double x1, double yc, double yt, bool ligne_levee,
            const std::vector<Placement::Boite>& lignes) {
  using namespace SubDessin;
  Placement::A_Poser a;
  a.barrieres = lignes;
  a.texte = Module1::rtoa(nbb, 0);
  a.cadre = Placement::Largeur_Cadre(nbb);
  a.leve = 0;
  a.attache = {Bout_Renvoi(xb, x1), yc};
  for (double h : {0., 14., 28., 42., 56., 70.})
    for (double d : Glisses) a.candidats.push_back({xb + 13 + d, yc - Sur_Ligne - h});
  const std::vector<Point> sous = Places_Sous(xb, a.cadre, yc);
  const double pied = Premier_Rang_Coupe(a.attache.x, yc) ? Pied_Sur_Chaines(xb, yt, yc) : NAN;
  if (std::isfinite(pied) || (ligne_levee && !sous.empty())) {
    if (std::isfinite(pied)) a.attache = {xb, yt}, a.attache_fin = {xb, pied};
    // A frame a hair off a chain's line reads as standing on it, which the search does not weigh;
    // over a line moved to leave room under it, every leader from over it crosses a chain.
    std::vector<Point> dessus;
    if (std::isfinite(pied))
      for (const Point& p : a.candidats)
        if (Cadre_Hors_Chaines(p, a.cadre)) dessus.push_back(p);
    if (!dessus.empty() || !sous.empty()) a.candidats = std::move(dessus);
  } else {
    // Taken after every usual row, so that a sheet where one is free keeps it; only where the
    // leader ends on the line, which those places are made for: where it ends on the bar beside
    // the stack, a frame over the arrows would hang a long leader across them to the bar's top.
    for (const Point& p : Places_Sur_Fleches(xb, a.cadre, a.attache)) a.candidats.push_back(p);
  }
  a.dessous = a.candidats.size();
  a.attache_dessous = {xb, yc};
  a.candidats.insert(a.candidats.end(), sous.begin(), sous.end());
  Pose_Marque(w, std::move(a));
  ++nbb;
}

// The spacing of the starter bars beside their spacing line (x0 to x1 at yc): at its usual place
// left of the bars, else nearer the line, further left, or right of the line.
void Espacement(WDessin& w, const std::string& texte, double x, double yc, double x0, double x1) {
  Placement::A_Poser a;
  a.texte = texte;
  const double l = Placement::Boite_Texte(texte, 0, 0, a.style).Largeur();
  a.candidats.push_back({x, yc - 3});
  for (Point e : std::initializer_list<Point>{{0, -8}, {-12, 0}, {-12, -8}, {0, 14}, {-24, 0}})
    a.candidats.push_back({x + e.x, yc - 3 + e.y});
  for (double dy : {4., -6., 14., -14.}) {
    a.candidats.push_back({x0 - 6 - l, yc + dy});
    a.candidats.push_back({x1 + 6, yc + dy});
  }
  for (double d : {12., 24., 36.})
    for (double dy : {4., -6., 14.}) a.candidats.push_back({x0 - 6 - l - d, yc + dy});
  // Short bars drawn among the loops of others and the top bars leave none of these clear:
  // higher up, over the bars' tops, and further aside.
  for (double dy : {-22., -30., -38., -46., -54.})
    for (double d : {0., -12., 12., -24., 24., -36., 36., -48., 48.}) a.candidats.push_back({x + d, yc - 3 + dy});
  SubDessin::Pose(w, std::move(a));
}
}  // namespace

namespace {
// Where a broken bar's gap stands under its top end (its two strokes 1.5 either side).
constexpr double Sous_Rupture = 12;

// The level of the starter bars' spacing line from x0 to x1: two thirds up the bars above the
// top face, unless a top bar's dimension line runs there, drawn before: the spacing's arrow would
// then lie along it and read as one of its lengths. It is then moved a few points at a time, down
// first, as near as it finds clear of every such line by its arrows' heads and a line's
// clearance, within the bars' rise from their top (`haut`) to the top face (`dessus`) and a
// frame's height clear of both; where none is clear, it stays. (Up first, the marks over it found
// room less often on the sets tried: over the chains stacked on the beam the bars end soon.)
double Ligne_Espacement(double x0, double x1, double y, double haut, double dessus) {
  using namespace SubDessin;
  constexpr double Pas = 3, Pas_Max = 8;
  constexpr double Clair = Tetes + Jeu;
  if (!Pres_Ligne_De_Cote(x0, x1, y, Clair)) return y;
  for (int k = 1; k <= Pas_Max; ++k)
    for (const double d : {k * Pas, -k * Pas}) {
      const double yk = y + d;
      if (yk > haut + Placement::Hauteur_Cadre && yk < dessus - Placement::Hauteur_Cadre &&
          !Pres_Ligne_De_Cote(x0, x1, yk, Clair))
        return yk;
    }
  return y;
}

// The spacing line moved again where its mark would find no place at y: every leader from over
// it across a chain or its frame on one, no room under it, and the bar (its top at yt) ending
// under that chain. It goes to the nearest level, up first, where either of the first two is
// free, still clear of the chains by its arrows' heads and a line's clearance, over the top face
// (`dessus`) by as much, and under the bars' top end (`haut`) by the hook's or the break's reach
// and a line's clearance; where none is, it stays. A point and a half a step, and the lowest
// level that leaves a frame room under it: the room sought is often a few points, or less.
double Ligne_Marquable(double x0, double x1, double xb, double y, double yt, double haut, double dessus) {
  using namespace SubDessin;
  constexpr double Pas = 1.5, Etendue = 30, Bout_Barre = 5;
  constexpr double Clair = Tetes + Jeu;
  const double ax = Bout_Renvoi(xb, x1), cadre = Placement::Largeur_Cadre(nbb);
  auto marquable = [&](double yk) { return !Premier_Rang_Coupe(ax, yk) || !Places_Sous(xb, cadre, yk).empty(); };
  if (marquable(y) || std::isfinite(Pied_Sur_Chaines(xb, yt, y))) return y;
  std::vector<double> niveaux{dessus - Jeu - Pied_Cadre - Tete_Cadre - Jeu - Tetes};
  for (double k = Pas; k <= Etendue; k += Pas) niveaux.insert(niveaux.end(), {y - k, y + k});
  std::stable_sort(niveaux.begin(), niveaux.end(), [&](double a, double b) { return std::abs(a - y) < std::abs(b - y); });
  for (const double yk : niveaux)
    if (std::abs(yk - y) <= Etendue && yk > haut + Bout_Barre + Jeu && yk < dessus - Clair &&
        !Pres_Ligne_De_Cote(x0, x1, yk, Clair) && marquable(yk))
      return yk;
  return y;
}

// The lines of the secondary beams' places as Elevation_Barres_bateau stacks them unraised over
// the top face, each as thin as its stroke and as long as it runs: those the view may raise a row
// to leave the starter groups' marks room under them. None dimensioned otherwise.
std::vector<Placement::Boite> Lignes_Empilees(const TPoutre& t, const Cotes_Secondaires& c) {
  using namespace SubDessin;
  constexpr double Trait = 0.01;
  std::vector<Placement::Boite> r;
  if (c.en_chaine || c.releve > 0) return r;
  const double x = Xd + SubCalcul::Apg * E;
  for (int i = 1; i <= 10; ++i)
    if (t.Ch[i][4] > 0) {
      const double y = Yd - Niveau_Cote_Secondaire(i), X = t.Ch[i][3] * E;
      r.push_back({std::min(x, x + X) - Depasse_Ligne_Cote, y - Trait, std::max(x, x + X) + Depasse_Ligne_Cote, y + Trait});
    }
  return r;
}
}  // namespace

void Elevation_A_Attentes(TPoutre& t, WDessin& w, bool final, const Cotes_Secondaires& c) {
  using namespace SubDessin;
  // Heights are at the vertical scale Hd / Ht, which a span without a height lacks: the preview
  // then draws nothing, the beam sheet its heights flat so that the marks still follow.
  if (!final && !(SubCalcul::Ht > 0)) return;
  const double V = SubCalcul::Ht > 0 ? Hd / SubCalcul::Ht : 0, Apg = SubCalcul::Apg;
  const std::vector<Placement::Boite> lignes = final ? Lignes_Empilees(t, c) : std::vector<Placement::Boite>{};
  for (const TAttentes& a : t.Attentes) {
    if (a.Diam > 0) {
      const double xb = Xd + (Apg + a.xd + a.Nb_ex * a.ex / 2) * E;
      // Above the top face the bar rises no higher than the sheet leaves room for.
      const double h = std::min(a.Lh * V, Attentes_Max);
      const bool rompue = h < a.Lh * V;
      const double yb = Yd + a.Lb * V, yt = rompue ? Yd - h : yb - (a.Lh + a.Lb) * V;
      const double x0 = Xd + (Apg + a.xd) * E, x1 = x0 + a.Nb_ex * a.ex * E;
      const double haut = rompue ? yt + Sous_Rupture : yt;
      const double y0 = Ligne_Espacement(x0, x1, Yd - 2.0 / 3.0 * h, haut, Yd);
      const double yc = Ligne_Marquable(x0, x1, xb, y0, yt, haut, Yd);
      if (rompue) {
        // Broken under its top end, above its spacing line and the spacing's text: a gap
        // crossed by two strokes.
        const double yr = yt + Sous_Rupture;
        Trait(w, xb, yb, xb, yr + 1.5, Plume_Barre);
        Trait(w, xb, yr - 1.5, xb, yt, Plume_Barre);
        for (double y : {yr + 1.5, yr - 1.5}) Trait(w, xb - 4, y + 2, xb + 4, y - 2, Plume_Cote);
      } else {
        Trait(w, xb, yb, xb, yt, Plume_Barre);
      }
      Trait(w, xb, yt, xb + 5, yt + 5, Plume_Barre);
      Trait(w, x0, yc, x0 + 5, yc - 3, Plume_Cote);
      Trait(w, x0, yc, x0 + 5, yc + 3, Plume_Cote);
      Trait(w, x0, yc, x1, yc, Plume_Cote);
      Trait(w, x1, yc, x1 - 5, yc - 3, Plume_Cote);
      Trait(w, x1, yc, x1 - 5, yc + 3, Plume_Cote);
      // Only bars that end under the stack: raised, its lines leave them a row clear over their
      // top. Bars rising through it have their mark at their end over the lines it crosses.
      const bool sous_pile = std::none_of(lignes.begin(), lignes.end(), [&](const Placement::Boite& l) {
        return l.x1 <= xb && xb <= l.x2 && l.y1 >= yt;
      });
      if (final) Marque(w, xb, x1, yc, yt, yc != y0, sous_pile ? lignes : std::vector<Placement::Boite>{});
      Espacement(w, "e=" + Module1::rtoa(a.ex * 100, 0), (final ? xb : x0) - 35, yc, x0, x1);
    }
    platform::services().processPendingEvents();
  }
}

void Elevation_Aciers_Levage(TPoutre& t, WDessin& w, bool final) {
  using namespace SubDessin;
  if (!Module1::Entet) throw Error_Crash::NilObjectException("Entet");
  const TEntet& e = *Module1::Entet;
  if (!final && !(SubCalcul::Ht > 0)) return;
  const double V = SubCalcul::Ht > 0 ? Hd / SubCalcul::Ht : 0;
  const double gauche = t.Don[5] > 0 ? t.Don[5] + t.Don[9] : 0;
  const double droite = t.Don[6] > 0 ? t.Don[6] + t.Don[10] : 0;
  const double m = std::min(gauche, droite);
  const double u = Yd + (m - e.Enr_vertical - 0.07) * V;
  const double c = u + (t.LV_levage - 0.05) * V;
  const double xL = Xd + SubCalcul::Apg * E - e.Apprefa / 100 * E;
  const double xR = Xd + Ld - SubCalcul::Apd * E + e.Apprefa / 100 * E;
  const double qL = xL + t.First_levage * E, qR = xR - t.First_levage * E;
  const double D = t.LH_levage * E;
  Crochet_Levage(w, qL, u, c, D);
  Crochet_Levage(w, qR, u, c, D);
  if (final) {
    // One mark for every hook, at the right one; its leader down into the loop when slabs on
    // both sides bury the loops, else beside them above the top face.
    if (t.Don[5] > 0 && t.Don[6] > 0) {
      // Its frame asked this far left of the leg, half a one-digit frame, so that the leader
      // rising along the leg meets the frame's middle.
      constexpr double Demi_Cadre = 7;
      Numerote(w, nbb, qR - Demi_Cadre, Yd - Rang_Marques_Dessus);
      Trait(w, qR, u, qR, Yd - Pied_Cadres_Dessus, Plume_Cote);
    } else {
      // The leader runs out level from the hook's leg this far right, this high over the top
      // face, and the mark stands over its end; why 12 and 15 are not recorded.
      constexpr double Renvoi_Dehors = 12, Renvoi_Haut = 15;
      Numerote(w, nbb, qR + Renvoi_Dehors, Yd - Rang_Marques_Dessus, true, {qR + Renvoi_Dehors, Yd - Renvoi_Haut});
      Trait(w, qR, Yd - Renvoi_Haut, qR + Renvoi_Dehors, Yd - Renvoi_Haut, Plume_Cote);
    }
    ++nbb;
  }
  const int n = t.nb_levages_par_file;
  for (int i = 1; i <= n - 2; ++i) {
    Crochet_Levage(w, qL + (qR - qL) * i / (n - 1), u, c, D);
    platform::services().processPendingEvents();
  }
}
