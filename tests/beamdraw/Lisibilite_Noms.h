#pragma once
// What reads with a support name: a text on its line nearer than an em reads as part of the
// name ("15 P1"), and a name's line on the line of a corner's text (the program's name, the
// beam's name) reads as one line with it across a gap of a word or two. And which of the
// sheet's other faults are a name's: a name over a value, a mark, a line or another name.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/beamdraw/Lisibilite.h"

namespace lisibilite {

// Whether text x is a piece of one of `noms` (a support name, or one of its lines): two
// characters at least and not a number, as the marks' and values' texts are.
inline bool Piece_De_Nom(const std::string& x, const std::vector<std::string>& noms) {
  return x.size() >= 2 && !std::isdigit(static_cast<unsigned char>(x[0])) &&
         std::any_of(noms.begin(), noms.end(), [&](const std::string& n) { return n.find(x) != std::string::npos; });
}

// Whether two texts stand on one line: baselines nearer than half the larger one's em.
inline bool Meme_Ligne(const Objet_String& a, const Objet_String& b) {
  return std::abs(a.LPoints[1].y - b.LPoints[1].y) < 0.5 * std::max(double(a.Ep_Trait), double(b.Ep_Trait));
}

// A corner's text is read on along its line across a gap of up to five of its ems, a word or two.
inline constexpr double Lu_Avec_Coin = 5;

// The corner blocks' texts of a layer: the program's name at the bottom left, and at the bottom
// right the count, the concrete and the beam's name over them, their right ends in line.
inline std::vector<const Objet_String*> Textes_Des_Coins(const Calque_Lu& l) {
  std::vector<const Objet_String*> r;
  for (const Objet_String* t : l.textes) {
    const std::string x = t->Texte.str();
    if (x == "Corvane" || x.rfind("Nombre : ", 0) == 0 || x.rfind("Béton : ", 0) == 0) r.push_back(t);
  }
  for (const Objet_String* n : std::vector<const Objet_String*>(r))
    if (n->Texte.str().rfind("Nombre : ", 0) == 0)
      for (const Objet_String* t : l.textes)
        if (std::abs(Encre(*t).x2 - Encre(*n).x2) < 0.5 && std::abs(n->LPoints[1].y - 17 - t->LPoints[1].y) < 0.5)
          r.push_back(t);
  return r;
}

// The faults of the texts read with a support name (a piece of one of `noms`), one line each:
// another text on its line whose ink is nearer than an em of the larger of the two, short of
// touching it (that is Defauts'); a corner's text on its line nearer than Lu_Avec_Coin of its ems.
inline std::vector<std::string> Defauts_Lus_Avec_Noms(const WDessin& w, const std::vector<std::string>& noms) {
  std::vector<std::string> r;
  if (noms.empty()) return r;
  const std::int64_t calques = Nombre_Calques(w);
  for (std::int64_t c = 0; c < calques; ++c) {
    const Calque_Lu l = Lit_Calque(w, c);
    const std::string ici = "calque " + std::to_string(c) + ": ";
    const std::vector<const Objet_String*> coins = Textes_Des_Coins(l);
    for (std::size_t i = 0; i < l.textes.size(); ++i) {
      const Objet_String& t = *l.textes[i];
      if (!Piece_De_Nom(t.Texte.str(), noms)) continue;
      const Placement::Boite a = Encre(t);
      for (std::size_t j = 0; j < l.textes.size(); ++j) {
        const Objet_String& u = *l.textes[j];
        if (j == i || !Meme_Ligne(t, u)) continue;
        // A pair of names once, from the first.
        if (j < i && Piece_De_Nom(u.Texte.str(), noms)) continue;
        const Placement::Boite b = Encre(u);
        const double em = std::max(double(t.Ep_Trait), double(u.Ep_Trait));
        const double blanc = std::max(a.x1, b.x1) - std::min(a.x2, b.x2);
        if (std::find(coins.begin(), coins.end(), &u) != coins.end()) {
          if (blanc < Lu_Avec_Coin * double(u.Ep_Trait))
            r.push_back(ici + "nom " + Nom(t) + " sur la ligne du coin " + Nom(u));
          continue;
        }
        if (blanc < em && !Chevauchent(a, b, -Cheveu)) r.push_back(ici + Nom(u) + " lu avec le nom " + Nom(t));
      }
    }
  }
  return r;
}

// Whether the fault d, as the checks word it, involves a piece of one of `noms`.
inline bool Defaut_De_Nom(const std::string& d, const std::vector<std::string>& noms) {
  for (std::size_t p = d.find('"'); p != std::string::npos; p = d.find('"', p + 1)) {
    const std::size_t f = d.find("\" (", p + 1);
    if (f == std::string::npos) break;
    if (Piece_De_Nom(d.substr(p + 1, f - p - 1), noms)) return true;
    p = f + 1;
  }
  return false;
}

// A support name over a value, a mark, a line or another name, as the sheet's checks find it
// (a text over a text, a line through or against a text, a name against a mark or across a
// support's face), one line each.
inline std::vector<std::string> Defauts_Sur_Noms(const WDessin& w, const std::vector<std::string>& noms) {
  std::vector<std::string> r;
  if (noms.empty()) return r;
  for (std::vector<std::string> v : {Defauts(w), Defauts_Renvois(w, noms)})
    for (std::string& d : v)
      if (Defaut_De_Nom(d, noms)) r.push_back(std::move(d));
  return r;
}

}  // namespace lisibilite
