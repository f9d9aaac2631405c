#pragma once
// Floor girders carrying a row of secondary beams on boat bars, as a floor's main beams do:
// the sheets where the secondary beams' places and the boat bars' schedule rows take the most
// room over and above the elevation.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "beamdraw/SubDessin.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "records/Domaine_Poutre.h"
#include "records/Module1.h"
#include "records/TPoutre.h"
#include "tests/beamdraw/Lisibilite.h"
#include "tests/beamdraw/PagesTenues.h"
#include "tests/calc/ProjetsTypes.h"

namespace poutres_maitresses {

struct Maitresse {
  const char* name;
  double portee, largeur, hauteur;  // m
  int secondaires;                  // secondary beams, evenly spaced along the span
};

// One span of `m` on 0.30 m columns under 10 and 5 kN/m, carrying its secondary beams 0.20 x
// 0.40 m evenly spaced (about a metre apart), each bringing 12 kN permanent and 8 kN variable,
// hung up by boat bars.
inline void Projet(const Maitresse& m) {
  projets_types::Nouveau_Projet();
  TPoutre& p = projets_types::Ajoute_Travee(1, 0, 0, m.portee, m.largeur, m.hauteur, 0.30, 0.30, 0.010, 0.005,
                                            "P1", "P2");
  p.FlCoupe = true;
  p.Fl_BarresBateaux = true;
  for (int r = 1; r <= m.secondaires; ++r) {
    p.Ch[r][1] = 0.012;
    p.Ch[r][2] = 0.008;
    p.Ch[r][3] = m.portee * r / (m.secondaires + 1);
    p.Ch[r][4] = 0.20;
    p.Ch[r][5] = 0.40;
  }
}

// Girders of 6 to 12 m, 0.60 to 1.20 m deep, carrying 8 to 10 secondary beams; the first one is
// the girder of 10 m, 0.30 x 1.00 m, with 9.
inline std::vector<Maitresse> Maitresses() {
  return {{"10 m, 0.30 x 1.00, 9 secondary beams", 10, 0.30, 1.00, 9},
          {"10 m, 0.30 x 1.00, 8 secondary beams", 10, 0.30, 1.00, 8},
          {"10 m, 0.30 x 1.00, 10 secondary beams", 10, 0.30, 1.00, 10},
          {"6 m, 0.25 x 0.60, 8 secondary beams", 6, 0.25, 0.60, 8},
          {"7 m, 0.30 x 0.70, 9 secondary beams", 7, 0.30, 0.70, 9},
          {"8 m, 0.30 x 0.80, 10 secondary beams", 8, 0.30, 0.80, 10},
          {"9 m, 0.30 x 0.90, 8 secondary beams", 9, 0.30, 0.90, 8},
          {"11 m, 0.35 x 1.10, 10 secondary beams", 11, 0.35, 1.10, 10},
          {"12 m, 0.40 x 1.20, 10 secondary beams", 12, 0.40, 1.20, 10},
          {"12 m, 0.35 x 1.00, 9 secondary beams", 12, 0.35, 1.00, 9}};
}

// ---- Generated girders ------------------------------------------------------------------------
// A girder as the generator draws it: its projet written into the open project, named.
struct Generee {
  std::string name;
  std::function<void()> projet;
};

// One girder of 1 to 3 spans (a single span twice in three) drawn by t into the open project:
// each span 5 to 14 m, 0.25 to 0.40 x 0.50 to 1.30 m, on supports of 0.20 to 0.40 m, under 5 to
// 25 kN/m permanent and 2 to 15 variable, carrying 1 to 10 secondary beams 0.15 to 0.30 wide and
// 0.30 m to the girder's height deep on boat bars, evenly spaced or at places drawn along the
// span, each bringing up to 10 kN permanent and 10 variable. With `dalles`, each span carries a
// slab 0.12 to 0.25 m thick one time in two, drawn last, so that the girders drawn without are
// those of the same seed.
inline void Poutre_Maitresse(pages_tenues::Tirage& t, bool dalles = false) {
  projets_types::Nouveau_Projet();
  const int travees = t.Pile(2.0 / 3) ? 1 : t.Entier(2, 3);
  for (int n = 1; n <= travees; ++n) {
    const double L = t.Uniforme(5, 14), h = t.Uniforme(0.50, 1.30), b = t.Uniforme(0.25, 0.40);
    TPoutre& p = projets_types::Ajoute_Travee(n, n - 1, n == travees ? 0 : n + 1, L, b, h, t.Uniforme(0.20, 0.40),
                                              t.Uniforme(0.20, 0.40), t.Uniforme(0.005, 0.025),
                                              t.Uniforme(0.002, 0.015), "P" + std::to_string(n),
                                              "P" + std::to_string(n + 1));
    p.FlCoupe = true;
    p.Fl_BarresBateaux = true;
    const int secondaires = t.Entier(1, 10);
    const bool reguliers = t.Pile(0.5);
    // At irregular places, 0.30 m at least from the supports' faces and 0.60 m from one another
    // (less where the span holds them no farther apart evenly), as a floor's beams are set out.
    const double ecart = std::min(0.6, (L - 0.6) / secondaires), libre = L - 0.6 - (secondaires - 1) * ecart;
    std::vector<double> places;
    for (int r = 1; r <= secondaires; ++r) places.push_back(reguliers ? 0 : t.Uniforme(0, libre));
    std::sort(places.begin(), places.end());
    for (int r = 0; r < secondaires; ++r)
      places[std::size_t(r)] = reguliers ? L * (r + 1) / (secondaires + 1) : 0.3 + r * ecart + places[std::size_t(r)];
    for (int r = 1; r <= secondaires; ++r) {
      p.Ch[r][1] = t.Uniforme(0.002, 0.010);
      p.Ch[r][2] = t.Uniforme(0, 0.010);
      p.Ch[r][3] = places[std::size_t(r - 1)];
      p.Ch[r][4] = t.Uniforme(0.15, 0.30);
      p.Ch[r][5] = t.Uniforme(0.30, h);
    }
    if (dalles && t.Pile(0.5)) p.Don[5] = p.Don[6] = t.Uniforme(0.12, 0.25);
  }
}

// `nombre` girders of the seed `graine` that lie within the domain, each named by its index and
// its spans: "12: 9.71 m 9 sec. + 6.20 m 3 sec.".
inline std::vector<Generee> Maitresses_Generees(std::uint32_t graine, int nombre, bool dalles = false) {
  std::vector<Generee> r;
  pages_tenues::Tirage t(graine);
  for (int essais = 0; int(r.size()) < nombre && essais < 20 * nombre; ++essais) {
    const pages_tenues::Tirage debut = t;
    Poutre_Maitresse(t, dalles);
    if (std::any_of(Module1::Poutre.begin(), Module1::Poutre.end(),
                    [](const auto& p) { return Domaine::Hors_Domaine(*p, *Module1::Entet).has_value(); }))
      continue;
    std::string nom = std::to_string(r.size()) + ":";
    for (const auto& p : Module1::Poutre) {
      int n = 0;
      for (int k = 1; k <= 10; ++k) n += p->Ch[k][4] > 0;
      nom += (nom.back() == ':' ? " " : " + ") + Module1::rtoa(p->Don[0], 2) + " m " + std::to_string(n) + " sec.";
    }
    r.push_back({nom, [debut, dalles] {
                   pages_tenues::Tirage u = debut;
                   Poutre_Maitresse(u, dalles);
                 }});
  }
  return r;
}

// ---- The secondary beams' dimension lines -------------------------------------------------------
// Where a girder's secondary beams stand on its sheet, read once it is drawn: its layer, its
// top face and their places along it, points. The top face is the outline's line as long as the
// span and its supports at the elevation's scale; none found, no places.
struct Secondaires_Dessinees {
  std::int64_t calque = 0;
  double dessus = 0;
  std::vector<double> places;
};
inline Secondaires_Dessinees Secondaires_De(const TPoutre& t, const WDessin& w) {
  Secondaires_Dessinees s{w.Actif_Layer, 0, {}};
  const double E = SubDessin::Ece * WDModule1::rex, longueur = (t.Don[0] + t.Don[3] + t.Don[4]) * E;
  for (const lisibilite::Segment& k : lisibilite::Lit_Calque(w, s.calque).traits)
    if (lisibilite::Horizontal(k) && k.epaisseur > 0.7 && std::abs(std::abs(k.b.x - k.a.x) - longueur) < 0.05) {
      s.dessus = k.a.y;
      for (int i = 1; i <= 10; ++i)
        if (t.Ch[i][4] > 0) s.places.push_back(std::min(k.a.x, k.b.x) + (t.Don[3] + t.Ch[i][3]) * E);
      break;
    }
  return s;
}

// The leaders that cross a line dimensioning the secondary beams' places, one line each: the
// chains over the top face one of whose ticks stands at a place, their lines and their ticks,
// crossed by a fine line that dimensions nothing (a mark's or a value's leader, found by its pen
// alone, wherever it starts).
inline std::vector<std::string> Renvois_Sur_Secondaires(const WDessin& w, const Secondaires_Dessinees& s) {
  using lisibilite::Croisent;
  std::vector<std::string> r;
  const std::vector<lisibilite::Chaine> chaines = lisibilite::Chaines(w, s.calque);
  const lisibilite::Calque_Lu l = lisibilite::Lit_Calque(w, s.calque);
  const std::vector<lisibilite::Cote_Verticale> verticales = lisibilite::Cotes_Verticales(l);
  std::vector<lisibilite::Segment> fins;
  for (const lisibilite::Segment& e : l.traits)
    if (lisibilite::Fin(e) && !lisibilite::Ligne_De_Cote(e, chaines, verticales)) fins.push_back(e);
  for (const lisibilite::Chaine& k : chaines) {
    if (!(k.y < s.dessus)) continue;
    const bool secondaire = std::any_of(k.traits.begin(), k.traits.end(), [&](double x) {
      return std::any_of(s.places.begin(), s.places.end(), [&](double p) { return std::abs(p - x) < 0.05; });
    });
    if (!secondaire) continue;
    for (const lisibilite::Segment& e : fins) {
      bool croise = Croisent(e.a, e.b, {k.x1, k.y}, {k.x2, k.y});
      for (const double x : k.traits)
        croise = croise || Croisent(e.a, e.b, {x, k.y - SubDessin::Demi_Trait_Cote}, {x, k.y + SubDessin::Demi_Trait_Cote});
      if (croise)
        r.push_back("calque " + std::to_string(s.calque) + ": trait (" + std::to_string(std::lround(e.a.x)) + ", " +
                    std::to_string(std::lround(e.a.y)) + ") - (" + std::to_string(std::lround(e.b.x)) + ", " +
                    std::to_string(std::lround(e.b.y)) + ") à travers les cotes des poutres secondaires (" +
                    std::to_string(std::lround(k.y)) + ")");
    }
  }
  return r;
}

}  // namespace poutres_maitresses
