// Cross-sections drawn on a beam sheet and painted by the real painter, for a person to look
// at: each is written as a PNG to $CORVANE_RENDU (else the temporary folder), and the last one
// is also printed to a PDF there. The checks are only that ink lands where the section is.
#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/SubDessin.h"
#include "calc/SubCalcul.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "platform/Desktop.h"
#include "platform/DesktopServices.h"
#include "platform/Printing.h"
#include "platform/QPainterGraphics.h"
#include "platform/Seam.h"
#include "platform/core/PageSetup.h"
#include "records/Module1.h"
#include "records/TPoutre.h"

namespace {

// Draws beam cross-sections into PNG files and checks that each picture has ink at the bottom of
// the section. A test fills the shared SubCalcul fields and its own beam record through Section
// and Lits, then calls Rendu, which draws the section on the sheet, paints it, saves it and
// samples pixels. The inputs are static fields that outlive a test, so the fixture's constructor
// resets them each time. The last test goes on to print its sheet to a PDF, which needs the
// section already drawn by Rendu.
std::filesystem::path Dossier() {
  const char* d = std::getenv("CORVANE_RENDU");
  std::filesystem::path p = d && *d ? d : std::filesystem::temp_directory_path() / "corvane-coupes";
  std::filesystem::create_directories(p);
  return p;
}

// Gives Imprime_Dessin the progress object it takes as an argument, while showing nothing and
// waiting for nobody.
struct SansProgression : Progression_Impression {
  void Montre() override {}
  void Nombre_Pages(std::int64_t) override {}
  void Page(std::int64_t) override {}
  void Ferme() override {}
};

class RenduCoupe : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::ensureApplication();
    platform::installDesktopServices();
    WDModule1::Init_Defauts_DRNFL();
    WDModule1::rex = 72 / 2.54;
  }
  // GoogleTest builds a new fixture for each test, so this runs before each one and clears bar
  // layers and counts left by the previous test. Entet has to be replaced first, because Enro is
  // read from it further down.
  RenduCoupe() {
    Module1::Entet = std::make_shared<TEntet>();
    f = std::make_shared<WDessin>();
    f->MyPSetup = std::make_shared<platform::PageSetup>();
    f->MyPSetup->setLandscape(true);
    f->Init_Dessin();
    WDModule1::Activ_FDessin = f.get();
    t.Init();
    SubCalcul::AI.Clear();
    SubCalcul::Nli = 0;
    SubCalcul::S1 = 0;
    SubCalcul::T = {};
    SubCalcul::Nlp = 0;
    SubCalcul::Enro = Module1::Entet->Enr_vertical;
    SubDessin::Ecc = 5;
    SubDessin::nbb = 7;
  }
  // Activ_FDessin is a plain pointer to the sheet owned by f. This body runs before the members
  // are destroyed, so the pointer is cleared while the sheet still exists.
  ~RenduCoupe() override { WDModule1::Activ_FDessin = nullptr; }

  // The width and height are held twice, in the beam record and in SubCalcul, and both copies must
  // agree.
  void Section(double b0, double h) {
    t.Don[1] = SubCalcul::B0 = b0;
    t.Don[2] = SubCalcul::Ht = h;
  }
  // Writes one count per row in column 0 and sets Nli to the number of rows: {5, 3} gives AI(0,0)
  // = 5, AI(1,0) = 3 and Nli = 2.
  void Lits(std::initializer_list<int> n) {
    int j = 0;
    for (int k : n) SubCalcul::AI(j++, 0) = k;
    SubCalcul::Nli = j;
  }

  // Draws the section and paints the part of the sheet right of x 470, three pixels a point.
  void Rendu(const std::string& nom) {
    Dessine_Coupe(t, *f, true);
    constexpr double zoom = 3;
    QImage image(int(372 * zoom), int(340 * zoom), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      // The inner block ends the painter before the image is saved and its pixels are read.
      platform::QPainterGraphics g(&image);
      f->deltax = -470;
      f->deltay = 0;
      f->Coef_Zoom = zoom;
      f->Dessine_All(g);
    }
    // The shift and zoom were for the picture alone; they are put back because the same sheet may
    // be printed afterwards.
    f->deltax = 0;
    f->Coef_Zoom = 1;
    EXPECT_TRUE(image.save(QString::fromStdString((Dossier() / (nom + ".png")).string())));
    // Ink on the bottom face, under the web's middle.
    const int x = int((530 + 100 + SubDessin::Lc / 2 - 470) * zoom);
    // Same mapping as the painting: shift by deltax, then multiply by the zoom. With Lc = 100, x
    // is (530 + 100 + 50 - 470) * 3 = 630. Five rows around y are sampled to allow for rounding
    // and line width.
    const int y = int((SubDessin::Y + SubDessin::Hc) * zoom);
    int encre = 0;
    for (int dy = -2; dy <= 2; ++dy) encre += qGray(image.pixel(x, y + dy)) < 128;
    EXPECT_GT(encre, 0) << nom;
  }

  TPoutre t;
  std::shared_ptr<WDessin> f;
};

