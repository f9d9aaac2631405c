#pragma once
// Support names too long for a line beside their supports: beams whose sheets set them over the
// dimension chains, their ticks and values, over the corners' texts or off the page. Shared by
// the Qt-free tests (approximate text measurer, sanitizers) and the Qt ones, which set the
// measurer themselves.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "beamdraw/Dessin_Poutre.h"
#include "drawing/model/Layer.h"
#include "drawing/model/Objet_String.h"
#include "tests/beamdraw/Lisibilite.h"
#include "tests/beamdraw/Lisibilite_Noms.h"
#include "tests/beamdraw/PagesTenues.h"

namespace noms_appuis {

// The long name the generated projects give a support: words up to 300 letters.
inline std::string Mots_300() {
  std::string n;
  while (n.size() < 300) n += "Voile du noyau d'escalier ";
  return n;
}

// The faults of w's sheets that involve a piece of one of `noms`: a line through or against
// it, another text on it, its ink off the page; a name's block read with another's or with a
// text inside it.
inline std::vector<std::string> Defauts_Noms(const WDessin& w, const std::vector<std::string>& noms) {
  std::vector<std::string> r;
  const std::regex texte("\"([^\"]+)\" \\(");
  for (const std::string& d : lisibilite::Defauts_Sur_Noms(w, noms))
    for (auto it = std::sregex_iterator(d.begin(), d.end(), texte); it != std::sregex_iterator(); ++it) {
      const std::string t = (*it)[1];
      bool piece = false;
      for (const std::string& n : noms) piece = piece || (t.size() >= 3 && n.find(t) != std::string::npos);
      if (piece) {
        r.push_back(d);
        break;
      }
    }
  for (std::string& d : lisibilite::Defauts_Lus_Avec_Noms(w, noms)) r.push_back(std::move(d));
  for (std::string& d : lisibilite::Defauts_Blocs_Noms(w, noms)) r.push_back(std::move(d));
  return r;
}

// How many times the texts of w, drawn one after the other, make up `nom` whole, joined with or
// without the space each line was broken at,.
inline int Ecrit_Entier(const WDessin& w, const std::string& nom) {
  std::vector<std::string> t;
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i)
    if (auto* s = dynamic_cast<const Objet_String*>(w.Liste_Objet[std::size_t(i)].get()))
      t.push_back(s->Texte.str());
  auto debut = [&](const std::string& lu) { return nom.compare(0, lu.size(), lu) == 0; };
  std::string fin = nom;
  while (!fin.empty() && fin.back() == ' ') fin.pop_back();
  int n = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    std::string lu = t[i];
    std::size_t j = i + 1;
    for (; debut(lu) && lu.size() < fin.size() && j < t.size(); ++j) {
      if (debut(lu + " " + t[j])) lu += " " + t[j];
      else if (debut(lu + t[j])) lu += t[j];
      else break;
    }
    if (lu == fin) {
      ++n;
      i = j - 1;
    }
  }
  return n;
}

// The beams written into the open project drawn on an empty beam sheet, landscape or portrait:
// every beam kept, every object on the page, each of `noms` written whole as many times as it
// names a support of a drawn beam and no fault involving it. Named `nom` in failures.
inline void Essai(const std::string& nom, bool paysage, const std::vector<std::string>& noms, int fois) {
  Module1::FDessinP->MyPSetup->setLandscape(paysage);
  pages_tenues::Tout_Sur_La_Page(nom);
  for (const std::string& n : noms) EXPECT_EQ(Ecrit_Entier(*Module1::FDessinP, n), fois) << nom << ": " << n;
  EXPECT_EQ(lisibilite::Liste(Defauts_Noms(*Module1::FDessinP, noms)), "") << nom;
  Module1::FDessinP->MyPSetup->setLandscape(true);
}

// A span of `portee` m, b x h, on 0.20 m supports named `gauche` and `droite`.
inline void Travee(double portee, double b, double h, const std::string& gauche, const std::string& droite) {
  projets_types::Nouveau_Projet();
  projets_types::Ajoute_Travee(1, 0, 0, portee, b, h, 0.20, 0.20, 0.020, 0.010, gauche, droite);
}

