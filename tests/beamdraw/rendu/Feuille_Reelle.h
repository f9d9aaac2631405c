#pragma once
// A beam sheet measured by the program's own text measurer, as the run measures it: the names'
// and values' places depend on the real fonts' widths.
#include "platform/Desktop.h"
#include "platform/TextMeasurer.h"
#include "tests/beamdraw/FeuillePoutre.h"

struct Feuille_Reelle : FeuillePoutre {
  Feuille_Reelle() {
    platform::ensureApplication();
    platform::setTextMetrics(&mesure);
  }
  ~Feuille_Reelle() { platform::setTextMetrics(nullptr); }
  platform::TextMeasurer mesure;
};
