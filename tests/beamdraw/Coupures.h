#pragma once
// The title block's cells and the note's site line broken where a line may end: at spaces and
// separators, never inside a word that has such a place, never before a "»". Shared by the
// Qt-free tests (approximate text measurer, sanitizers) and the Qt ones (the program's measurer),
// which set the measurer themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "drawing/sheet/Placement_Texte.h"
#include "tests/beamdraw/Entete.h"
#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/FeuillesSorties.h"

namespace coupures {

// A job number of 95 characters in parts set apart by " / ", some of them hyphenated.
inline const std::string Numero_Separe =
    "PLANCHER-HAUT-RDC / CHARPENTE / STRUCTURE / OSSATURE-BOIS / BÂTIMENT-A / CAGE-ESCALIER / LOT-02";

// The lines `texte` was broken into, checked: one after the other, with the spaces they were
// broken at, they give it, and each after the first starts where Coupures_Permises lets one.
inline void Aux_Places(const std::vector<std::string>& lignes, const std::string& texte, const std::string& cas) {
  const std::vector<std::size_t> places = Placement::Coupures_Permises(texte);
  std::size_t pos = 0;
  for (std::size_t k = 0; k < lignes.size(); ++k) {
    while (pos < texte.size() && texte[pos] == ' ') ++pos;
    ASSERT_EQ(texte.compare(pos, lignes[k].size(), lignes[k]), 0)
        << cas << ": \"" << lignes[k].substr(0, 80) << "\" is not the text from " << pos;
    if (k > 0) {
      EXPECT_TRUE(std::find(places.begin(), places.end(), pos) != places.end())
          << cas << ": \"" << lignes[k - 1] << "\" then \"" << lignes[k].substr(0, 40) << '"';
    }
    pos += lignes[k].size();
  }
  while (pos < texte.size() && texte[pos] == ' ') ++pos;
  EXPECT_EQ(pos, texte.size()) << cas << ": the lines end before the text";
}

// The title block of each site with the job number, each on a sheet of its own measured by
// `mesure` and handed to `vu` with a name: the number on lines of its own, broken at its
// separators, the site with its guillemets each kept with its word.
inline void Cartouche(platform::TextMetrics* mesure,
                      const std::function<void(WDessin&, const std::string&)>& vu = {}) {
  const std::string sites[] = {"Gare", "Résidence « Les Tilleuls », bâtiment B",
                               "Construction de 48 logements collectifs « Le Clos des Tilleuls » avec parkings"};
  int n = 0;
  for (const std::string& site : sites) {
    FeuillePoutre s;
    platform::setTextMetrics(mesure);  // the sheet starts with the approximate one
    const entete::Lu lu = entete::Dessine(*s.f, site, Numero_Separe, "Poutres du R+1");
    if (vu) vu(*s.f, std::to_string(++n));
    entete::Dans_Ses_Cases(lu, site);
    std::vector<std::string> lignes_site, lignes_numero;
    for (const auto& e : lu.cases[0])
      (lignes_numero.empty() && !e.texte.starts_with("N° : ") ? lignes_site : lignes_numero).push_back(e.texte);
    EXPECT_GE(lignes_numero.size(), 2u) << site;
    Aux_Places(lignes_site, "Chantier : " + site, site);
    Aux_Places(lignes_numero, "N° : " + Numero_Separe, site);
  }
}

// The note's site line, of one span of the open project, with the job number after sites that
// put the line's end at every place around their guillemets in turn.
inline void Note() {
  for (int k = 0; k < 60; ++k) {
    std::string nom = "Résidence ";
    for (int i = 0; i < k; ++i) nom += "a ";
    nom += "« Les Tilleuls » bâtiment B";
    projets_types::Nouveau_Projet();
    projets_types::Ajoute_Travee(1, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
    Module1::Entet->Nomchan = nom;
    Module1::Entet->Numchan = Numero_Separe;
    Module1::Entet->Intchan = "Étage";
    Module1::FDessinNC->Init_Dessin();
    ASSERT_EQ(sorties::Calcule_Notes().size(), 1u) << nom;
    // The site line: the texts above the materials' line.
    const auto v = sorties::Textes(*Module1::FDessinNC);
    double y_materiaux = -1;
    for (const sorties::Texte& t : v)
      if (y_materiaux < 0 && t.t.starts_with("FC28")) y_materiaux = t.y;
    std::vector<std::string> lignes;
    for (const sorties::Texte& t : v)
      if (t.y < y_materiaux) lignes.push_back(t.t);
    ASSERT_GE(lignes.size(), 2u) << nom;
    Aux_Places(lignes, "Chantier: " + nom + "     N° " + Numero_Separe + "     Étage", nom);
  }
}

}  // namespace coupures