// Beams built in code, each drawn landscape and portrait and handed to `vu` with its name.
inline void Essai_Travees(const std::function<void(WDessin&, const std::string&)>& vu = {}) {
  const std::string mots = Mots_300(), mot = pages_tenues::Mot(100), mot_140 = pages_tenues::Mot(140);
  struct Cas {
    const char* name;
    double portee, b, h;
    std::string gauche, droite;
  };
  const Cas cas[] = {
      // No room beside its supports: under them, clear of the ticks of the chains over it.
      {"a word of 100 letters left of a 12 m span", 12, 0.40, 1.00, mot, "P2"},
      {"words of 300 letters on both supports of a 12 m span", 12, 0.40, 1.00, mots, mots},
      {"words left and a word of 140 letters right of a deep 14 m span", 14, 0.40, 1.20, mots, mot_140},
      // Room beside them, narrower than a name.
      {"words of 300 letters on both supports of a 5 m span", 5, 0.25, 0.50, mots, mots},
  };
  for (const Cas& c : cas)
    for (const bool paysage : {true, false}) {
      Travee(c.portee, c.b, c.h, c.gauche, c.droite);
      std::vector<std::string> noms;
      for (const std::string& n : {c.gauche, c.droite})
        if (n.size() > 20 && (noms.empty() || noms[0] != n)) noms.push_back(n);
      const std::string nom = std::string(c.name) + (paysage ? ", landscape" : ", portrait");
      Essai(nom, paysage, noms, c.gauche == c.droite ? 2 : 1);
      if (vu) vu(*Module1::FDessinP, nom);
    }
}

// Generated projects whose names stood over chains, values and the corners' texts or off the
// page, one in three on a portrait sheet as the property test draws them: under a long schedule
// (seed 79, project 22, where the elevation is drawn lower to leave the names their room), on a
// portrait sheet beside the beam's name, beside their supports among the chains' values; under
// a schedule ending with blank rows and an elevation pushed down by tall starter bars (seed 79,
// project 19, where the schedule gives its blank rows back to leave the names their room); under
// a tall section on a span filling the page's width (seed 79, project 4, where the beam is drawn
// less high though its lowest dimension line then meets the corners' texts, which move).
inline void Essai_Generes(const std::function<void(WDessin&, const std::string&)>& vu = {}) {
  const struct {
    std::uint32_t graine;
    int projet;
  } cas[] = {{79, 22}, {79, 54}, {79, 19}, {79, 4}, {20261218, 246}, {20261218, 148}, {20261218, 59}, {20261218, 41}};
  for (const auto& c : cas)
    pages_tenues::Projets_Generes(c.graine, c.projet + 1, [&](int i) {
      if (i != c.projet) return;
      const std::string nom = "seed " + std::to_string(c.graine) + ", project " + std::to_string(i);
      Module1::FDessinP->MyPSetup->setLandscape(i % 3 != 0);
      pages_tenues::Tout_Sur_La_Page(nom);
      // The names of the beams drawn, each on the layer named after it.
      const WDessin& w = *Module1::FDessinP;
      std::vector<std::string> noms;
      for (const auto& p : Module1::Poutre) {
        const std::string calque = Mot_Element(SubCalcul::Intitule_elements) + Module1::rtoa(p->Num[0], 0);
        if (std::none_of(w.Tab_Layers.begin(), w.Tab_Layers.end(), [&](const auto& l) { return l->Name == calque; }))
          continue;
        for (const std::string& n : {p->AppuiG, p->AppuiD})
          if (n.size() > 20 && std::find(noms.begin(), noms.end(), n) == noms.end()) noms.push_back(n);
      }
      ASSERT_FALSE(noms.empty()) << nom << ": no long name drawn, the case shows nothing";
      for (const std::string& n : noms) EXPECT_GE(Ecrit_Entier(*Module1::FDessinP, n), 1) << nom << ": " << n;
      EXPECT_EQ(lisibilite::Liste(Defauts_Noms(*Module1::FDessinP, noms)), "") << nom;
      if (vu) vu(*Module1::FDessinP, nom);
      Module1::FDessinP->MyPSetup->setLandscape(true);
    });
}

}  // namespace noms_appuis
