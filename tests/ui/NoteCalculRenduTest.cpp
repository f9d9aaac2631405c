// The calculation notes and the curves of the continuous sample beam, painted layer by layer
// to PNG for a person to read: written to $CORVANE_RENDU (else the temporary folder).

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "beamdraw/Courbes.h"
#include "beamdraw/NoteCalcul.h"
#include "calc/CalcDisplay.h"
#include "calc/CalculProjet.h"
#include "calc/SubCalcul.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "platform/Desktop.h"
#include "tests/ui/DossierRendu.h"
#include "platform/QPainterGraphics.h"
#include "platform/TextMeasurer.h"
#include "platform/core/PageSetup.h"
#include "project/Fichier.h"
#include "records/Module1.h"
#include "records/SubDessin.h"
#include "tests/beamdraw/CalculProjetEssai.h"
#include "tests/beamdraw/CourbesProjet.h"
#include "tests/DossierEssai.h"

namespace {


// Each layer alone, at twice the size, white paper.
void Peint_Calques(WDessin& w, const std::string& prefixe) {
  const double zoom = 2;
  // The image sides are multiplied by the same factor, so the drawing fills the bitmap: a sheet
  // 500 wide gives 1000 pixels.
  w.Coef_Zoom = zoom;
  for (std::size_t c = 0; c < w.Tab_Layers.size(); ++c) {
    // Exactly one layer is visible on each pass, the one whose index is c; the others are switched
    // off, whatever the pass before left.
    for (std::size_t k = 0; k < w.Tab_Layers.size(); ++k) w.Tab_Layers[k]->Fl_Visible = k == c;
    QImage img(int(w.Largeur_Dessin * zoom), int(w.Hauteur_Dessin * zoom), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
      // The inner braces destroy g before img is saved, so no painting is still open on the image.
      platform::QPainterGraphics g(&img);
      w.Dessine_All(g);
    }
    // Files count from 1: three layers under "note-calcul-" give note-calcul-1.png to
    // note-calcul-3.png.
    const auto f = testui::Dossier_Rendu() / (prefixe + std::to_string(c + 1) + ".png");
    EXPECT_TRUE(img.save(QString::fromStdString(f.string()))) << f;
  }
  // The sheet is left with every layer shown and a zoom of 1, not with the state it had on entry.
  for (auto& l : w.Tab_Layers) l->Fl_Visible = true;
  w.Coef_Zoom = 1;
}

}  // namespace

TEST(NoteCalculRendu, NotesAndCurvesOfTheContinuousSample) {
  platform::ensureApplication();
  platform::TextMeasurer mesure;
  platform::setTextMetrics(&mesure);
  WDModule1::Init_Defauts_DRNFL();
  WDModule1::rex = 72 / 2.54;
  SubDessin::EchM = SubDessin::EchT = 10;
  Module1::FDessinNC = WDessin::Nouvelle_Feuille(false);
  Module1::FDessinCourbe = WDessin::Nouvelle_Feuille(true);

  const essais::DossierEssai vide;  // no preferences file in it
  const auto sans = vide / "CorvanePref";
  // Reading a preferences file that does not exist must still succeed; this keeps the user's own
  // preferences out of the pictures.
  ASSERT_TRUE(Fichier::Lit_Preferences(sans.string()).ok);
  ASSERT_TRUE(Fichier::Lit_Fichier(std::string(CORVANE_SOURCE_DIR) + "/examples/poutre-continue-3-travees.CRVN").ok);
  SubCalcul::SetDisplay(nullptr);
  SubCalcul::FL_Edit_Aciers = false;
  SubCalcul::FlDessinCourbes = false;
  essais::Calcule_Projet(false, true);
  ASSERT_EQ(Module1::FDessinNC->Tab_Layers.size(), 3u);
  Peint_Calques(*Module1::FDessinNC, "note-calcul-");

  essais::Dessine_Courbes_Projet();
  Peint_Calques(*Module1::FDessinCourbe, "courbes-");

  // Cleared before the two sheets are released, so that it does not go on designating one of them.
  WDModule1::Activ_FDessin = nullptr;
  Module1::FDessinNC.reset();
  Module1::FDessinCourbe.reset();
  // mesure is local to the test and was registered by address, so it is withdrawn before it goes
  // out of scope.
  platform::setTextMetrics(nullptr);
}
