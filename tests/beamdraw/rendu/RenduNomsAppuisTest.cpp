// Long support names with the program's own text measurer, as printed: the sheets of
// tests/beamdraw/NomsAppuis.h.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "drawing/model/Layer.h"
#include "platform/Desktop.h"
#include "platform/TextMeasurer.h"
#include "tests/beamdraw/FeuillesSorties.h"
#include "tests/beamdraw/NomsAppuis.h"
#include "tests/beamdraw/rendu/Feuille_Reelle.h"
#include "tests/beamdraw/rendu/Rendu.h"

namespace {

struct RenduNomsAppuis : Sorties_Reelles {};

// Each sheet painted, every layer, to be looked at.
void Peint(WDessin& w, const std::string& nom) {
  std::string fichier = "noms-appuis-" + nom;
  for (char& c : fichier)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '-';
  for (std::size_t k = 0; k < w.Tab_Layers.size(); ++k) {
    for (std::size_t j = 0; j < w.Tab_Layers.size(); ++j) w.Tab_Layers[j]->Fl_Visible = j == k;
    rendu::Peint(w, fichier + "-" + std::to_string(k + 1));
  }
  for (auto& l : w.Tab_Layers) l->Fl_Visible = true;
}

}  // namespace

TEST_F(RenduNomsAppuis, LongSupportNamesStandWholeUnderOrBesideTheirSupports) { noms_appuis::Essai_Travees(Peint); }
TEST_F(RenduNomsAppuis, LongSupportNamesOfGeneratedProjectsStandClearOfEverything) { noms_appuis::Essai_Generes(Peint); }
