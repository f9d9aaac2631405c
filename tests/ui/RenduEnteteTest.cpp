// The beam sheets of the sample projects painted to PNG (to $CORVANE_RENDU, else the temporary
// folder) for a person to look at: title block, bar schedule, elevation. The checks here are
// only that something was painted where the schedule stands and under the footer.

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "beamdraw/Dessin_Poutre.h"
#include "calc/CalculProjet.h"
#include "calc/SubCalcul.h"
#include "drawing/model/Layer.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "platform/Desktop.h"
#include "platform/QPainterGraphics.h"
#include "platform/TextMeasurer.h"
#include "platform/core/PageSetup.h"
#include "project/Fichier.h"
#include "records/Module1.h"

namespace {

// Loads two sample projects, runs the calculation over their beams and paints each resulting sheet
// layer to its own PNG. The run hands each beam to Dessine_Poutre, and the layers end up on the
// sheet shared through Module1::FDessinP, so that sheet must be in place before the run starts.
// Peint then shows one layer at a time, and Encre looks for ink in two boxes of the picture.
std::filesystem::path Dossier() {
  const char* d = std::getenv("CORVANE_RENDU");
  std::filesystem::path p = d && *d ? d : std::filesystem::temp_directory_path() / "corvane-dialogues";
  std::filesystem::create_directories(p);
  return p;
}

// Paints layer `calque` of the sheet alone, at twice the page's size.
QImage Peint(WDessin& w, std::size_t calque) {
  // Sets the flag of each layer, hidden or shown, so the result does not depend on which layer was
  // painted before.
  for (std::size_t k = 0; k < w.Tab_Layers.size(); ++k) w.Tab_Layers[k]->Fl_Visible = k == calque;
  QImage img(int(w.Largeur_Dessin) * 2, int(w.Hauteur_Dessin) * 2, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    platform::QPainterGraphics g(&img);
    // The picture has twice the sheet's width and height, so zoom 2 makes the sheet fill it. The
    // zoom returns to 1 afterwards.
    w.Coef_Zoom = 2;
    w.Dessine_All(g);
    w.Coef_Zoom = 1;
  }
  return img;
}

// True at the first pixel that is not pure white; the mask drops the alpha byte. QRect's right and
// bottom are the last pixels inside it, hence the <= in both loops. The box must lie within the
// image.
bool Encre(const QImage& img, QRect r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
  return false;
}

TEST(RenduEntete, SampleProjectsBeamSheets) {
  platform::ensureApplication();
  platform::TextMeasurer mesure;
  platform::setTextMetrics(&mesure);
  WDModule1::rex = 72 / 2.54;
  WDModule1::Init_Defauts_DRNFL();
  for (const char* nom : {"poutre-continue-3-travees", "poutre-prefa"}) {
    Module1::Entet = std::make_shared<TEntet>();
    const std::string chemin = std::string(CORVANE_SOURCE_DIR) + "/examples/" + nom + ".CRVN";
    ASSERT_TRUE(Fichier::Lit_Fichier(chemin).ok) << chemin;
    auto f = std::make_shared<WDessin>();
    f->MyPSetup = std::make_shared<platform::PageSetup>();
    f->MyPSetup->setLandscape(true);
    f->Init_Dessin();
    Module1::FDessinP = f;
    SubCalcul::Preum = -1;
    SubCalcul::Der = 32767;
    SubCalcul::CalculProjet run({}, [](TPoutre& t) { Dessine_Poutre(t); });
    // The run is stepped by hand: start, one beam per call until it reports its end, then close.
    // The layers are read after that.
    run.Demarre();
    while (!run.Termine()) run.Poutre_suivante();
    run.Ferme();
    // One layer per beam is required here, since the loop below names its pictures by layer: layer
    // 0 of poutre-prefa becomes poutre-prefa-1.png.
    ASSERT_EQ(f->Tab_Layers.size(), std::size_t(Module1::NBPoutre)) << nom;
    for (std::size_t k = 0; k < f->Tab_Layers.size(); ++k) {
      const QImage img = Peint(*f, k);
      const auto fichier = Dossier() / (std::string(nom) + "-" + std::to_string(k + 1) + ".png");
      img.save(QString::fromStdString(fichier.string()));
      // Offsets are doubled because the picture is at zoom 2. A pageLeft of -18 gives 2 * (18 + 6)
      // = 48 pixels.
      const int O = 2 * (std::abs(f->MyPSetup->pageLeft()) + 6);
      const int T = 2 * (std::abs(f->MyPSetup->pageTop()) + 6);
      EXPECT_TRUE(Encre(img, QRect(O, T, 928, 40))) << fichier << ": schedule header";
      // This box is measured from the far corner: it ends O pixels short of the right edge and
      // takes in the last 140 rows.
      EXPECT_TRUE(Encre(img, QRect(img.width() - O - 200, img.height() - 140, 200, 140))) << fichier << ": title";
    }
    Module1::FDessinP.reset();
  }
  platform::setTextMetrics(nullptr);
}

}  // namespace