TEST_F(RenduCoupe, ClosedStirrupWithPinsAndSkinBars) {
  Section(0.35, 0.70);
  Lits({5, 3});
  SubCalcul::S1 = 3;
  SubCalcul::T[1][2] = 1;
  SubCalcul::T[2][2] = 4;
  SubCalcul::Nlp = 4;
  Rendu("coupe-cadre-epingles");
}

TEST_F(RenduCoupe, UBarWithOpenStirrupsLoweredUnderTheSlabs) {
  Section(0.30, 0.55);
  Lits({4, 2});
  SubCalcul::S1 = 2;
  SubCalcul::T[1][2] = 2;
  SubCalcul::T[2][2] = 3;
  t.Don[5] = 0.16;
  t.Don[6] = 0.16;
  // Entet is made anew for each test, so this flag does not carry over to the next one.
  Module1::Entet->FlAbais = true;
  Rendu("coupe-cavalier-etriers-abaisses");
}

TEST_F(RenduCoupe, PrecastBeamWithSlabsOfDifferentDepthsAndPlanks) {
  Section(0.25, 0.60);
  Lits({3});
  SubCalcul::S1 = 2;
  t.Fl_Prefa = true;
  t.Don[5] = 0.14;
  t.Don[6] = 0.20;
  t.Don[10] = 0.03;
  t.Don[11] = 0.05;
  t.Don[12] = 0.06;
  Rendu("coupe-prefa-dalles-predalles");
}

TEST_F(RenduCoupe, FacingBricksBattersAndASeparateSlab) {
  Section(0.30, 0.50);
  Lits({3});
  SubCalcul::S1 = 3;
  t.Planelles = {5, 4, 5};
  t.Fruit_g = 0.03;
  // Negative here, whereas the two tests above give Don[6] a positive value.
  t.Don[6] = -0.15;
  t.Don[10] = 0.05;
  Rendu("coupe-planelles-fruit-dalle-separee");
}

TEST_F(RenduCoupe, WallStartersAndStarterBarsPrintedToo) {
  Section(0.40, 0.50);
  Lits({4});
  SubCalcul::S1 = 4;
  t.E_amorce_beton = 150;
  t.Dg_amorce_beton = 20;
  t.E_amorce_parpaings = 150;
  t.Dg_amorce_parpaings = 220;
  t.L_attente_At = 200;
  t.Attentes[0] = {.Diam = 12, .yd = 0.07, .ey = 0.13, .Lb = 0.3, .Lh = 0.45, .Nb_ey = 2};
  Rendu("coupe-amorces-attentes");

  platform::ScriptedSeam seam;
  const auto pdf = Dossier() / "coupe-amorces-attentes.pdf";
  // A PDF left by an earlier run would satisfy the final check, so it is deleted first. Removing a
  // file that does not exist is not an error.
  std::filesystem::remove(pdf);
  seam.onPrint = [&](QPrinter& p) {
    // Qt's printer writes PDF when the output name ends in .pdf.
    p.setOutputFileName(QString::fromStdString(pdf.string()));
    return true;
  };
  SansProgression progression;
  f->Imprime_Dessin([](platform::PageSetup& s) -> std::unique_ptr<platform::Graphics> {
    return platform::openPrintDialog(s);
  }, progression);
  EXPECT_TRUE(std::filesystem::exists(pdf));
}

}  // namespace
