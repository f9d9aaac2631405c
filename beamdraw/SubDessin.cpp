#include "beamdraw/SubDessin.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "beamdraw/Controle_Dessin.h"
#include "drawing/sheet/Placement_Cout.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/Services.h"
#include "platform/core/TextMetrics.h"
#include "records/Module1.h"

namespace SubDessin {

namespace {
constexpr std::int64_t Noir = 7;
constexpr double Trait_Fin = 0.25;  // dimension lines, ticks, mark boxes, rectangle hatching

// The side a lone dimension's value too wide for its ticks tries first, changed at each such
// value.
bool Cote_A_Droite = true;

// A dimension of the view: where its ticks stand on its level and, until it is set, its value.
struct Cote {
  double y = 0, m = 0, M = 0;
  std::string texte;  // empty: no value
  std::size_t rang = 0;  // its value's place among the view's texts
  double levee = Levee_Max_Cote;  // how high its value may be lifted over it
};
// The greatest lift of the values of the dimensions drawn now (Chaine_Cotes sets it for its own).
double Levee_Courante = Levee_Max_Cote;
// The dimensions drawn since the view's texts were last set. Dimensions at one level that meet
// form a chain, and a value is read against the ticks it stands between: so a value is set
// between its own ticks, beyond the chain's end ticks, or lifted over its own ticks with a
// leader, never between the ticks of another dimension of the chain.
std::vector<Cote> Cotes;
// A text of the view held back, and what it stands for beyond its places: a number that is
// no dimension value (kept off where their values are read), or a mark sliding along its row
// with its leader drawn from its bar to it, ending at its `attache`.
struct Texte_Vue {
  Placement::A_Poser a;
  bool hors_cotes = false;
  bool marque = false;
  // A dimension value: the level of the chain it is a value of (a stirrup spacing's, though that
  // line is none of Cotes), NaN for another text.
  double chaine = NAN;
  // Its own places from this one to its lifted ones stand beyond its chain's end, on its line:
  // kept only where no other chain would read them as its value. SIZE_MAX when none does.
  std::size_t bouts = SIZE_MAX;
};
// The view's texts in the order drawn, a dimension's value holding its place until its chain
// is known: the order in which they are set decides which finds room first. Module state with
// the chains above: the view's routines hand in their texts one by one, and the view sets them
// all once its last line is drawn (Pose_Textes).
std::vector<Texte_Vue> Textes_Vue;

// Between its ticks a value is first tried starting this far left of their middle, so that a
// short number reads centred; why 5 is not recorded.
constexpr double Avant_Milieu = 5;
// Then slid from the middle both ways by this step, as far as half the dimension or this reach:
// a value's width or two. Why these two are not recorded.
constexpr double Pas_Glisse_Valeur = 3, Glisse_Max_Valeur = 60;
// Beyond a chain's end, the second try stands this much further out, clear of the line's overrun.
constexpr double Plus_Loin_Du_Bout = 14;
// Dropped under the line, its baseline stands this far under it plus one of these drops, the
// second a row under the first; why these values is not recorded.
constexpr double Sous_Ligne_Valeur = 9;
constexpr double Descentes_Valeur[] = {14, 26};
// Between its ticks a value's ink keeps this clear of each; beyond a chain's end it stands
// Hors_Bout out from the end tick; lifted, its leader ends a point off the line, over or under it.
constexpr double Jeu_Traits = 1, Hors_Bout = 7, Renvoi_Hors_Ligne = 1;
// Two lines nearer than a value's play on its row read as one: a value beside one
// reads as the other's.
constexpr double Lignes_Lues_Ensemble = Jeu_Rang_Valeur;
// A lifted value over an interval narrower than itself slides back along its row by this step.
constexpr double Pas_Glisse_Levee = 1;

// How far a number's baseline may stand from a value's on the line, and from a stirrup group's
// spacing over or under it, and still read as one: a little more than the 3 points the placer's
// own test allows on the line, and less over the spacings, which stand where other numbers do;
// why these two are not recorded.
constexpr double Ecart_Lu_Ligne = 3.5, Ecart_Lu_Cadres = 1.5;

// Whether a value `l` wide of dimension c, whose chain runs from A to B, set beyond the chain's
// end at p (its baseline's left end), would read as the value of one of `pres`, the dimensions
// near enough its row to (Pres_Du_Bout): the reader takes it against the nearest line under it,
// so not where another chain's line, a point or two off its own level (two lines read as one),
// runs as near its ink as its own chain's end; nor 10 over or 20 under another chain, between its
// ticks, where a stirrup group's label is read.
bool Lu_Ailleurs(const Cote& c, double A, double B, Point p, double l, const std::vector<const Cote*>& pres) {
  const double x1 = p.x, x2 = p.x + l, propre = std::max(A - x2, x1 - B), m = (x1 + x2) / 2;
  return std::any_of(pres.begin(), pres.end(), [&](const Cote* k) {
    if (std::abs(k->y - c.y) < Lignes_Lues_Ensemble) return std::max({0.0, k->m - x2, x1 - k->M}) <= propre;
    return m > k->m && m < k->M;
  });
}
// Whether dimension k stands near enough the row of c's values beside its chain's ends to read
// one there as its own, by their levels alone.
bool Pres_Du_Bout(const Cote& c, const Cote& k) {
  const double dy = std::abs(k.y - c.y), y = c.y - Pied_Valeur;
  return dy >= 0.01 && (dy < Lignes_Lues_Ensemble || std::abs(y - (k.y - Etiquette_Cadres_Dessus)) < Ecart_Lu_Cadres ||
                        std::abs(y - (k.y + Etiquette_Cadres_Dessous)) < Ecart_Lu_Cadres);
}

// The lifted places of a value `l` wide over dimension c's interval, narrower than it, where a
// line at one of its ticks (a support's face) takes those over its middle: slid along each row it
// may be lifted to, its middle still over its own interval, from as far as that lets it a point
// at a time back, added to `places`.
void Places_Glissees(const Cote& c, double l, std::vector<Point>& places) {
  const double L = c.M - c.m, milieu = (c.m + c.M) / 2;
  for (double h : Levees_Cote)
    if (h <= c.levee)
      for (double d = L / 2 - Placement::Dedans(c.m, c.M); d > 0; d -= Pas_Glisse_Levee)
        for (double s : {d, -d}) places.push_back({milieu - l / 2 + s, c.y - Pied_Valeur - h});
}

// The least lift of a value over its line at which its box keeps a stroke's clearance over the
// chain's ticks; under the lowest row, the lifts are tried a point apart.
constexpr double Levee_Basse_Min = Demi_Trait_Cote + Placement::Ecart_Trait - Pied_Valeur;
constexpr double Pas_Levee_Basse = 1;
// The lifted places of a value `l` wide over the middle of dimension c's interval, under the
// lowest row it is lifted to, where a line at one of its ticks (a support's face ending over the
// chain) runs through its rows: a point lower at a time, down to where its box keeps a stroke's
// clearance over the chain's ticks, added to `places`. Lower than that it would stand among the
// ticks, on the row where its chain's values are read.
void Places_Basses(const Cote& c, double l, std::vector<Point>& places) {
  const double milieu = (c.m + c.M) / 2;
  for (double h = Levee_Min_Cote - Pas_Levee_Basse; h >= Levee_Basse_Min; h -= Pas_Levee_Basse)
    places.push_back({milieu - l / 2, c.y - Pied_Valeur - h});
}

// Lifted, the value a of dimension c, whose chain runs from A to B, is read against the interval
// of the chain its leader ends in: its middle stays over that interval, or beyond the chain's end
// next to it (a's milieu_min and milieu_max).
void Borne_Milieu(const Cote& c, double A, double B, Placement::A_Poser& a) {
  const double milieu = (c.m + c.M) / 2;
  std::vector<double> traits;
  for (const Cote& k : Cotes)
    if (std::abs(k.y - c.y) < 0.01 && k.m >= A - 0.01 && k.M <= B + 0.01) traits.insert(traits.end(), {k.m, k.M});
  std::sort(traits.begin(), traits.end());
  const auto apres = std::upper_bound(traits.begin(), traits.end(), milieu);
  if (apres != traits.begin() && apres != traits.end()) {
    const double dedans = Placement::Dedans(*(apres - 1), *apres);
    if (apres - 1 != traits.begin()) a.milieu_min = *(apres - 1) + dedans;
    if (apres + 1 != traits.end()) a.milieu_max = *apres - dedans;
  }
}

// The candidates of the value of dimension i, by the chain it belongs to.
Placement::A_Poser Place_Cote(std::size_t i) {
  const Cote& c = Cotes[i];
  const auto meme_niveau = [&](const Cote& k) { return std::abs(k.y - c.y) < 0.01; };
  double A = c.m, B = c.M;
  for (bool etendue = true; etendue;) {
    etendue = false;
    for (const Cote& k : Cotes)
      if (meme_niveau(k) && k.m <= B + 0.01 && k.M >= A - 0.01 && (k.m < A || k.M > B)) {
        A = std::min(A, k.m), B = std::max(B, k.M);
        etendue = true;
      }
  }
  const bool seule = A >= c.m - 0.01 && B <= c.M + 0.01;
  const bool bout_gauche = c.m <= A + 0.01, bout_droit = c.M >= B - 0.01;

  Placement::A_Poser a;
  a.texte = c.texte;
  const double L = c.M - c.m, milieu = (c.m + c.M) / 2;
  // The width of the text's box, which is its measured width.
  auto largeur = [&] {
    platform::TextMetrics& m = platform::textMetrics();
    m.setFont(a.style.police, a.style.taille, a.style.gras);
    return m.width(a.texte);
  };
  // Between its own ticks, smaller if need be down to the least readable size.
  double l = largeur();
  while (l + 2 * Jeu_Traits > L && a.style.taille - 1 >= Taille_Min_Cote) {
    a.style.taille -= 1;
    l = largeur();
  }
  if (l + 2 * Jeu_Traits <= L) {
    if (milieu - Avant_Milieu >= c.m && milieu - Avant_Milieu + l <= c.M)
      a.candidats.push_back({milieu - Avant_Milieu, c.y - Pied_Valeur});
    a.candidats.push_back({milieu - l / 2, c.y - Pied_Valeur});
    for (double d = Pas_Glisse_Valeur; d <= std::min(L / 2, Glisse_Max_Valeur); d += Pas_Glisse_Valeur)
      for (double x : {milieu - l / 2 - d, milieu - l / 2 + d})
        if (x >= c.m + Jeu_Traits && x + l <= c.M - Jeu_Traits) a.candidats.push_back({x, c.y - Pied_Valeur});
  } else {
    a.style.taille = Placement::Style_Texte{}.taille;
    l = largeur();
    if (seule) Cote_A_Droite = !Cote_A_Droite;
  }
  // Beyond the chain's end tick next to it, clear of the line's overrun, then further out, where
  // no other line reads it as its own.
  thread_local std::vector<const Cote*> pres;
  pres.clear();
  for (const Cote& k : Cotes)
    if (Pres_Du_Bout(c, k)) pres.push_back(&k);
  for (double plus : {0., Plus_Loin_Du_Bout}) {
    const Point d{B + Hors_Bout + plus, c.y - Pied_Valeur}, g{A - Hors_Bout - l - plus, c.y - Pied_Valeur};
    const bool droite_d_abord = seule ? Cote_A_Droite : bout_droit;
    for (const bool droite : {droite_d_abord, !droite_d_abord})
      if ((droite ? bout_droit : bout_gauche) && !Lu_Ailleurs(c, A, B, droite ? d : g, l, pres))
        a.candidats.push_back(droite ? d : g);
  }
  // Lifted above the line, over its own ticks, its leader ending between them; where the
  // dimensions above leave no room, further aside, or dropped under the line, the leader then
  // ending just under it.
  a.leve = a.candidats.size();
  a.attache = {milieu, c.y - Renvoi_Hors_Ligne};
  Borne_Milieu(c, A, B, a);
  for (double h : Levees_Cote)
    if (h <= c.levee)
      for (double d : {0., l, -l}) a.candidats.push_back({milieu - l / 2 + d, c.y - Pied_Valeur - h});
  for (double h : Levees_Cote)
    if (h <= c.levee)
      for (double d : {2 * l, -2 * l, 3 * l, -3 * l}) a.candidats.push_back({milieu - l / 2 + d, c.y - Pied_Valeur - h});
  // Over a narrower interval, slid along those rows rather than over the interval beside; only
  // where free: a place short of free stands against the line that took the others.
  a.libres = a.candidats.size();
  if (l > L) Places_Glissees(c, l, a.candidats);
  a.dessous = a.candidats.size();
  a.attache_dessous = {milieu, c.y + Renvoi_Hors_Ligne};
  for (double h : Descentes_Valeur)
    for (double d : {0., l, -l, 2 * l, -2 * l}) a.candidats.push_back({milieu - l / 2 + d, c.y + Sous_Ligne_Valeur + h});
  return a;
}

// Value a of dimension i over an interval narrower than itself, smaller, lifted over its own
// interval and slid along its row as Place_Cote slides it: at the largest size under its own
// at which it stands there with its middle over that interval and its ink clear of a line at
// one of the ticks (a support's face). Over an interval too narrow for it to slide at any size,
// where that line runs through every row over its middle, under those rows instead
// (Places_Basses). None where a has no lifted places or no size from Taille_Min_Cote holds it.
std::optional<Placement::A_Poser> Repli_Etroit(std::size_t i, const Placement::A_Poser& a) {
  if (!(a.libres <= a.dessous && a.dessous <= a.candidats.size())) return std::nullopt;
  const Cote& c = Cotes[i];
  const double place = 2 * (c.M - c.m - Placement::Dedans(c.m, c.M) - Placement::Ecart_Trait);
  Placement::A_Poser r;
  r.texte = a.texte;
  r.style = a.style;
  const auto largeur = [&] { return Placement::Boite_Texte(r.texte, 0, 0, r.style).Largeur(); };
  const double plein = largeur();
  if (!(plein > 0) || !(plein > c.M - c.m)) return std::nullopt;
  // A text's width goes with its size near enough to start from the size that width foretells;
  // each size tried is measured.
  double l = INFINITY;
  for (r.style.taille = std::min(a.style.taille - 1, std::floor(a.style.taille * place / plein));
       r.style.taille >= Taille_Min_Cote; r.style.taille -= 1)
    if ((l = largeur()) <= place) break;
  const bool glisse = l <= place;
  // Over an interval too narrow for any size to slide along it: over its middle, under the
  // lowest row, at the largest size whose box those places hold.
  if (!glisse) {
    for (r.style.taille = a.style.taille - 1; r.style.taille >= Taille_Min_Cote; r.style.taille -= 1)
      if (Placement::Boite_Texte(r.texte, 0, 0, r.style).Hauteur() <= Levee_Min_Cote - Levee_Basse_Min) break;
    if (r.style.taille < Taille_Min_Cote) return std::nullopt;
    l = largeur();
  }
  r.leve = 0;
  r.attache = a.attache;
  r.milieu_min = a.milieu_min, r.milieu_max = a.milieu_max;
  if (glisse) Places_Glissees(c, l, r.candidats);
  else Places_Basses(c, l, r.candidats);
  if (r.candidats.empty()) return std::nullopt;
  // Taken only where free, as the same places at the text's own size are.
  r.libres = 0;
  r.dessous = r.candidats.size();
  return r;
}

// Beyond a chain's end, how far a reader looks for its values: a value's width or two.
constexpr double Au_Dela_Lu = 60;


// Whether a number whose ink runs from x1 to x2 with its baseline at y would read as a value of
// one of the view's dimensions: on the line a few points above it, along it or beside its ends,
// or 10 points over it or 20 under it, within its ticks, where a stirrup group's spacing stands.
bool Lu_Comme_Cote(double x1, double x2, double y) {
  const double milieu = (x1 + x2) / 2;
  return std::any_of(Cotes.begin(), Cotes.end(), [&](const Cote& c) {
    if (std::abs(y - (c.y - Pied_Valeur)) < Ecart_Lu_Ligne && x2 > c.m - Au_Dela_Lu && x1 < c.M + Au_Dela_Lu)
      return true;
    return (std::abs(y - (c.y - Etiquette_Cadres_Dessus)) < Ecart_Lu_Cadres ||
            std::abs(y - (c.y + Etiquette_Cadres_Dessous)) < Ecart_Lu_Cadres) &&
           milieu > c.m && milieu < c.M;
  });
}

// Keeps the places of a where `garde` holds; all are kept when none is left. Only the places and
// the indexes that count them change: the rest of the text is left where it is. The places
// outside debut .. fin are kept without asking. Asks of each place once, in order, and moves
// the places kept down over those dropped where they stand: a text has a hundred places and
// most keep them all.
template <class F>
void Garde_Places(Placement::A_Poser& a, F&& garde, std::size_t debut = 0, std::size_t fin = SIZE_MAX) {
  std::vector<Point>& c = a.candidats;
  const std::size_t n = c.size();
  fin = std::min(fin, n);
  std::size_t k = std::min(debut, fin);
  while (k < fin && garde(c[k])) ++k;
  std::size_t leve = a.leve, dessous = a.dessous, autrement = a.autrement, recours = a.recours, libres = a.libres;
  auto passe = [&](std::size_t& rang, std::size_t gardees) {
    if (rang != SIZE_MAX && rang > gardees) rang = gardees;
  };
  if (k == fin) {
    passe(a.leve, n), passe(a.dessous, n), passe(a.autrement, n), passe(a.recours, n), passe(a.libres, n);
    return;
  }
  // Places before k stand where they stood; an index counting a place from k on counts the
  // first kept after it. A place is written over only once one before it was dropped, so that
  // with none kept the places are still all there.
  std::size_t w = k;
  auto suit = [&](std::size_t& rang, std::size_t i) {
    if (rang == i) rang = w;
  };
  suit(leve, k), suit(dessous, k), suit(autrement, k), suit(recours, k), suit(libres, k);
  for (++k; k < n; ++k) {
    suit(leve, k), suit(dessous, k), suit(autrement, k), suit(recours, k), suit(libres, k);
    if (k >= fin || garde(c[k])) c[w++] = c[k];
  }
  if (w == 0) return;
  passe(leve, w), passe(dessous, w), passe(autrement, w), passe(recours, w), passe(libres, w);
  c.resize(w);
  a.leve = leve, a.dessous = dessous, a.autrement = autrement, a.recours = recours, a.libres = libres;
}

// The band around a dimension line the placer keeps such a number's baseline out of, over and
// under the line: where Lu_Comme_Cote reads it on the line, Pied_Valeur over it give or take
// Ecart_Lu_Ligne.
constexpr double Bande_Dessus = 6.5, Bande_Dessous = 0.5;

// Drops the places of a where it would read as a dimension's value, and keeps the places the
// placer finds further round off the lines' values.
void Ote_Places_De_Cotes(Placement::A_Poser& a) {
  for (const Cote& c : Cotes)
    a.bandes.push_back({c.m - Au_Dela_Lu, c.y - Bande_Dessus, c.M + Au_Dela_Lu, c.y + Bande_Dessous});
  Garde_Places(a, [&](Point p) {
    const Placement::Boite b = Placement::Boite_Texte(a.texte, p.x, p.y, a.style);
    return !Lu_Comme_Cote(b.x1, b.x2, p.y);
  });
}

// Drops the places where a mark's frame would stand on the end of another mark's leader: that
// leader would read as its own, and the other mark, its leader's end hidden, finds no place a
// leader of its own could reach it from.
void Ote_Places_Sur_Renvois() {
  // Kept from one view to the next rather than allocated anew for each.
  thread_local std::vector<Placement::A_Poser*> marques;
  thread_local std::vector<Point> bouts, pres;
  marques.clear();
  bouts.clear();
  for (Texte_Vue& t : Textes_Vue)
    if (t.marque) marques.push_back(&t.a);
  for (const Placement::A_Poser* m : marques) bouts.push_back(m->attache);
  for (std::size_t k = 0; k < marques.size(); ++k) {
    Placement::A_Poser& a = *marques[k];
    // The other leaders' ends within the reach of the mark's frames at all its places: most
    // marks have none, and keep their places without weighing each. The reach is the frames'
    // box grown by the point Bout_Sur_Cadre reads beside a frame as on it.
    constexpr double Pres_Cadre = 1;
    Placement::Boite tout = Geometrie::Boite_Vide;
    for (const Point& p : a.candidats) tout = Geometrie::Union(tout, Placement::Cadre(p, a.cadre));
    pres.clear();
    for (std::size_t j = 0; j < bouts.size(); ++j)
      if (j != k && Placement::Bout_Sur_Cadre(bouts[j], {tout.x1 - Pres_Cadre, tout.y1 - Pres_Cadre,
                                                         tout.x2 + Pres_Cadre, tout.y2 + Pres_Cadre}))
        pres.push_back(bouts[j]);
    if (pres.empty()) continue;
    Garde_Places(a, [&](Point p) {
      const Placement::Boite c = Placement::Cadre(p, a.cadre);
      return std::none_of(pres.begin(), pres.end(), [&](Point q) { return Placement::Bout_Sur_Cadre(q, c); });
    });
  }
}

// How far along the lines the ends of a's leader may go: the least and the greatest x of its
// attachment points.
std::pair<double, double> Etendue_Renvois(const Placement::A_Poser& a) {
  std::pair<double, double> ends{INFINITY, -INFINITY};
  for (const Point q : {a.attache, a.attache_fin, a.attache_dessous, a.attache_dessous_fin})
    if (std::isfinite(q.x)) ends = {std::min(ends.first, q.x), std::max(ends.second, q.x)};
  return ends;
}

// Beyond dimension c's line, seen from a value's own chain `niveau`, with its ink (`large` wide,
// `h` high, a number's from `chiffres`) and the ends its leader may take (`ends`) all along the
// line, every leader it may have runs across the line to its ticks: it reads as hanging from
// that chain. The band added to `au_dela` is the line less the text's width at each end, so that
// ink over it lies along the line whole.
void Au_Dela_De_Ligne(const Cote& c, double niveau, std::pair<double, double> ends, double large, double h,
                      const Placement::Boite& chiffres, std::vector<Placement::Boite>& au_dela) {
  const double g = c.m - Depasse_Ligne_Cote, d = c.M + Depasse_Ligne_Cote;
  if (!(ends.first >= g && ends.second <= d && d - g > 2 * large)) return;
  if (niveau < c.y) au_dela.push_back({g + large, c.y + h - chiffres.y1, d - large, INFINITY});
  if (niveau > c.y) au_dela.push_back({g + large, -INFINITY, d - large, c.y - h - chiffres.y2});
}

// Drops a's lifted places whose ink (`texte` at the place) stands in a band of `au_dela`: the
// places on its own line and round it remain.
void Ote_Levees_Au_Dela(Placement::A_Poser& a, const std::vector<Placement::Boite>& au_dela,
                        const Placement::Boite& texte) {
  if (au_dela.empty()) return;
  Garde_Places(
      a,
      [&](Point p) {
        return std::none_of(au_dela.begin(), au_dela.end(), [&](const Placement::Boite& z) {
          return p.x + texte.x2 > z.x1 && p.x + texte.x1 < z.x2 && p.y > z.y1 && p.y < z.y2;
        });
      },
      a.leve);
}

// Sends the lifted places of mark a, over what it marks, whose frame or leader, drawn from the
// frame's side nearer its end as the placer draws it, would run into one of the bands kept clear,
// after its others, as a last resort (A_Poser::recours).
// The shifts a mark tries on the row of its own over its row, nearer first.
constexpr double Glisses_Rang_Au_Dessus[] = {0., 8., -8., 16., -16., 24., -24., 32., -32.};

void Recule_Places_Derriere_Barrieres(Placement::A_Poser& a, const std::vector<Placement::Boite>& barrieres) {
  if (barrieres.empty() || a.leve >= a.candidats.size() || a.dessous != SIZE_MAX || a.autrement != SIZE_MAX) return;
  const Point q = a.attache, p = a.candidats.front();
  // Only a mark over what it marks, its leader running down from its frame. It also takes a row
  // of its own over its row, its frames clear of that row's by the clearance a text keeps: under
  // a band set over both rows (the secondary beams' chain), where the marks crowd, it rises there
  // rather than across the band.
  if (q.y < Placement::Cadre(p, a.cadre).y2 - 0.01) return;
  for (double d : Glisses_Rang_Au_Dessus) a.candidats.push_back({p.x + d, p.y - Rang_Marques});
  // The leader ends a point off the frame's edge, as the placer draws it.
  constexpr double Renvoi_Hors_Cadre = 1;
  auto derriere = [&](Point p) {
    const Placement::Boite c = Placement::Cadre(p, a.cadre);
    const Point d{std::clamp(q.x, c.x1, c.x2), q.y < c.y1 ? c.y1 - Renvoi_Hors_Cadre : c.y2 + Renvoi_Hors_Cadre};
    return std::any_of(barrieres.begin(), barrieres.end(),
                       [&](const Placement::Boite& b) { return b.Touche(c) || b.Coupe(d, q); });
  };
  const auto debut = a.candidats.begin() + std::ptrdiff_t(a.leve);
  const auto recours = std::stable_partition(debut, a.candidats.end(), [&](Point p) { return !derriere(p); });
  if (recours != a.candidats.end()) a.recours = std::size_t(recours - a.candidats.begin());
  a.barrieres = barrieres;
}

// Keeps a dimension value lifted off its chain `niveau` from standing on another: between the
// ticks of another of the view's dimensions, within a text's height over or under its line and
// no farther from it than from its own chain's, it would read as that one's value. Its lifted
// places there are dropped, and the places found further round kept off them.
void Ote_Places_Sur_Autres_Chaines(Placement::A_Poser& a, double niveau, const Placement::Boite& chiffres,
                                   std::size_t bouts) {
  if (a.leve >= a.candidats.size()) return;
  const double h = a.style.taille;
  // Where its ink may go: round the points its leader ends at, as far as its lifted places and
  // the rings searched there reach, and the text's measured width beyond. Only the dimensions
  // there are weighed.
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(a.style.police, a.style.taille, a.style.gras);
  const double r = Placement::Anneau_Dernier + h + m.width(a.texte);
  Placement::Boite loin = Geometrie::Boite_Vide;
  for (const Point q : {a.attache, a.attache_fin, a.attache_dessous, a.attache_dessous_fin})
    if (std::isfinite(q.x) && std::isfinite(q.y)) loin = Geometrie::Union(loin, {q.x - r, q.y - r, q.x + r, q.y + r});
  thread_local std::vector<Placement::Boite> bandes, au_dela;
  bandes.clear();
  au_dela.clear();
  // The text's width, measured once a dimension stands where its ink may go (most values have
  // none), and how far along the lines its leader's ends may go.
  Placement::Boite texte{};
  double large = 0;
  bool mesure = false;
  const std::pair<double, double> ends = Etendue_Renvois(a);
  for (const Cote& c : Cotes) {
    if (!(std::abs(c.y - niveau) >= 0.01 && c.M > c.m)) continue;
    if (c.M < loin.x1 || c.m > loin.x2 || c.y + 2 * h < loin.y1 || c.y - 2 * h > loin.y2) continue;
    if (!mesure) {
      texte = Placement::Boite_Texte(a.texte, 0, 0, a.style);
      large = texte.Largeur();
      mesure = true;
    }
    // The baselines that bring its ink (a number's, from `chiffres` over and under its baseline)
    // within h of the line, less those that leave its ink nearer its own chain's line, on the
    // other side of it.
    double haut = c.y - h - chiffres.y2, bas = c.y + h - chiffres.y1;
    const double egal = (c.y + niveau - chiffres.y1 - chiffres.y2) / 2;
    if (niveau > c.y) bas = std::min(bas, egal);
    if (niveau < c.y) haut = std::max(haut, egal);
    if (haut < bas) bandes.push_back({c.m, haut, c.M, bas});
    Au_Dela_De_Ligne(c, niveau, ends, large, h, chiffres, au_dela);
  }
  a.bandes.reserve(a.bandes.size() + bandes.size() + au_dela.size());
  a.bandes.insert(a.bandes.end(), bandes.begin(), bandes.end());
  a.bandes.insert(a.bandes.end(), au_dela.begin(), au_dela.end());
  Ote_Levees_Au_Dela(a, au_dela, texte);
  // Its places beyond its chain's end, on its line, where another chain's band holds them: most
  // are in none, and the places are left as they are.
  if (bouts >= a.leve || bandes.empty()) return;
  auto sur_bande = [&](Point p) {
    const Placement::Boite b = Placement::Boite_Texte(a.texte, p.x, p.y, a.style);
    return std::any_of(bandes.begin(), bandes.end(), [&](const Placement::Boite& k) {
      return b.x2 > k.x1 && b.x1 < k.x2 && p.y > k.y1 && p.y < k.y2;
    });
  };
  Garde_Places(a, [&](Point p) { return !sur_bande(p); }, bouts, a.leve);
}

// Hands the view's texts, the dimensions' values among them, to the texts to be set; the bands
// no mark's leader may cross are those entered in the record of w (Renvois_Hors).
void Transmet(WDessin& w) {
  Placement::Occupation& registre = w.Registre();
  // The values over an interval narrower than themselves, by their place among the texts: the
  // same value smaller, over its own interval, where no place of its own is free.
  thread_local std::vector<std::pair<std::size_t, Placement::A_Poser>> etroits;
  etroits.clear();
  for (std::size_t i = 0; i < Cotes.size(); ++i)
    if (!Cotes[i].texte.empty()) {
      Texte_Vue& t = Textes_Vue.at(Cotes[i].rang);
      t.a = Place_Cote(i);
      t.chaine = Cotes[i].y;
      if (std::optional<Placement::A_Poser> r = Repli_Etroit(i, t.a)) etroits.emplace_back(Cotes[i].rang, std::move(*r));
    }
  // A number's ink over and under its baseline, asked once for each size the view's values take.
  std::vector<std::pair<double, Placement::Boite>> chiffres;
  auto chiffres_de = [&](const Placement::Style_Texte& s) {
    for (const auto& [taille, b] : chiffres)
      if (taille == s.taille) return b;
    return chiffres.emplace_back(s.taille, Placement::Boite_Texte("0", 0, 0, s)).second;
  };
  for (Texte_Vue& t : Textes_Vue) {
    if (t.hors_cotes) Ote_Places_De_Cotes(t.a);
    if (t.marque) Recule_Places_Derriere_Barrieres(t.a, registre.Entrees(Placement::Sorte::Barriere));
    if (!std::isnan(t.chaine) && t.a.leve < t.a.candidats.size())
      Ote_Places_Sur_Autres_Chaines(t.a, t.chaine, chiffres_de(t.a.style), t.bouts);
  }
  for (auto& [rang, r] : etroits) {
    Texte_Vue& t = Textes_Vue[rang];
    Ote_Places_Sur_Autres_Chaines(r, t.chaine, chiffres_de(r.style), SIZE_MAX);
    t.a.repli = Repli(std::move(r));
    t.a.repli_en_dernier = true;
  }
  Ote_Places_Sur_Renvois();
  for (Texte_Vue& t : Textes_Vue) Attente.Ajoute(std::move(t.a));
  Textes_Vue.clear();
  Cotes.clear();
  registre.Efface(Placement::Sorte::Barriere);
}
// Holds back a text of the view, set at once outside a view.
void Tient(WDessin& w, Texte_Vue t) {
  Textes_Vue.push_back(std::move(t));
  if (Differe) return;
  Transmet(w);
  Attente.Pose(w);
}
}  // namespace

// The scale searches' step, cm per metre. They stop one step above 0.1 rather than at it (the
// floor): after nineteen subtractions of 0.1 from 2 the scale is a hair above or below 0.1, and
// either way it is the last one to try.
constexpr double Pas_Echelle = 0.1, Echelle_Plancher = 0.15;
// The room an elevation leaves on the drawing's width beside its length, points; why 30 is not
// recorded.
constexpr double Marge_Elevation = 30;
// The tallest a cross-section is drawn, points; why 230 is not recorded.
constexpr double Hauteur_Coupe_Max = 230;

// The scales first tried, cm/m, the largest a sheet takes: the elevation's and the section's.
constexpr double Echelle_Elevation_Max = 2, Echelle_Coupe_Max = 5;

double Echelle_Elevation(double longueur, double largeurDessin, double rex) {
  double ece = Echelle_Elevation_Max;
  while (ece > Echelle_Plancher && std::round(longueur * ece * rex) > largeurDessin - Marge_Elevation)
    ece -= Pas_Echelle;
  return ece;
}

double Echelle_Coupe(double hauteur, double rex) {
  double ecc = Echelle_Coupe_Max;
  while (ecc > Echelle_Plancher && hauteur * ecc * rex > Hauteur_Coupe_Max) ecc -= Pas_Echelle;
  return ecc;
}

void Pose(WDessin& w, Placement::A_Poser a) { Tient(w, {std::move(a)}); }

void Pose_Hors_Cotes(WDessin& w, Placement::A_Poser a) { Tient(w, {std::move(a), true}); }

std::size_t Repli(Placement::A_Poser r) { return Attente.Ajoute_Repli(std::move(r)); }

void Pose_Valeur(WDessin& w, Placement::A_Poser a, double chaine, std::size_t bouts) {
  Tient(w, {std::move(a), false, false, chaine, bouts});
}

void Pose_Marque(WDessin& w, Placement::A_Poser a) { Tient(w, {std::move(a), false, true}); }

void Renvois_Hors(WDessin& w, const Placement::Boite& b) { w.Registre().Entre(Placement::Sorte::Barriere, b); }

void Texte_Degage(WDessin& w, const std::string& t, double x, double y,
                  const std::vector<Point>& ecarts) {
  Placement::A_Poser a;
  a.texte = t;
  a.candidats.push_back({x, y});
  for (const Point& e : ecarts) a.candidats.push_back({x + e.x, y + e.y});
  Pose(w, std::move(a));
}

bool Pres_Ligne_De_Cote(double x1, double x2, double y, double ecart) {
  return std::any_of(Cotes.begin(), Cotes.end(),
                     [&](const Cote& c) { return std::abs(c.y - y) < ecart && Le_Long_De_Cote(c.m, c.M, x1, x2); });
}

double Cote_Traversee(Point a, Point b) {
  const double haut = std::min(a.y, b.y), bas = std::max(a.y, b.y);
  double r = NAN;
  for (const Cote& c : Cotes) {
    if (!(c.y > haut && c.y < bas)) continue;
    const double x = a.x + (b.x - a.x) * (c.y - a.y) / (b.y - a.y);
    if (Le_Long_De_Cote(c.m, c.M, x, x) && (std::isnan(r) || std::abs(c.y - a.y) < std::abs(r - a.y))) r = c.y;
  }
  return r;
}

bool Sur_Ligne_De_Cote(double x1, double x2, double y) {
  return std::any_of(Cotes.begin(), Cotes.end(), [&](const Cote& c) {
    return Au_Niveau_De_Cote(c.y, y) && Le_Long_De_Cote(c.m - Au_Dela_Cote, c.M + Au_Dela_Cote, x1, x2);
  });
}

Rangs_D_Etiquettes::Rangs_D_Etiquettes(double y_max) : y_max_(y_max) {
  for (const Cote& c : Cotes) Ajoute(c.y, c.m, c.M);
}

void Rangs_D_Etiquettes::Ajoute(double ligne, double m, double M) {
  // A point of room beyond the rows' reach, as Lignes_De_Cote keeps.
  constexpr double Au_Dela_Rangs = 4;
  for (const double y : {ligne - Etiquette_Cadres_Dessus, ligne + Etiquette_Cadres_Dessous}) {
    if (!(y < y_max_ + Au_Dela_Rangs)) continue;
    haut_ = std::min(haut_, y), bas_ = std::max(bas_, y);
    auto r = std::find_if(rangs_.begin(), rangs_.end(), [&](const Rang& k) { return k.y == y; });
    if (r == rangs_.end()) r = rangs_.insert(r, {y, {}});
    r->etendues.emplace_back(m, M);
  }
}

const std::vector<std::pair<double, double>>* Rangs_D_Etiquettes::Pres(double y) const {
  pres_.clear();
  for (const Rang& r : rangs_)
    if (std::abs(y - r.y) < Pres_Du_Rang) pres_.insert(pres_.end(), r.etendues.begin(), r.etendues.end());
  return pres_.empty() ? nullptr : &pres_;
}

Lignes_De_Cote::Lignes_De_Cote(double y_min, double y_max) : y_min_(y_min), y_max_(y_max) {
  // A point of room beyond what Au_Niveau_De_Cote allows, so that no rounding drops a level it keeps.
  for (const Cote& c : Cotes) {
    constexpr double Jeu = Jeu_Rang_Valeur + 1;
    if (!(c.y - Pied_Valeur > y_min - Jeu && c.y - Pied_Valeur < y_max + Jeu)) continue;
    auto n = std::find_if(niveaux_.begin(), niveaux_.end(), [&](const Niveau& k) { return k.y == c.y; });
    if (n == niveaux_.end()) n = niveaux_.insert(n, {c.y, {}});
    n->etendues.emplace_back(c.m - Au_Dela_Cote, c.M + Au_Dela_Cote);
  }
}

Rang_De_Cote::Rang_De_Cote(double y) {
  for (const Cote& c : Cotes)
    if (Au_Niveau_De_Cote(c.y, y)) etendues_.emplace_back(c.m - Au_Dela_Cote, c.M + Au_Dela_Cote);
}

void Pose_Textes(WDessin& w) {
  Transmet(w);
  Attente.Pose(w);
  Cote_A_Droite = true;
}

void Debut_Textes(WDessin& w) {
  Attente.Recommence(w);
  Cotes.clear();
  w.Registre().Efface(Placement::Sorte::Barriere);
  Textes_Vue.clear();
  Cote_A_Droite = true;
}

// A mark's places, points from where it is asked. Along its row, nearer first: a few steps each
// way, then the places between them, where frames crowd and a gap is a few points narrower or
// wider than the steps; the row it keeps to is as wide as its farthest step.
constexpr double Glisses_Marque[] = {0., 8., -8., 16., -16., 24., -24., 32., -32., 48., -48.};
constexpr double Glisses_Entre_Marque[] = {4., -4., 12., -12., 20., -20., 28., -28., 40., -40.};
constexpr double Rangee_Marque = 48;
// Its leader's end by default: the middle of a one-digit frame's edge facing the beam, the
// frame's top Haut_Cadre_Marque over the point asked and its foot Bas_Cadre_Marque under it.
constexpr double Milieu_Cadre_Marque = 7;  // half of Placement::Largeur_Cadre(1)
constexpr double Haut_Cadre_Marque = 6, Bas_Cadre_Marque = Placement::Hauteur_Cadre - Haut_Cadre_Marque;
// Risen off its row (dropped under the beam), a frame's height (Placement::Hauteur_Cadre) at a time, and shifted less far
// than along its row; at a crowded support, higher and further aside.
constexpr double Levees_Marque[] = {14., 28., 42., 56.};
constexpr double Glisses_Levee_Marque[] = {0., 8., -8., 16., -16., 24., -24.};
constexpr double Levees_Marque_Loin[] = {14., 28., 42., 56., 70., 84.};
constexpr double Ecarts_Marque_Loin[] = {36., -36., 48., -48., 64., -64.};

void Numerote(WDessin& w, int n, double x, double y, bool glisse, Point attache) {
  Placement::A_Poser a;
  a.texte = Module1::rtoa(n, 0);
  a.cadre = Placement::Largeur_Cadre(n);
  // Room for all the places below at once: a sliding mark has over a hundred.
  a.candidats.reserve(glisse ? 21 + 2 * 28 + 72 : 1);
  for (double d : Glisses_Marque)
    if (glisse || d == 0) a.candidats.push_back({x + d, y});
  // Then the places between those, before it rises: where the marks crowd, a gap between two
  // frames is often a few points narrower or wider than the steps above.
  if (glisse)
    for (double d : Glisses_Entre_Marque) a.candidats.push_back({x + d, y});
  const bool dessus = y < Yd, dessous = y > Yd + Hd;
  bool marque = false;  // slides along its row, a leader drawn to it
  if (glisse && (dessus || dessous || std::isfinite(attache.x))) {
    if (!std::isfinite(attache.x)) attache = {x + Milieu_Cadre_Marque, dessus ? y + Bas_Cadre_Marque : y - Haut_Cadre_Marque};
    if (dessus || dessous) a.rangee = {x - Rangee_Marque, x + Rangee_Marque};
    a.leve = a.candidats.size();
    a.attache = attache;
    for (double h : Levees_Marque)
      for (double d : Glisses_Levee_Marque)
        a.candidats.push_back({x + d, dessous ? y + h : y - h});
    // A mark beside the beam may also drop.
    if (!dessus && !dessous)
      for (double h : Levees_Marque)
        for (double d : Glisses_Levee_Marque) a.candidats.push_back({x + d, y + h});
    // At a support crowded by the neighbouring span's bars and dimension lines, further aside.
    for (double h : Levees_Marque_Loin)
      for (double d : Ecarts_Marque_Loin)
        for (double sens : {-1., 1.})
          if (!(sens > 0 && dessus) && !(sens < 0 && dessous))
            a.candidats.push_back({x + d, y + sens * h});
    marque = true;
  }
  Tient(w, {std::move(a), false, marque});
}

void Chaine_Cotes(WDessin& w, double x, double y, const std::vector<double>& t, double levee) {
  Levee_Courante = levee;
  for (std::size_t k = 0; k + 1 < t.size(); ++k)
    Cote_horizontal(w, x + (t[k] - t[0]) * E, y, 0, 100, t[k + 1] - t[k], k == 0, true, true);
  Levee_Courante = Levee_Max_Cote;
}

void Cote_horizontal(WDessin& w, double x, double y, int decimales, int facteur, double longueur,
                     bool trait_gauche, bool trait_droit, bool valeur) {
  const double L = longueur * E;
  constexpr double t = Demi_Trait_Cote;
  if (trait_gauche) w.Add_Line(x, y - t, x, y + t, Trait_Fin, Noir, false, false);
  if (trait_droit) w.Add_Line(x + L, y - t, x + L, y + t, Trait_Fin, Noir, false, false);
  w.Add_Line(x - Depasse_Ligne_Cote, y, x + L + Depasse_Ligne_Cote, y, Trait_Fin, Noir, false, false);
  // The value is set once the chain it belongs to is known: with the view's texts, or at once
  // outside a view, the dimension then standing alone. A dimension without a value still
  // takes its place in its view's chain.
  if (!valeur && !Differe) return;
  Cotes.push_back({y, x + std::min(L, 0.0), x + std::max(L, 0.0),
                   valeur ? Module1::rtoa(longueur * facteur, decimales) : std::string(),
                   Textes_Vue.size(), Levee_Courante});
  if (valeur) Pose(w, {});
}

// Two points walk the rectangle's edges in step, P down the left edge then along the bottom,
// Q along the top then down the right edge; each pass joins them. A point that would land on
// the far edge exactly turns the corner (or stops), so the last pass moves neither and its
// line repeats the one before, as the drawings have always had it.
void Hachure(WDessin& w, double x1, double y1, double x2, double y2, double pas,
             const std::vector<Placement::Boite>& degages) {
  if (!(pas > 0) || !(x2 >= x1) || !(y2 >= y1)) return;
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) ||
      !std::isfinite(pas) || !Controle::Dans_Cadre(w, x1, y1) || !Controle::Dans_Cadre(w, x2, y2))
    return;
  double px = x1, py = y1, qx = x1, qy = y1;
  bool pEnBas = false, pFini = false, qADroite = false, qFini = false;
  do {
    if (pEnBas) {
      if (!pFini) {
        if (px + pas < x2) px += pas;
        else pFini = true;
      }
    } else if (py + pas < y2) {
      py += pas;
    } else {
      px += py + pas - y2;
      py = y2;
      pEnBas = true;
    }
    if (qADroite) {
      if (!qFini) {
        if (qy + pas < y2) qy += pas;
        else qFini = true;
      }
    } else if (qx + pas < x2) {
      qx += pas;
    } else {
      qy += qx + pas - x2;
      qx = x2;
      qADroite = true;
    }
    if (degages.empty()) {
      w.Add_Line(px, py, qx, qy, Trait_Fin, Noir, false, false);
    } else {
      // The line's parts outside every box kept clear.
      for (const Geometrie::Troncon& t : Geometrie::Hors_Des_Boites({px, py}, {qx, qy}, degages))
        w.Add_Line(t.a.x, t.a.y, t.b.x, t.b.y, Trait_Fin, Noir, false, false);
    }
    platform::services().processPendingEvents();
  } while (!(pFini && qFini));
}

}  // namespace SubDessin
