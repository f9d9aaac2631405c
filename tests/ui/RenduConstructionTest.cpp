// Construction lines laid to a line, a polygon edge, an oval, an arc whose span crosses 0° and
// a rectangle, painted before and after into pictures written to $CORVANE_RENDU (else the
// temporary folder) for a person to look at: each line meets its reference at a right angle or
// touches it, on the arc or at its nearer end.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "drawing/editing/Ligne_Perpendiculaire.h"
#include "drawing/editing/Ligne_Tangente.h"
#include "drawing/geometry/Perp_Oval.h"
#include "drawing/geometry/Tang_Oval.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "platform/core/PageSetup.h"
#include "platform/core/RecordingGraphics.h"
#include "tests/ui/Rendu.h"

TEST(RenduConstruction, LinesMeetTheirReferencesAtRightAnglesOrTouchThem) {
  WDModule1::Init_Defauts_DRNFL();
  auto f = std::make_unique<WDessin>();
  f->MyPSetup = std::make_shared<platform::PageSetup>();
  f->Init_Dessin();
  f->Coef_Zoom = 3;
  f->deltax = f->deltay = 0;
  WDModule1::Activ_FDessin = f.get();

  f->Add_Line(20, 20, 120, 60, 0.5, 7, false, false);  // 1
  f->Add_Polygon(20, 120, 0.5, 7, 0, false);           // 2
  f->Liste_Objet[2]->LPoints = {{20, 120}, {110, 100}, {90, 190}, {20, 120}};
  f->Liste_Objet[2]->Min_Max();
  f->Add_Oval(160, 20, 260, 80, 0.5, 7, 0, false);     // 3
  f->Add_Arc(200, 150, 40, 300, 120, 0.5, 7, 0, false);  // 4, across 0°
  f->Add_Rect(40, 210, 120, 250, 0.5, 7, 0, false);   // 5
  rendu::Peins(*f, 900, 840, "construction-avant.png");

  platform::RecordingGraphics g;
  const auto pose = [&](std::int64_t ref, double x, double y, bool tangente) {
    f->Add_Line(0, 0, 0, 0, 0.25, 4, false, false);
    f->Ref_Perp = ref;
    if (tangente)
      Ligne_Tangente(*f, f->Dim_Liste, x, y, g);
    else
      Ligne_Perpendiculaire(*f, f->Dim_Liste, x, y, g);
  };
  for (auto [x, y] : {std::pair{40.0, 60.0}, {100.0, 20.0}, {140.0, 90.0}}) pose(1, x, y, false);
  for (auto [x, y] : {std::pair{60.0, 80.0}, {130.0, 160.0}, {10.0, 170.0}}) {
    f->Liste_Objet[2]->Clic_On(x < 60 ? 55 : 105, x < 60 ? 155 : 125, 1);  // pick the edge
    pose(2, x, y, false);
  }
  // The solver starts from its previous foot: each is started near the foot meant, as the
  // pointer following the curve would.
  const auto depuis = [](double sx, double sy) { Perp_Oval::PO_solx = sx, Perp_Oval::PO_soly = sy; };
  depuis(250, 70), pose(3, 280, 95, false);
  depuis(258, 50), pose(3, 290, 50, false);
  depuis(215, 80), pose(3, 215, 100, false);
  depuis(235, 165), pose(4, 260, 175, false);
  depuis(239, 144), pose(4, 270, 140, false);
  depuis(172, 122), pose(4, 170, 120, false);  // foot off the span: along the nearer radius
  for (auto [x, y] : {std::pair{20.0, 230.0}, {80.0, 275.0}, {150.0, 220.0}, {25.0, 200.0}})
    pose(5, x, y, false);  // the last beyond a corner: not laid
  Tang_Oval::TO_solx = 255, Tang_Oval::TO_soly = 75;
  pose(3, 290, 100, true);
  Tang_Oval::TO_solx = 230, Tang_Oval::TO_soly = 180;
  pose(4, 250, 210, true);
  pose(4, 140, 150, true);  // contact off the span: the tangent at the nearer end
  rendu::Peins(*f, 900, 840, "construction-apres.png");
  WDModule1::Activ_FDessin = nullptr;
}
