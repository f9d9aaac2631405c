// The bars of a beam's cross-section, drawn as a diagram: every bar a dot of fixed size,
// layers 6 points apart, only the covers and the web width to scale.

#include "beamdraw/Poutre_Coupe.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "beamdraw/Cotes_Verticales.h"
#include "beamdraw/SubDessin.h"
#include "beamdraw/SubDessin_Coupe.h"
#include "beamdraw/Trace.h"
#include "calc/SubCalcul.h"
#include "drawing/geometry/Boite.h"
#include "drawing/sheet/WDessin.h"
#include "records/Module1.h"
#include "records/TPoutre.h"

namespace {

// The rows in the order they are tried: the preferred one first, the lowest whose frames keep
// clear of the left slab's top and underside (the last one when none does), then the others
// from the bottom up.
std::vector<std::size_t> Ordre_Rangs(const TPoutre& t, const std::vector<double>& rangs) {
  using namespace SubDessin;
  const bool dalle = t.Don[5] != 0;
  auto libre = [&](double yr) {
    for (double ym : {yr - 2, yr - 20}) {
      const Placement::Boite k = Placement::Cadre({0, ym}, 0);
      for (double yl : {Y + DYg, Y + DYg + Yg})
        if (dalle && yl > k.y1 - Placement::Ecart_Trait && yl < k.y2 + Placement::Ecart_Trait) return false;
    }
    return true;
  };
  std::size_t prefere = rangs.size() - 1;
  for (std::size_t i = rangs.size(); i-- > 0;)
    if (libre(rangs[i])) {
      prefere = i;
      break;
    }
  std::vector<std::size_t> ordre{prefere};
  for (std::size_t i = rangs.size(); i-- > 0;)
    if (i != prefere) ordre.push_back(i);
  return ordre;
}

// Where the skin bars' marks may stand round the section, points (the sheet's units): from
// Gauche_Marques left of the web's left face, right of the height's dimension line and its
// ticks, to Droite_Marques right of its right face, past the right slab's level values; and
// over and under it, as far as Autour_Marques over its top face and under its bottom one.
constexpr double Gauche_Marques = 59, Droite_Marques = 130, Autour_Marques = 60;
// The web as the marks' frames keep off it: its faces with a point and a half round them, the
// stirrups' strokes drawn on them and their ink; a frame beside the row starts Pres_Ame off the
// web's face, its leader running level to the bar.
constexpr double Ecart_Ame = 1.5, Pres_Ame = 5;
// The steps the places are tried at: along the row a point at a time, round the section 3.
constexpr double Pas_Le_Long = 1, Pas_Autour = 3;

// A mark's place: its frame's left end at x, at mid-height on y; its leader runs from `de` on
// the bar, level across the section when it stands beside the row, straight otherwise.
struct Place {
  double x = 0, y = 0;
  Point de;
  bool droit = false;  // straight from `de` to the frame
};
// A place's frame and digits clear of every line and text, and its leader through no text,
// comes before any other, whatever fine lines the leader crosses.
using Recherche = Placement::Meilleure<Place, Placement::Par_Ordre>;
using Traits = std::vector<std::pair<Point, Point>>;

Placement::Boite Boite_Marque(const Place& p, double cadre) { return Placement::Cadre({p.x, p.y}, cadre); }
// Where a straight leader from `de` meets the frame: the frame's nearest point.
Point Bout(const Place& p, double cadre) {
  const Placement::Boite k = Boite_Marque(p, cadre);
  return Point{std::clamp(p.de.x, k.x1, k.x2), std::clamp(p.de.y, k.y1, k.y2)};
}

// The sheet's record, read on over what was drawn since. It reads no rounded rectangle: the
// closed transverse shapes' sides are entered in it by hand, a stirrup rising for starter bars
// standing high above the section.
Placement::Occupation& Occupation_Coupe(WDessin& w, const std::vector<Placement::Boite>& formes) {
  Placement::Occupation& o = Placement::Registre_Lu(w);
  for (const Placement::Boite& b : formes)
    for (const auto& [a, c] : {std::pair<Point, Point>{{b.x1, b.y1}, {b.x2, b.y1}}, {{b.x2, b.y1}, {b.x2, b.y2}},
                               {{b.x2, b.y2}, {b.x1, b.y2}}, {{b.x1, b.y2}, {b.x1, b.y1}}})
      o.Ajoute_Trait(a, c, SubDessin::Plume_Barre);
  return o;
}

// What stands round the section as its marks are placed, read once for both marks and every
// row tried. Its lines point into its own chains, so it is neither copied nor moved.
struct Entour {
  Placement::Occupation& o;  // the sheet's record, with the closed transverse shapes' sides
  // The section's vertical dimension lines: a leader across one but at a tick ties its mark to
  // that interval.
  Cotes_Coupe cotes;
  std::vector<const Cotes_Verticales::Chaine*> lignes;
  // The web with the clearance kept from its bars.
  Placement::Boite ame;
  double gauche_min;  // right of the height's dimension line and ticks
  double droite_max;  // past the right slab's level values

