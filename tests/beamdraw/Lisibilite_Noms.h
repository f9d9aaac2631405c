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

// Whether text x is a piece of one of `noms` (a support name, or one of its lines, maybe after
// two characters at least and not a number, as the marks' and values' texts are.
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

// A support name as set: its lines, drawn one after the other, each the next piece of one of
// the names where the line before it ended and a line lower than the one before at the same size,
// on the same anchor and the same pitch; and the box of their ink.
struct Bloc_Nom {
  std::vector<const Objet_String*> lignes;
  Placement::Boite boite{};
  double taille = 0;
};

// Where a text's lines are anchored, as its alignment when placed says: its left end, its middle
// or its right end. A name's lines all share their block's anchor.
inline double Ancre(const Objet_String& s) {
  const double x1 = s.LPoints[0].x, x2 = s.LPoints[1].x;
  return s.Option2 == 1 ? (x1 + x2) / 2 : s.Option2 == 2 ? x2 : x1;
}

// Where x stands in n as the piece after the first `o` bytes, across the spaces the line's break
// took: the end of that piece, or npos.
inline std::size_t Suite_A(const std::string& n, std::size_t o, const std::string& x) {
  for (std::size_t k = o; k <= n.size(); ++k) {
    if (n.compare(k, x.size(), x) == 0) return k + x.size();
    if (k == n.size() || !std::isspace(static_cast<unsigned char>(n[k]))) break;
  }
  return std::string::npos;
}

// The names' blocks of a layer, a name on one line a block of one line. A block is followed
// through the names it may be, each where its lines so far end, and by where its lines stand, so
// that two names of repeated words set one just under the other ("mur" over "mur mur", whose
// words together are a third name's) are not read as one block: a line goes on a block only as
// the next piece of a name the block may still be, on its anchor and at its pitch.
inline std::vector<Bloc_Nom> Blocs_Des_Noms(const Calque_Lu& l, const std::vector<std::string>& noms) {
  std::vector<Bloc_Nom> r;
  // The names the last block may be (by their rank in noms), each with where its lines so far end.
  std::vector<std::pair<std::size_t, std::size_t>> suites;
  for (const Objet_String* t : l.textes) {
    const std::string x = t->Texte.str();
    std::vector<std::pair<std::size_t, std::size_t>> apres;
    if (!r.empty() && !suites.empty()) {
      const std::vector<const Objet_String*>& b = r.back().lignes;
      const Objet_String& p = *b.back();
      const double dy = t->LPoints[1].y - p.LPoints[1].y;
      const double pas = b.size() > 1 ? p.LPoints[1].y - b[b.size() - 2]->LPoints[1].y : dy;
      // A later line may begin with a digit ("13 du noyau"): only its place in the name says so.
      if (t->Ep_Trait == p.Ep_Trait && t->Option2 == p.Option2 && std::abs(Ancre(*t) - Ancre(p)) < Tolerance &&
          std::abs(dy - pas) < Tolerance && dy > 0.5 * double(t->Ep_Trait) && dy < 2 * double(t->Ep_Trait))
        for (const auto& [i, o] : suites)
          if (const std::size_t f = Suite_A(noms[i], o, x); f != std::string::npos) apres.push_back({i, f});
    }
    if (!apres.empty()) {
      suites = std::move(apres);
      r.back().lignes.push_back(t);
      r.back().boite = Geometrie::Union(r.back().boite, Encre(*t));
    } else if (Piece_De_Nom(x, noms)) {
      r.push_back({{t}, Encre(*t), double(t->Ep_Trait)});
      // A block begins where its name does; a piece no name begins with, wherever it stands in one.
      suites.clear();
      for (std::size_t i = 0; i < noms.size(); ++i)
        if (const std::size_t f = Suite_A(noms[i], 0, x); f != std::string::npos) suites.push_back({i, f});
      if (suites.empty())
        for (std::size_t i = 0; i < noms.size(); ++i)
          for (std::size_t k = noms[i].find(x); k != std::string::npos; k = noms[i].find(x, k + 1))
            suites.push_back({i, k + x.size()});
    } else {
      suites.clear();
    }
  }
  return r;
}

// Two names' blocks side by side, sharing rows, read as one text across less white than this
// many ems of the larger size, as a corner's text is read on (Lu_Avec_Coin): the eye runs from
// one's line to the other's across a gap of a word or two.
inline constexpr double Blocs_Cote_A_Cote = Lu_Avec_Coin;

// The white a name's line keeps from any other text, points, short of touching it (that is
// Defauts'): along its rows, more than a space, so that the other text is not read as a word of
// the name; over and under it, a point, as its own lines keep from each other.
inline constexpr double Blanc_Nom_Long = 4;
inline constexpr double Blanc_Nom_Dessus = 1;

