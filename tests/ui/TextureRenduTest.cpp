// Shapes filled with the default texture patterns, painted through the Qt context to PNGs for a
// person to look at ($CORVANE_RENDU, else the temporary folder), and written as a drawing file:
// a rectangle holding an oval, a 270° arc, a concave polygon and a spline.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "drawing/model/Objet_Spline.h"
#include "drawing/model/Objet_Texture.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "platform/Desktop.h"
#include "platform/QPainterGraphics.h"
#include "platform/core/PageSetup.h"
#include "platform/core/Services.h"
#include "tests/ui/DossierRendu.h"
#include "tests/DossierEssai.h"

namespace {

// Sends the program's documents folder to a directory chosen by the test, and reports a document
// as launched without opening anything.
struct Documents : platform::Services {
  std::filesystem::path dossier;
  std::filesystem::path documentsFolder() override { return dossier; }
  bool launchDocument(const std::string&) override { return true; }
};

// Adds five objects at positions 1 to 5 of the list, in the order rectangle, oval, arc, polygon,
// spline; the test counts on these positions.
void Formes(WDessin& w) {
  w.Add_Rect(10, 10, 110, 70, 0.5, 7, 0, false);
  w.Add_Oval(30, 20, 80, 60, 0.5, 7, 0, false);
  w.Add_Arc(175, 45, 32, 45, 270, 0.5, 7, 0, false);
  w.Add_Polygon(10, 90, 0.5, 7, 0, false);
  // Add_Polygon was given the first point only, so the outline is set here, closed by repeating
  // that point. Min_Max runs afterwards because the points have changed.
  w.Liste_Objet.back()->LPoints = {{10, 90}, {110, 90}, {110, 150}, {60, 115}, {10, 150}, {10, 90}};
  w.Liste_Objet.back()->Min_Max();
  auto s = std::make_shared<Objet_Spline>();
  s->LPoints = {{135, 120}, {175, 85}, {215, 120}, {175, 155}, {150, 140}, {135, 120}};
  s->Num_Layer = 0;
  s->Ep_Trait = 0.5;
  s->CLine = 7;
  s->Ech_Obj = w.Echelle;
  w.Liste_Objet.push_back(s);
  // The spline is pushed straight into the list, so the count has to follow by hand: Dim_Liste is
  // the index of the last object, one less than the size.
  w.Dim_Liste = std::int64_t(w.Liste_Objet.size()) - 1;
  s->Min_Max();
}

}  // namespace

TEST(TextureRendu, ShapesFilledWithTheDefaultPatterns) {
  platform::ensureApplication();
  for (std::int64_t motif : {4, 9}) {
    WDModule1::Init_Defauts_DRNFL();
    WDessin w;
    w.MyPSetup = std::make_shared<platform::PageSetup>();
    w.Init_Dessin();
    Formes(w);
    w.Select_All();
    w.DoTextures(motif);
    // Five shapes plus four textures: the oval gets none of its own, being a hole in the
    // rectangle's.
    ASSERT_EQ(w.Dim_Liste, 9) << "pattern " << motif << ": the rectangle, the arc, the polygon, the spline";
    for (std::int64_t k = 6; k <= 9; ++k) {
      const auto* t = dynamic_cast<const Objet_Texture*>(w.Liste_Objet[std::size_t(k)].get());
      ASSERT_NE(t, nullptr);
      EXPECT_GT(t->Tabx.size(), 20u);
    }

    const double zoom = 4;
    w.Coef_Zoom = zoom;
    // 230 by 165 drawing units at zoom 4 give 920 by 660 pixels, enough for shapes reaching 215
    // across and 155 down.
    QImage img(int(230 * zoom), int(165 * zoom), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
      // The inner block ends the painter before the image is saved and its pixels are read.
      QPainter painter(&img);
      platform::QPainterGraphics g(painter);
      w.Dessine_All(g);
    }
    const std::string nom = "textures-" + std::to_string(motif) + ".png";
    EXPECT_TRUE(img.save(QString::fromStdString((testui::Dossier_Rendu() / nom).string())));
    // The oval's middle is a hole.
    for (int y = int(35 * zoom); y < int(45 * zoom); y += 2)
      for (int x = int(45 * zoom); x < int(65 * zoom); x += 2)
        ASSERT_EQ(img.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << ", " << y;

    // Written as a drawing file, every number finite.
    const essais::DossierEssai scratch;
    Documents d;
    d.dossier = scratch.chemin();
    platform::setServices(&d);
    w.Coef_Zoom = 1;
    w.Enregistre_Fichier("Textures.DRNF", "");
    // Withdrawn before the assertions below, which may leave the test while `d` is about to be
    // destroyed.
    platform::setServices(nullptr);
    std::ifstream in(d.dossier / "Durnafel" / "Textures.DRNF");
    ASSERT_TRUE(in) << "pattern " << motif;
    std::stringstream texte;
    texte << in.rdbuf();
    EXPECT_GT(texte.str().size(), 2000u);
    // A number that is not finite is written as "nan" or "inf" by the standard streams, so a
    // search of the text finds it.
    EXPECT_EQ(texte.str().find("nan"), std::string::npos);
    EXPECT_EQ(texte.str().find("inf"), std::string::npos);
  }
}
