#pragma once
// A beam sheet measured by the program's own text measurer, as the run measures it: the names'
// and values' places depend on the real fonts' widths.
#include "platform/Desktop.h"
#include "platform/TextMeasurer.h"
#include "drawing/model/WDModule1.h"
#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/FeuillesSorties.h"

struct Feuille_Reelle : FeuillePoutre {
  Feuille_Reelle() {
    platform::ensureApplication();
    platform::setTextMetrics(&mesure);
  }
  ~Feuille_Reelle() { platform::setTextMetrics(nullptr); }
  platform::TextMeasurer mesure;
};

// The same for a test of every output (the beam sheet, the note's and the curves' sheets), the
// beam sheet made afresh for each test.
struct Sorties_Reelles : sorties::Sorties {
  Sorties_Reelles() {
    platform::ensureApplication();
    platform::setTextMetrics(&mesure);
    Module1::FDessinP = WDessin::Nouvelle_Feuille(true);
  }
  ~Sorties_Reelles() override {
    Module1::FDessinP.reset();
    platform::setTextMetrics(nullptr);
  }
  platform::TextMeasurer mesure;
};