  Entour(const TPoutre& t, WDessin& w, const std::vector<Placement::Boite>& formes)
      : o(Occupation_Coupe(w, formes)),
        cotes(Dispose_Cotes_Coupe(t, SubDessin::X - Face_Ame, SubDessin::Y, SubDessin::E)),
        lignes{&cotes.hauteur},
        ame{SubDessin::X - Ecart_Ame, SubDessin::Y - Ecart_Ame, SubDessin::X + SubDessin::Lc + Ecart_Ame,
            SubDessin::Y + SubDessin::Hc + Ecart_Ame},
        gauche_min(SubDessin::X - Gauche_Marques),
        droite_max(SubDessin::X + SubDessin::Lc + Droite_Marques) {
    if (cotes.a_gauche) lignes.push_back(&cotes.gauche);
    if (cotes.a_droite) lignes.push_back(&cotes.droite);
  }
  Entour(const Entour&) = delete;
  Entour& operator=(const Entour&) = delete;

  // How many dimension lines a leader from a to b crosses elsewhere than at a tick.
  int Sur_Cote(Point a, Point b) const {
    int n = 0;
    for (const Cotes_Verticales::Chaine* k : lignes) {
      if (!Geometrie::Se_Croisent(a, b, {k->x, k->y1}, {k->x, k->y2})) continue;
      const double y = a.x == b.x ? a.y : a.y + (k->x - a.x) * (b.y - a.y) / (b.x - a.x);
      if (std::none_of(k->traits.begin(), k->traits.end(), [&](double niveau) { return std::abs(niveau - y) < 0.05; }))
        ++n;
    }
    return n;
  }
  // Where a leader from a outside the web to b inside first meets it.
  Point Entree_Ame(Point a, Point b) const {
    auto entre = [](double a, double b, double m, double M) {
      return a < m && b > a ? (m - a) / (b - a) : a > M && b < a ? (M - a) / (b - a) : 0.0;
    };
    const double t = std::clamp(std::max(entre(a.x, b.x, ame.x1, ame.x2), entre(a.y, b.y, ame.y1, ame.y2)), 0.0, 1.0);
    return Point{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
  }
};

// A leader across the other mark's, inside the web as well, ties either to the wrong bar.
int Croise_Poses(const Traits& poses, Point a, Point b) {
  return int(std::count_if(poses.begin(), poses.end(), [&](const std::pair<Point, Point>& r) {
    return Geometrie::Se_Croisent(a, b, r.first, r.second);
  }));
}

// What a mark `cadre` wide at p costs with its leader from a on the frame to b on the bar. Only
// the leader's run outside the web is weighed: inside, it crosses its own bars. A line by the
// frame, a leader through a text, across a dimension line or across the other mark's leader
// (inside the web too) is a fault; a leader across other fine lines (a facing brick's hatching
// it must cross to reach its bar) only makes a place less good.
Placement::Cout Cout_Marque(const Entour& e, const Place& p, double cadre, Point a, Point b, const Traits& poses) {
  const Point m = e.Entree_Ame(a, b);
  const int faute =
      e.o.Gene(Boite_Marque(p, cadre), Placement::Marge, 1) + e.Sur_Cote(a, m) + Croise_Poses(poses, a, b);
  const Placement::Cout cadre_seul{faute, 0};
  return cadre_seul + e.o.Cout_Trait(a, m);
}

// The last resorts of a mark `cadre` wide: every place round the section, 3 points apart, its
// frame off the web, its leader straight from `de`; the nearest first.
std::vector<Place> Autour(const Entour& e, double cadre, Point de) {
  using namespace SubDessin;
  std::vector<Place> autour;
  for (double x = e.gauche_min; x + cadre <= e.droite_max; x += Pas_Autour)
    for (double ym = Y - Autour_Marques; ym <= Y + Hc + Autour_Marques; ym += Pas_Autour)
      if (!e.ame.Touche(Boite_Marque({x, ym, {}}, cadre), -1)) autour.push_back({x, ym, de, true});
  auto distance = [&](const Place& p) {
    const Point b = Bout(p, cadre);
    return std::hypot(b.x - de.x, b.y - de.y);
  };
  std::stable_sort(autour.begin(), autour.end(),
                   [&](const Place& a, const Place& b) { return distance(a) < distance(b); });
  return autour;
}

// The clearest place of a mark `cadre` wide beside level y, its leader from (xg, y) on the
// left or (xd, y) on the right, rising there from `de`'s level when it is not y: the usual
// place first, then outwards, then on the right; where none is clear, anywhere round the
// section with a straight leader from `de`. `poses` are the leaders it must not cross.
Recherche Cherche(const Entour& e, double cadre, double y, double xg, double xd, Point de, const Traits& poses = {}) {
  using namespace SubDessin;
  auto montee = [&](double x) {
    return de.y != y ? e.o.Cout_Trait({x, de.y}, {x, y}) + Placement::Cout{Croise_Poses(poses, {x, de.y}, {x, y}), 0}
                     : Placement::Cout{};
  };
  Recherche mieux;
  auto essaie = [&](const Place& p, Point a, Point b, Placement::Cout plus = {}) {
    return mieux.Essaie(p, Cout_Marque(e, p, cadre, a, b, poses) + plus);
  };
  for (double x = X - Pres_Ame - cadre; x >= e.gauche_min; x -= Pas_Le_Long)
    if (essaie({x, y, {xg, y}}, {x + cadre, y}, {xg, y}, montee(xg))) return mieux;
  for (double x = X + Lc + Pres_Ame; x + cadre <= e.droite_max; x += Pas_Le_Long)
    if (essaie({x, y, {xd, y}}, {x, y}, {xd, y}, montee(xd))) return mieux;
  if (mieux.Prix().faute == 0) return mieux;
  for (const Place& p : Autour(e, cadre, de))
    if (essaie(p, Bout(p, cadre), de)) break;
  return mieux;
}

// The leader of a mark as placed, its rise from `pied` first when it has one.
void Renvoi(const Place& p, double cadre, Traits& traits, Point pied) {
  if (p.droit) {
    traits.push_back({p.de, Bout(p, cadre)});
    return;
  }
  const bool a_gauche = p.x < SubDessin::X;
  if (std::isfinite(pied.x) && pied.y != p.y) traits.push_back({{p.de.x, pied.y}, p.de});
  traits.push_back({p.de, {a_gauche ? p.x + cadre : p.x, p.y}});
}

// The two marks' places beside one row.
struct Choix {
  std::size_t rang = 0;
  Recherche barres, cadres;
};

// The row whose two marks, the bars' `c1` wide and the ties' `c2` wide, cost least: the rows
// tried in `ordre` until one costs no fault.
Choix Choisit_Rang(Entour& e, const std::vector<double>& rangs, const std::vector<std::size_t>& ordre, double L,
                   double R, double c1, double c2) {
  Placement::Meilleure<Choix, Placement::Par_Ordre> retenu;
  for (const std::size_t i : ordre) {
    const double y = rangs[i];
    Choix c{i, Cherche(e, c1, y - 2, R - 1, L + 1, {L + 3, y - 2}), {}};
    // The ties' mark keeps clear of the bars' mark and its leader as placed.
    const Placement::Occupation::Repere avant = e.o.Marque();
    const Place& barres = c.barres.Lieu();
    e.o.Ajoute(Boite_Marque(barres, c1));
    Traits traits;
    Renvoi(barres, c1, traits, {NAN, NAN});
    for (const auto& [a, b] : traits) e.o.Ajoute_Trait(a, b);
    c.cadres = Cherche(e, c2, y - 20, L + 6, R - 6, {L + 6, y - 6}, traits);
    e.o.Revient(avant);
    const Placement::Cout deux = c.barres.Prix() + c.cadres.Prix();
    retenu.Essaie(c, deux);
    if (deux.faute == 0) break;  // no fault: the preferred row
  }
  return retenu.Lieu();
}

// Draws the two marks chosen beside level y with their leaders and numbers them, the bars'
// mark taking the next number and the ties' mark the one after.
void Trace_Marques(WDessin& w, const Choix& choix, double y, double L, double c1, double c2) {
  using namespace SubDessin;
  const Place &barres = choix.barres.Lieu(), &cadres = choix.cadres.Lieu();
  Traits traits;
  Renvoi(barres, c1, traits, {NAN, NAN});
  for (const auto& [a, b] : traits) Trait(w, a.x, a.y, b.x, b.y, Plume_Cote);
  Numerote(w, nbb, barres.x, barres.y, false);
  nbb = nbb + 1;
  traits.clear();
  Renvoi(cadres, c2, traits, {L + 6, y - 6});
  for (const auto& [a, b] : traits) Trait(w, a.x, a.y, b.x, b.y, Plume_Cote);
  Numerote(w, nbb, cadres.x, cadres.y, false);
}

// The skin bars' two marks: the bars', whose leader runs level from the far bar across the
// near one, and 18 points above it their ties', whose leader comes up from the near end of a
// tie. Both stand beside one row, left of the section at their usual place when it is clear,
// else further out on that side or on the other, on the row where they are clearest: each
// frame and the digits in it clear of every line and text, the leaders crossing as little as
// may be. SubDessin::X is the web's left face; L and R are the outer stirrup's legs.
void Marques_Peau(const TPoutre& t, WDessin& w, const std::vector<double>& rangs, double L, double R,
                  const std::vector<Placement::Boite>& formes) {
  const std::vector<std::size_t> ordre = Ordre_Rangs(t, rangs);
  Entour e(t, w, formes);
  const double c1 = Placement::Largeur_Cadre(SubDessin::nbb), c2 = Placement::Largeur_Cadre(SubDessin::nbb + 1);
  const Choix choix = Choisit_Rang(e, rangs, ordre, L, R, c1, c2);
  Trace_Marques(w, choix, rangs[choix.rang], L, c1, c2);
}

// Skin bars on both faces with their ties; the count becomes the number on one face. L and R
// are the outer stirrup's legs, ev the vertical cover. Returns each row's y.
std::vector<double> Barres_Peau(WDessin& w, double ev, double L, double R) {
  using namespace SubDessin;
  std::vector<double> rangs;
  if (SubCalcul::Nlp > 0) {
    const int n = static_cast<int>(std::lround(SubCalcul::Nlp / 2.0));
    SubCalcul::Nlp = n;
    const double h = SubCalcul::Ht / (n + 1) * E;
    double y = Y + (ev + 0.01) * E;
    for (int i = 1; i <= n; ++i) {
      y += h;
      w.Add_Oval(L + 1, y, L + 5, y - 4, 1, 7, 7, true);
      w.Add_Oval(R - 4.5, y, R - 0.5, y - 4, 1, 7, 7, true);
      Trait(w, L, y - 6, R, y - 6, Plume_Barre);
      Trait(w, L, y, L + 6, y + 6, Plume_Barre);
      Trait(w, R, y, R - 6, y + 6, Plume_Barre);
      rangs.push_back(y);
    }
  }
  return rangs;
}

// The lowered stirrups' depth right of its dimension line, else left of it, clear of the
// starter bars standing there; left of the left slab's dimension line 20 points further
// when both places are taken.
void Pose_Abaissement(WDessin& w) {
  using namespace SubDessin;
  Placement::A_Poser a;
  a.texte = Module1::rtoa(100 * SubCalcul::Enro + 2, 1);
  const double l = Placement::Boite_Texte(a.texte, 0, 0, a.style).Largeur();
  a.candidats = {{X - 9, Y - 1},      {X - 12 - l, Y - 1}, {X - 12 - l, Y - 9}, {X - 33 - l, Y - 1},
                 {X - 33 - l, Y - 9}, {X - 9, Y - 12},     {X - 12 - l, Y - 17}};
  Pose(w, std::move(a));
}

}  // namespace

void CoupeFerraillage(const TPoutre& t, WDessin& w) {
  using namespace SubDessin;
  const TEntet& entet = *Module1::Entet;
  const double ev = entet.Enr_vertical;
  const double el = entet.Enr_lateral;

  X = X + Face_Ame;  // from here on X is the web's left face, as the starter bars expect

  // The grid of the first bottom layer: its bars spread evenly between the lateral covers,
  // pairs placed from the outside in. A layer of one bar or none has no spacing of its own: it
  // takes the two outer places of a two-bar grid, so a single bar falls in the middle.
  const double nb = SubCalcul::AI(0, 0);
  const double places = nb > 1 ? nb : 2;
  const double P = X + (el + 0.01) * E;
  const double s = (SubCalcul::B0 - 2 * el - 0.02 - 4 / E) / (places - 1) * E;
  const double O = P + (places - 1) * s;
  // Stirrups lowered for the slab mesh when slabs are cast against both faces.
  const bool A = t.Don[5] > 0 && t.Don[6] > 0 && entet.FlAbais;
  const double U = t.L_attente_At != 0 ? Y - t.L_attente_At / 1000.0 * E
                   : A               ? Y + (ev + 0.02) * E
                                     : Y + ev * E;
  const double V = Y + Hc - ev * E;
  const double L = X + el * E;
  const double R = X + Lc - el * E;

  // Bottom layers, each 6 points above the one below.
  for (int j = 0; j < SubCalcul::Nli; ++j) {
    const double n = SubCalcul::AI(j, 0);
    const double y = Y + Hc - (ev + 0.01) * E - 6 * j;
    const double paires = std::floor(n / 2);
    for (int k = 1; k <= paires; ++k) {
      Point_Barre(w, P + (k - 1) * s, y);
      Point_Barre(w, O - (k - 1) * s, y);
    }
    if (paires != n / 2) Point_Barre(w, P + paires * s + (places - n) * s / 2, y);
  }

  // Top assembly bars, on the first layer's places from the left.
  const double yT = Y + 4 + (ev + (A ? 0.03 : 0.01)) * E;
  for (int k = 1; k <= SubCalcul::S1; ++k) Point_Barre(w, P + (k - 1) * s, yT);

  // The outer transverse bar at the covers, and an inner one at every inner bar.
  std::vector<Placement::Boite> formes;  // the closed ones, drawn as rounded rectangles
  if (SubCalcul::T[1][2] == 2) {
    Coupe_Caval(w, L, U, R, V);
  } else {
    Coupe_Cadre(w, L, U, R, V);
    formes.push_back({L, U, R, V});
  }
  const long interieurs = std::lround(places - 2);
  for (long l = 1; l <= interieurs; ++l) {
    const double xa = P - 2 + l * s;
    if (SubCalcul::T[2][2] == 3) {
      Coupe_Etrier(w, xa, U, xa + 9, V);
      formes.push_back({xa, U, xa + 9, V});
    } else {
      Coupe_Epingle(w, xa, U, xa + 9, V);
    }
  }

  // How deep the lowered stirrups stand: the cover plus 2 cm. Its value is set once the starter
  // bars, which rise through the top face, are drawn.
  if (A) {
    Trait(w, X - 10, Y - 5, X - 10, Y + 5 + 0.045 * E, Plume_Cote);
    Trait(w, X - 15, Y + 0.045 * E, X - 5, Y + 0.045 * E, Plume_Cote);
  }

  // Skin bars on both faces with their ties, a row each.
  const std::vector<double> rangs = Barres_Peau(w, ev, L, R);

  // The starter bars run down into the section: the marks keep clear of them too.
  CoupeFerraillageAttentes(t, w);

  if (!rangs.empty()) Marques_Peau(t, w, rangs, L, R, formes);

  if (A) Pose_Abaissement(w);
}

void CoupeFerraillageAttentes(const TPoutre& t, WDessin& w) {
  using SubDessin::E;
  for (const TAttentes& a : t.Attentes) {
    if (a.Diam <= 0) continue;
    const double t = SubDessin::Y - a.Lh * E;  // the bars' upper end
    // No section is 10 m wide, nor holds bars closer than 1 cm: a larger count read from a
    // project draws no more bars than that, and the loop ends whatever the count.
    const int nb = std::min(a.Nb_ey, 1000);
    for (int j = 0; j <= nb; ++j) {
      const double x = SubDessin::X + (a.yd + j * a.ey) * E;
      SubDessin::Trait(w, x, t, x + 0.04 * E, t + 0.07 * E, SubDessin::Plume_Barre);
      SubDessin::Trait(w, x, t, x, t + (a.Lb + a.Lh) * E, SubDessin::Plume_Barre);
    }
  }
}
