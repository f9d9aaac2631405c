#pragma once
// A value belongs to one line, and one line reads as one: a number standing between the ticks
// of a dimension line it is not a value of, within a text's height over or under that line,
// reads as that line's; two chains a point apart read as one chain. Found from the ink alone,
// with the chains and values as Lisibilite.h reads them.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/beamdraw/Lisibilite.h"

namespace lisibilite {

// Two dimension lines nearer than this read as one line.
inline constexpr double Lignes_Confondues = 1.5;  // points

// How near a text must stand to a line to be read with it: its own height, its size.
inline double Hauteur_De(const Objet_String& s) { return s.Ep_Trait; }

// The white between ink box b and the level y: 0 when the level runs through it.
inline double Ecart_Au_Niveau(const Placement::Boite& b, double y) {
  return y <= b.y1 ? b.y1 - y : y >= b.y2 ? y - b.y2 : 0;
}

// Whether ink box b lies over the stretch between chain k's end ticks, more than a hair of it.
inline bool Entre_Les_Traits(const Placement::Boite& b, const Chaine& k) {
  return b.x2 > k.traits.front() + Tolerance && b.x1 < k.traits.back() - Tolerance;
}

inline std::string Nom_Chaine(const Chaine& k) {
  std::ostringstream o;
  o << "chaîne " << std::lround(k.y) << " (" << std::lround(k.traits.front()) << " - " << std::lround(k.traits.back())
    << ')';
  return o.str();
}

// Numbers (not a mark's, in its frame) standing between the ticks of a chain within their
// height over or under its line, that chain as near them as the one they are a value of; and pairs of chains whose
// lines lie within Lignes_Confondues of each other and share a stretch. One line each.
struct Defauts_De_Chaines {
  std::vector<std::string> sur_une_autre;  // values read on another chain
  std::vector<std::string> confondues;     // chains read as one
};

inline Defauts_De_Chaines Lit_Chaines(const WDessin& w) {
  Defauts_De_Chaines r;
  const std::int64_t calques = Nombre_Calques(w);
  for (std::int64_t c = 0; c < calques; ++c) {
    const std::string ici = "calque " + std::to_string(c) + ": ";
    const std::vector<Chaine> chaines = Chaines(w, c);
    std::map<const Objet_String*, const Chaine*> siennes;
    for (const Cote_Lue& v : Cotes(w, c, chaines)) siennes[v.s] = v.chaine;
    const Calque_Lu l = Lit_Calque(w, c);
    for (const Objet_String* s : l.textes) {
      const std::string& t = s->Texte;
      if (t.empty() || !std::isdigit(static_cast<unsigned char>(t[0]))) continue;
      const Placement::Boite b = Encre(*s), pose = Placement::Boite_Texte(*s);
      if (std::any_of(l.cadres.begin(), l.cadres.end(), [&](const Placement::Boite& k) {
            return Cadre_De_Repere(k) && pose.x1 >= k.x1 - 0.5 && pose.x2 <= k.x2 + 0.5 && pose.y1 >= k.y1 - 0.5 &&
                   pose.y2 <= k.y2 + 0.5;
          }))
        continue;  // a bar's mark
      // A value the reading of dimensions has not tied to a chain (a span's, its ink 3 points
      // over its line) is taken as the nearest one's; only a second as near is another.
      const auto i = siennes.find(s);
      const Chaine* sienne = i == siennes.end() ? nullptr : i->second;
      if (!sienne) {
        double pres = Hauteur_De(*s);
        for (const Chaine& k : chaines)
          if (Entre_Les_Traits(b, k) && Ecart_Au_Niveau(b, k.y) < pres) pres = Ecart_Au_Niveau(b, k.y), sienne = &k;
      }
      const double a_la_sienne = sienne ? Ecart_Au_Niveau(b, sienne->y) : INFINITY;
      for (const Chaine& k : chaines) {
        if (&k == sienne || !Entre_Les_Traits(b, k)) continue;
        const double e = Ecart_Au_Niveau(b, k.y);
        if (!(e < Hauteur_De(*s)) || e > a_la_sienne) continue;
        r.sur_une_autre.push_back(ici + "cote " + Nom(*s) + " sur la " + Nom_Chaine(k) + ", à " +
                                  std::to_string(std::lround(e)) + " pt" +
                                  (sienne ? ", la sienne " + Nom_Chaine(*sienne) : std::string(", sans chaîne à elle")));
      }
    }
    for (std::size_t i = 0; i < chaines.size(); ++i)
      for (std::size_t j = i + 1; j < chaines.size(); ++j) {
        const Chaine &a = chaines[i], &b = chaines[j];
        if (std::abs(a.y - b.y) > Lignes_Confondues || !(std::min(a.x2, b.x2) > std::max(a.x1, b.x1))) continue;
        r.confondues.push_back(ici + Nom_Chaine(a) + " et " + Nom_Chaine(b) + " lues comme une");
      }
  }
  return r;
}

// Both classes as one list.
inline std::vector<std::string> Defauts_Chaines(const WDessin& w) {
  Defauts_De_Chaines d = Lit_Chaines(w);
  std::vector<std::string> r = std::move(d.sur_une_autre);
  r.insert(r.end(), d.confondues.begin(), d.confondues.end());
  return r;
}

// What a crowded set is held to, page after page: the texts over or crossed (Defauts), the
// chains read as one and the values on another chain, each named by its page.
struct Textes_Et_Chaines {
  std::vector<std::string> textes, confondues, sur_une_autre;
};

inline void Lit_Textes_Et_Chaines(const WDessin& w, const std::string& page, Textes_Et_Chaines& r) {
  for (const std::string& d : Defauts(w)) r.textes.push_back(page + d);
  const Defauts_De_Chaines d = Lit_Chaines(w);
  for (const std::string& x : d.confondues) r.confondues.push_back(page + x);
  for (const std::string& x : d.sur_une_autre) r.sur_une_autre.push_back(page + x);
}

// The counts on the test's log, and the values on another chain, for whoever mends them next.
inline void Montre(const Textes_Et_Chaines& r, const std::string& quoi) {
  std::cout << quoi << ": " << r.textes.size() << " texts over or crossed, " << r.confondues.size()
            << " pairs of chains read as one, " << r.sur_une_autre.size() << " values on another chain\n";
  for (const std::string& d : r.sur_une_autre) std::cout << "  " << d << '\n';
  for (const std::string& d : r.confondues) std::cout << "  " << d << '\n';
}

}  // namespace lisibilite
