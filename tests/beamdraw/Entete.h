#pragma once
// The schedule's header line as drawn, read back for the checks of its texts: which cell each
// text stands in, its ink box with the installed text measurer, and the cells' frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "beamdraw/SubDessin.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_String.h"
#include "drawing/sheet/Placement_Texte.h"
#include "drawing/sheet/WDessin.h"

namespace entete {

struct Ecrit_Case {
  std::string texte;
  Placement::Boite boite;
  double taille = 0;
};

struct Lu {
  Placement::Boite cadre;            // the header's frame
  double milieu = 0;                 // the line between its cells
  std::vector<Ecrit_Case> cases[2];  // the left cell's texts and the right one's, as drawn
};

// Draws the header on w from its first object and reads it back.
inline Lu Dessine(WDessin& w, const std::string& chantier, const std::string& numero,
                  const std::string& titre) {
  const std::int64_t debut = w.Dim_Liste;
  SubDessin::Nomenclature_Entete(w, chantier, numero, titre);
  Lu lu;
  std::vector<const Objet_String*> textes;
  for (std::int64_t i = debut + 1; i <= w.Dim_Liste; ++i) {
    const Objet_Dessin* o = w.Liste_Objet[std::size_t(i)].get();
    if (auto* s = dynamic_cast<const Objet_String*>(o)) textes.push_back(s);
    if (auto* r = dynamic_cast<const Objet_Rect*>(o)) lu.cadre = {r->Min_x, r->Min_y, r->Max_x, r->Max_y};
    if (auto* l = dynamic_cast<const Objet_Line*>(o)) lu.milieu = l->LPoints[0].x;
  }
  for (const Objet_String* s : textes) {
    const Placement::Boite b = Placement::Boite_Texte(*s);
    lu.cases[b.x1 < lu.milieu ? 0 : 1].push_back({s->Texte, b, s->Ep_Trait});
  }
  return lu;
}

// The text without its spaces: lines broken between words lose the space they were broken at.
inline std::string Sans_Espaces(std::string t) {
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  return t;
}

// A cell's texts one after the other, without spaces.
inline std::string Lignes_Jointes(const std::vector<Ecrit_Case>& c) {
  std::string r;
  for (const Ecrit_Case& e : c) r += Sans_Espaces(e.texte);
  return r;
}

// Every text inside its own cell, clear of the frame and of the other texts.
inline void Dans_Ses_Cases(const Lu& lu, const std::string& cas) {
  for (int k = 0; k < 2; ++k) {
    const double g = k == 0 ? lu.cadre.x1 : lu.milieu, d = k == 0 ? lu.milieu : lu.cadre.x2;
    const auto& c = lu.cases[k];
    for (std::size_t i = 0; i < c.size(); ++i) {
      const Placement::Boite& b = c[i].boite;
      EXPECT_TRUE(b.x1 > g && b.x2 < d && b.y1 > lu.cadre.y1 && b.y2 < lu.cadre.y2)
          << cas << ": \"" << c[i].texte.substr(0, 80) << "\" out of its cell";
      for (std::size_t j = i + 1; j < c.size(); ++j)
        EXPECT_FALSE(b.Touche(c[j].boite, 0.5))
            << cas << ": \"" << c[i].texte.substr(0, 80) << "\" on \"" << c[j].texte.substr(0, 80) << '"';
    }
  }
}

}  // namespace entete
