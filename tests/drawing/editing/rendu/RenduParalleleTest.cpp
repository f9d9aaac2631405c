// Parallel copies painted by the Qt painter, for a person to look at: a PNG in $CORVANE_RENDU
// (else the temporary folder). The check is only that each copy leaves ink where it lies.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "drawing/editing/Parallele.h"
#include "drawing/model/Objet_Spline.h"
#include "platform/Desktop.h"
#include "platform/QPainterGraphics.h"
#include "platform/TextMeasurer.h"
#include "platform/core/RecordingGraphics.h"
#include "tests/drawing/sheet/FeuilleTest.h"

namespace {

std::filesystem::path Dossier() {
  const char* d = std::getenv("CORVANE_RENDU");
  std::filesystem::path p = d && *d ? d : std::filesystem::temp_directory_path() / "corvane-paralleles";
  std::filesystem::create_directories(p);
  return p;
}

struct RenduParallele : ::testing::Test, FeuilleTest {
  RenduParallele() { platform::ensureApplication(); }

  // Paints the sheet at twice its size and counts the inked pixels in a box of the sheet.
  void Peint(const char* nom) {
    f->Coef_Zoom = 2;
    image = QImage(int(f->Largeur_Dessin * 2), int(f->Hauteur_Dessin * 2), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      platform::QPainterGraphics p(&image);
      f->Dessine_All(p);
    }
    f->Coef_Zoom = 1;
    EXPECT_TRUE(image.save(QString::fromStdString((Dossier() / nom).string())));
  }
  int Encre(double x1, double y1, double x2, double y2) const {
    int n = 0;
    for (int y = int(2 * y1); y <= int(2 * y2); ++y)
      for (int x = int(2 * x1); x <= int(2 * x2); ++x) n += qGray(image.pixel(x, y)) < 160;
    return n;
  }

  QImage image;
  platform::RecordingGraphics g;
};

TEST_F(RenduParallele, EveryShapeWithItsCopiesOnBothSides) {
  // A concave outline with a sharp corner.
  f->Add_Polygon(60, 60, 1, 7, 0, false);
  for (Point p : {Point{220, 60}, Point{220, 200}, Point{150, 110}, Point{60, 200}, Point{60, 60}})
    f->Liste_Objet.back()->LPoints.push_back(p);
  f->Liste_Objet.back()->Min_Max();
  auto spline = std::make_shared<Objet_Spline>();
  spline->LPoints = {{280, 80}, {340, 200}, {400, 60}, {460, 180}};
  spline->Ep_Trait = 1;
  spline->CLine = 7;
  spline->Min_Max();
  f->Liste_Objet.push_back(spline);
  ++f->Dim_Liste;
  f->Add_Line(60, 300, 200, 380, 1, 7, false, false);
  f->Add_Arc(320, 340, 40, 200, 230, 1, 7, 0, false);
  f->Add_Rect(420, 280, 520, 360, 1, 7, 0, false);
  f->Add_RRect(60, 450, 200, 530, 30, 30, 1, 7, 0, false);
  f->Add_Oval(280, 450, 420, 530, 1, 7, 0, false);
  const std::int64_t sources = f->Dim_Liste;
  for (std::int64_t k = 1; k <= sources; ++k) f->Selectionne_Objet(k, false);
  DoParallele(*f, g, 2, 6, 2, 6);
  f->Deselect_All();
  Peint("paralleles.png");
  EXPECT_GT(f->Dim_Liste, sources + 20);
  // The polygon's first inner copy (6 in from the top edge) and second outer one (12 out).
  EXPECT_GT(Encre(100, 65, 180, 67), 40);
  EXPECT_GT(Encre(100, 47, 180, 49), 40);
  EXPECT_EQ(Encre(100, 50, 180, 52), 0);  // nothing between the copies
  // The rectangle's inner and outer copies.
  EXPECT_GT(Encre(440, 285, 500, 287), 40);
  EXPECT_GT(Encre(440, 273, 500, 275), 40);
}

}  // namespace
