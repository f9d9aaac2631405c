// Sheets painted through the Qt context into pictures written to $CORVANE_RENDU (else the
// temporary folder) for a person to look at: hatches around small holes and a pie's centre, and
// the end marks of lines at pens 1, 2 and 4.
#include <gtest/gtest.h>

#include <memory>

#include "drawing/model/Objet_Line.h"
#include "drawing/model/TFleche.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "platform/core/PageSetup.h"
#include "tests/ui/Rendu.h"

namespace {

constexpr double kPiSur4 = 0.7853981633974483;

std::unique_ptr<WDessin> NouvelleFeuille(double zoom) {
  WDModule1::Init_Defauts_DRNFL();
  auto f = std::make_unique<WDessin>();
  f->MyPSetup = std::make_shared<platform::PageSetup>();
  f->Init_Dessin();
  f->Coef_Zoom = zoom;
  f->deltax = f->deltay = 0;
  WDModule1::Activ_FDessin = f.get();
  return f;
}

bool Blanc(const QImage& img, int x, int y) { return (img.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; }

}  // namespace

// A square of four lines with a square hole, a bar of 4 points and a pie beside it, hatched at
// zoom 4: nothing of the hatch shows inside the hole or the bar.
TEST(RenduFeuille, HatchesStopAtSmallHolesAndAtThePiesRadii) {
  auto f = NouvelleFeuille(4);
  const double p[5][2] = {{10, 10}, {110, 10}, {110, 110}, {10, 110}, {10, 10}};
  for (int i = 0; i < 4; ++i) {
    f->Add_Line(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1], 0.25, 7, false, false);
    f->Selectionne_Objet();
  }
  f->Add_Rect(50, 50, 70, 70, 0.25, 7, 0, false);
  f->Selectionne_Objet();
  f->Add_Oval(82, 32, 86, 36, 0.25, 7, 0, false);
  f->Selectionne_Objet();
  f->DoHachure(kPiSur4, 4, 0, false);
  f->Add_Arc(180, 60, 45, 30, 270, 0.25, 7, 0, true);
  f->Selectionne_Objet();
  f->DoHachure(0, 4, 0, false);
  const QImage img = rendu::Peins(*f, 960, 480, "hachures-trous-secteur.png");
  // Inside the hole and the bar, away from their outlines, the sheet stays white.
  for (int y = 4 * 52; y < 4 * 68; y += 3)
    for (int x = 4 * 52; x < 4 * 68; x += 3) ASSERT_TRUE(Blanc(img, x, y)) << x << ", " << y;
  for (int y = 4 * 33; y < 4 * 35; ++y)
    for (int x = 4 * 83; x < 4 * 85; ++x) ASSERT_TRUE(Blanc(img, x, y)) << x << ", " << y;
  // In the pie's notch, right of the centre, nothing.
  for (int x = 4 * 185; x < 4 * 220; x += 2) ASSERT_TRUE(Blanc(img, x, 4 * 60 + 2)) << x;
}

// Lines ending in each mark at pens 1, 2 and 4, at zoom 4, for the eye.
TEST(RenduFeuille, EndMarksAtThreePens) {
  auto f = NouvelleFeuille(4);
  const std::int64_t types[] = {12, 2, 11, 1, 3};
  const double pens[] = {1, 2, 4};
  for (int t = 0; t < 5; ++t)
    for (int k = 0; k < 3; ++k) {
      const double y = 15 + 12 * (3 * t + k);
      f->Add_Line(20 + 70 * k, y, 80 + 70 * k, y, pens[k], 7, true, true);
      auto* l = dynamic_cast<Objet_Line*>(f->Liste_Objet.back().get());
      ASSERT_NE(l, nullptr);
      ASSERT_TRUE(l->Fleche);
      l->Fleche->Type = types[t];
      l->Fleche->Longueur = 5;
      l->Fleche->Angle = 20;
    }
  rendu::Peins(*f, 960, 800, "marques-fin-de-ligne.png");
}
