// A fan of lines cut by an oval, a rectangle, a rounded rectangle, a 270° arc, a concave
// polygon and a spline, in both modes, with and without extension, painted to one PNG for a
// person to look at: written to $CORVANE_RENDU (else the temporary folder). Rows: the shapes; columns: before, outside kept,
// inside kept, outside kept and extended, inside kept and extended.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "drawing/editing/Coupe_Lignes.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "platform/Desktop.h"
#include "tests/ui/DossierRendu.h"
#include "platform/QPainterGraphics.h"
#include "platform/core/PageSetup.h"

namespace {


using Forme = std::function<void(WDessin&)>;

QImage Panneau(const Forme& forme, int mode) {
  WDessin w;
  w.MyPSetup = std::make_shared<platform::PageSetup>();
  w.Init_Dessin();
  forme(w);
  for (int k = 0; k < 9; ++k) w.Add_Line(10, 25 + 18 * k, 190, 175 - 9 * k, 1, 7, false, false);
  w.Add_Line(150, 96, 185, 96, 1, 7, false, false);    // outside, on a crossing line
  w.Add_Line(96, 160, 96, 190, 1, 7, false, false);
  w.Add_Line(92, 104, 112, 110, 1, 7, false, false);   // inside
  w.Add_Line(60, 100, 100, 100, 1, 7, false, false);   // from outside to the centre
  w.Selectionne_Objet(1, false);
  const bool garder[] = {true, true, false, true, false};
  // The inside is kept by (false, true): the boxes and arcs then mark a line that misses them,
  // the polygons and splines drop the pieces outside.
  if (mode > 0) CutLineswithRO(w, true, garder[mode], !garder[mode], mode >= 3, 0);
  QImage img(200, 200, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    platform::QPainterGraphics g(&img);
    w.Dessine_All(g);
  }
  return img;
}

}  // namespace

TEST(CoupeRendu, AFanOfLinesCutByEachShape) {
  platform::ensureApplication();
  WDModule1::Init_Defauts_DRNFL();
  const Forme formes[] = {
      [](WDessin& w) { w.Add_Oval(50, 60, 150, 140, 1, 7, 0, false); },
      [](WDessin& w) { w.Add_Rect(50, 60, 150, 140, 1, 7, 0, false); },
      [](WDessin& w) { w.Add_RRect(50, 60, 150, 140, 30, 30, 1, 7, 0, false); },
      [](WDessin& w) { w.Add_Arc(100, 100, 45, 45, 270, 1, 7, 0, false); },
      [](WDessin& w) {  // concave, closed
        w.Add_Polygon(50, 60, 1, 7, 0, false);
        w.Liste_Objet.back()->LPoints = {{50, 60}, {150, 60}, {150, 140}, {100, 90}, {50, 140}, {50, 60}};
        w.Liste_Objet.back()->Min_Max();
      },
      [](WDessin& w) {
        auto s = std::make_shared<Objet_Spline>();
        s->LPoints = {{50, 100}, {100, 40}, {150, 100}, {100, 160}, {70, 120}, {50, 100}};
        s->Num_Layer = 0;
        s->Ep_Trait = 1;
        s->CLine = 7;
        s->Ech_Obj = w.Echelle;
        w.Liste_Objet.push_back(s);
        w.Dim_Liste = std::int64_t(w.Liste_Objet.size()) - 1;
        s->Min_Max();
      },
  };
  constexpr int lignes = sizeof formes / sizeof formes[0];
  QImage tout(5 * 200, lignes * 200, QImage::Format_RGB32);
  tout.fill(Qt::lightGray);
  {
    QPainter p(&tout);
    for (int r = 0; r < lignes; ++r)
      for (int c = 0; c < 5; ++c) p.drawImage(c * 200 + 2, r * 200 + 2, Panneau(formes[r], c).copy(0, 0, 196, 196));
  }
  const auto f = testui::Dossier_Rendu() / "coupe-lignes.png";
  EXPECT_TRUE(tout.save(QString::fromStdString(f.string())));
}
