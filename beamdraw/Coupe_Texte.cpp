// Free texts broken into lines without losing a letter.
#include "beamdraw/Coupe_Texte.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/TextMetrics.h"

namespace Coupe_Texte {

namespace {
const std::string Points_Suspension = "\xE2\x80\xA6";  // "…"
}  // namespace

double Largeur(const std::string& t, double taille) {
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont("Helvetica", taille, false);
  return m.width(t);
}

Coupure Coupe(const std::string& texte, double largeur, double taille, std::size_t max_lignes,
              bool raccourcit) {
  // A text that fits stays as it is, spaces and all.
  if (!texte.empty() && Largeur(texte, taille) <= largeur) return {{texte}, true};
  // The start of every character (a UTF-8 sequence is one), and the text's end.
  std::vector<std::size_t> b;
  for (std::size_t i = 0; i < texte.size(); ++i)
    if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80) b.push_back(i);
  const std::size_t K = b.size();
  b.push_back(texte.size());
  auto tient = [&](std::size_t i, std::size_t j, const std::string& suite) {
    return Largeur(texte.substr(b[i], b[j] - b[i]) + suite, taille) <= largeur;
  };
  // The most characters from i that fit on a line. A line cannot hold hundreds of letters: the
  // search starts within a few hundred of i, so that a text of thousands is not measured whole
  // at every step.
  auto plus_long = [&](std::size_t i, const std::string& suite) {
    std::size_t bas = i, haut = std::min(K, i + 512);
    if (tient(i, haut, suite)) {
      if (haut == K || tient(i, K, suite)) return K;
      bas = haut, haut = K;
    }
    while (haut - bas > 1) {
      const std::size_t m = bas + (haut - bas) / 2;
      (tient(i, m, suite) ? bas : haut) = m;
    }
    return bas;
  };
  auto espace = [&](std::size_t k) { return texte[b[k]] == ' '; };
  auto sans_fin = [](std::string l) {
    while (!l.empty() && l.back() == ' ') l.pop_back();
    return l;
  };
  Coupure c;
  std::size_t i = 0, debut_derniere = 0;
  for (;;) {
    while (i < K && espace(i)) ++i;
    if (i >= K) break;
    if (c.lignes.size() == max_lignes) {
      c.entier = false;
      break;
    }
    std::size_t j = plus_long(i, "");
    if (j < K && !espace(j)) {
      std::size_t k = j;
      while (k > i && !espace(k)) --k;
      if (k > i) j = k;                 // before the word that does not fit
      else if (j == i) j = i + 1;       // not even a letter fits: one a line, and on
    }
    debut_derniere = i;
    c.lignes.push_back(sans_fin(texte.substr(b[i], b[j] - b[i])));
    i = j;
  }
  if (!c.entier && raccourcit && !c.lignes.empty()) {
    const std::size_t j = std::max(plus_long(debut_derniere, Points_Suspension), debut_derniere + 1);
    c.lignes.back() = sans_fin(texte.substr(b[debut_derniere], b[j] - b[debut_derniere])) +
                      Points_Suspension;
  }
  return c;
}


std::vector<std::string> Coupe_Champs(const std::string& texte, double largeur, double taille) {
  // The fields, each with the spaces before it.
  std::vector<std::string> champs;
  for (std::size_t i = 0; i < texte.size();) {
    std::size_t j = i;
    while (j < texte.size() && texte[j] == ' ') ++j;
    while (j < texte.size() && !(texte[j] == ' ' && j + 1 < texte.size() && texte[j + 1] == ' ')) ++j;
    champs.push_back(texte.substr(i, j - i));
    i = j;
  }
  auto sans_debut = [](const std::string& t) {
    const std::size_t d = t.find_first_not_of(' ');
    return d == std::string::npos ? std::string() : t.substr(d);
  };
  std::vector<std::string> lignes;
  std::string ligne;
  for (const std::string& c : champs) {
    if (!ligne.empty() && Largeur(ligne + c, taille) <= largeur) {
      ligne += c;
      continue;
    }
    if (!ligne.empty()) lignes.push_back(ligne);
    ligne = sans_debut(c);
    if (Largeur(ligne, taille) <= largeur) continue;
    // A field wider than a line: all its lines but the last are full; the last one may take
    // the next fields.
    Coupure p = Coupe(ligne, largeur, taille, SIZE_MAX, false);
    ligne = p.lignes.empty() ? std::string() : p.lignes.back();
    if (!p.lignes.empty()) p.lignes.pop_back();
    lignes.insert(lignes.end(), p.lignes.begin(), p.lignes.end());
  }
  if (!ligne.empty() || lignes.empty()) lignes.push_back(ligne);
  return lignes;
}

}  // namespace Coupe_Texte
