// Editing the selection, painted by the Qt painter for a person to look at: a group holding a
// rectangle and a circle, a text and a polygon, before and after a mirror, a turn of 30°, an
// alignment and a distribution, each a PNG in $CORVANE_RENDU (else the temporary folder).
#include <gtest/gtest.h>

#include <QImage>

#include "drawing/editing/Deplacement.h"
#include "drawing/editing/Distribution.h"
#include "drawing/editing/Rotation.h"
#include "drawing/model/Objet_Oval.h"
#include "platform/Desktop.h"
#include "platform/QPainterGraphics.h"
#include "tests/drawing/sheet/FeuilleTest.h"
#include "tests/ui/DossierRendu.h"

namespace {

struct RenduEdition : ::testing::Test, FeuilleTest {
  RenduEdition() {
    platform::ensureApplication();
    f->Add_Rect(40, 40, 100, 80, 1, 7, 0, false);  // 1 and 2: a group
    f->Add_Oval(110, 40, 150, 80, 1, 7, 0, false);
    for (std::int64_t k : {1, 2}) {
      f->Liste_Objet[std::size_t(k)]->IsGrouped = true;
      f->Liste_Objet[std::size_t(k)]->Num_Group = {1};
    }
    f->Add_String("Poutre P1", 60, 140, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    f->Add_Polygon(200, 60, 1, 7, 0, false);
    for (Point p : {Point{260, 40}, Point{280, 110}, Point{210, 120}}) f->Add_PointToPolygon(p.x, p.y);
    f->Liste_Objet.back()->Min_Max();
    f->Select_All();
  }
  void Peint(const char* nom) {
    f->Coef_Zoom = 2;
    QImage image(700, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      platform::QPainterGraphics p(&image);
      f->Dessine_All(p);
    }
    f->Coef_Zoom = 1;
    EXPECT_TRUE(image.save(QString::fromStdString((testui::Dossier_Rendu() / nom).string())));
  }
};

}  // namespace

TEST_F(RenduEdition, MirrorTurnAlignAndDistribute) {
  Peint("edition-0-avant.png");
  DoMirrorH(*f);
  Peint("edition-1-miroir.png");
  DoRotate(*f, 3.141592653589793 / 6, false, false);
  Peint("edition-2-rotation.png");
  const Objet_Dessin& cercle = *f->Liste_Objet[2];
  EXPECT_NE(dynamic_cast<const Objet_Oval*>(&cercle), nullptr);
  EXPECT_NEAR(cercle.Max_x - cercle.Min_x, 40, 1e-9) << "the circle stays a circle";
  DoAlign(*f, 4);
  Peint("edition-3-alignement.png");
  DoDistribute(*f, 1);
  Peint("edition-4-distribution.png");
}