// What a block of lines makes of the texts and lines round it, one line each: a text or a line
// standing within the block's box, between its lines or past a short line's end, clear of every
// line's ink (over one, it is Defauts' fault), is read as in the name ("Corbeau…" over "713");
// two names' blocks read as one where they stand side by side sharing rows less than
// Blocs_Cote_A_Cote ems apart, or one over the other less than an em apart (the larger size's),
// two names on one line each less than an em apart off each other's line; a text that is no
// name's line is pressed against a name's line within Blanc_Nom_Long along its rows and
// Blanc_Nom_Dessus over or under it. Two names on one line, and a text on a name's line, are left
// to Defauts_Lus_Avec_Noms; a block's own lines, however near, are its name.
struct Defauts_Blocs {
  std::vector<std::string> dans, ensemble, serres;
};
inline Defauts_Blocs Lit_Blocs_Noms(const WDessin& w, const std::vector<std::string>& noms) {
  Defauts_Blocs r;
  if (noms.empty()) return r;
  const std::int64_t calques = Nombre_Calques(w);
  for (std::int64_t c = 0; c < calques; ++c) {
    const Calque_Lu l = Lit_Calque(w, c);
    const std::string ici = "calque " + std::to_string(c) + ": ";
    const std::vector<Bloc_Nom> blocs = Blocs_Des_Noms(l, noms);
    std::vector<const Objet_String*> lignes_noms;
    for (const Bloc_Nom& b : blocs) lignes_noms.insert(lignes_noms.end(), b.lignes.begin(), b.lignes.end());
    for (const Bloc_Nom& b : blocs) {
      for (const Objet_String* t : b.lignes) {
        const Placement::Boite a = Encre(*t);
        for (const Objet_String* u : l.textes) {
          if (std::find(lignes_noms.begin(), lignes_noms.end(), u) != lignes_noms.end() || Meme_Ligne(*t, *u)) continue;
          const Placement::Boite e = Encre(*u);
          if (Chevauchent(a, e, -Cheveu)) continue;
          const double dx = std::max({0.0, a.x1 - e.x2, e.x1 - a.x2}), dy = std::max({0.0, a.y1 - e.y2, e.y1 - a.y2});
          if (dx < Blanc_Nom_Long && dy < Blanc_Nom_Dessus)
            r.serres.push_back(ici + Nom(*u) + " contre la ligne " + Nom(*t) + " d'un nom");
        }
      }
      if (b.lignes.size() < 2) continue;
      std::vector<Placement::Boite> encres;
      for (const Objet_String* t : b.lignes) encres.push_back(Encre(*t));
      for (const Objet_String* u : l.textes) {
        if (std::find(b.lignes.begin(), b.lignes.end(), u) != b.lignes.end()) continue;
        const Placement::Boite e = Encre(*u);
        if (!Chevauchent(b.boite, e, -Cheveu) ||
            std::any_of(encres.begin(), encres.end(), [&](const Placement::Boite& k) { return Chevauchent(k, e, -Cheveu); }))
          continue;
        r.dans.push_back(ici + Nom(*u) + " dans le bloc du nom " + Nom(*b.lignes.front()));
      }
      for (const Segment& s : l.traits) {
        if (!Traverse(b.boite, s.a, s.b) || std::any_of(encres.begin(), encres.end(), [&](const Placement::Boite& k) {
              return Traverse(k, s.a, s.b, s.epaisseur / 2 + Cheveu);
            }))
          continue;
        r.dans.push_back(ici + Trait_Sur(s, *b.lignes.front(), " dans le bloc du nom "));
      }
    }
    for (std::size_t i = 0; i < blocs.size(); ++i)
      for (std::size_t j = i + 1; j < blocs.size(); ++j) {
        const Bloc_Nom &a = blocs[i], &b = blocs[j];
        const bool lignes = a.lignes.size() < 2 && b.lignes.size() < 2;
        if (lignes && Meme_Ligne(*a.lignes.front(), *b.lignes.front())) continue;
        const double em = std::max(a.taille, b.taille);
        const bool rangs = std::min(a.boite.y2, b.boite.y2) > std::max(a.boite.y1, b.boite.y1);
        const double blanc = Blanc_Entre(a.boite, b.boite);
        if (blanc < (rangs && !lignes ? Blocs_Cote_A_Cote : 1) * em)
          r.ensemble.push_back(ici + "bloc du nom " + Nom(*a.lignes.front()) + " lu avec le bloc du nom " +
                               Nom(*b.lignes.front()));
      }
  }
  return r;
}

// The faults of the texts read with a support name (a piece of one of `noms`), one line each:
// another text on its line whose ink is nearer than an em of the larger of the two, short of
// touching it (that is Defauts'); a corner's text on its line nearer than Lu_Avec_Coin of its ems.
// Names' blocks are Defauts_Blocs_Noms'.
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
// support's face), one line each. A text or a line within a name's block is Defauts_Blocs_Noms'.
inline std::vector<std::string> Defauts_Sur_Noms(const WDessin& w, const std::vector<std::string>& noms) {
  std::vector<std::string> r;
  if (noms.empty()) return r;
  for (std::vector<std::string> v : {Defauts(w), Defauts_Renvois(w, noms)})
    for (std::string& d : v)
      if (Defaut_De_Nom(d, noms)) r.push_back(std::move(d));
  return r;
}

// What names' blocks make of what stands round them, as Lit_Blocs_Noms reads it, one line each:
// a text or a line within a block, then two blocks read as one, then texts pressed against a
// name's line.
inline std::vector<std::string> Defauts_Blocs_Noms(const WDessin& w, const std::vector<std::string>& noms) {
  Defauts_Blocs b = Lit_Blocs_Noms(w, noms);
  for (std::string& d : b.ensemble) b.dans.push_back(std::move(d));
  for (std::string& d : b.serres) b.dans.push_back(std::move(d));
  return b.dans;
}

}  // namespace lisibilite
