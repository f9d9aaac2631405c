// The sheet at a window's or printer's size for a scope: its page's size and zoom come back
// however the scope ends.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "drawing/sheet/Format_Provisoire.h"
#include "tests/drawing/sheet/FeuilleTest.h"

TEST(FormatProvisoire, ThePagesSizeAndZoomComeBackEvenAfterAnException) {
  const struct {
    const char* name;
    std::optional<double> zoom;
    bool leve;
  } cases[] = {{"a preview, its zoom untouched", std::nullopt, false},
               {"a preview that throws", std::nullopt, true},
               {"a printer at zoom 4 that throws", 4.0, true}};
  for (const auto& c : cases) {
    FeuilleTest s;
    WDessin& f = *s.f;
    f.Coef_Zoom = 1.5;
    const auto largeur = f.Largeur_Dessin, hauteur = f.Hauteur_Dessin;
    try {
      const Format_Provisoire p(f, 4000, 3000, c.zoom);
      EXPECT_EQ(f.Largeur_Dessin, 4000) << c.name;
      EXPECT_EQ(f.Hauteur_Dessin, 3000) << c.name;
      EXPECT_EQ(f.Coef_Zoom, c.zoom.value_or(1.5)) << c.name;
      // A zoom changed within a preview's scope is the preview's to keep.
      if (!c.zoom) f.Coef_Zoom = 2;
      if (c.leve) throw std::runtime_error("page");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(f.Largeur_Dessin, largeur) << c.name;
    EXPECT_EQ(f.Hauteur_Dessin, hauteur) << c.name;
    EXPECT_EQ(f.Coef_Zoom, c.zoom ? 1.5 : 2) << c.name;
  }
}
