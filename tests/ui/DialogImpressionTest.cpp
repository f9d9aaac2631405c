// A sheet with one object of each class printed to a PDF through the print dialog's seam, then
// rendered back to pixels by poppler's pdftoppm: each object leaves ink where it belongs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "drawing/model/Objet_Spline.h"
#include "drawing/model/Objet_Texture.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "platform/Desktop.h"
#include "platform/DesktopServices.h"
#include "platform/Picture.h"
#include "platform/Printing.h"
#include "platform/Seam.h"
#include "ui/DialogImpression.h"

namespace {

constexpr int kDpi = 300;
constexpr int kRendu = 72;  // pixels per inch of the rendering: one pixel a point

struct Boite {
  const char* objet;
  double x1, y1, x2, y2;  // points, on the sheet
};

// The sheet: one object of each class in a grid, each inside its box below.
const Boite kBoites[] = {
    {"line", 50, 50, 150, 100},      {"rect", 200, 50, 300, 100},  {"oval", 350, 50, 450, 100},
    {"rrect", 50, 150, 150, 200},    {"text", 200, 150, 330, 200}, {"arc", 350, 150, 450, 200},
    {"polygon", 50, 250, 150, 320},  {"spline", 200, 250, 350, 330}, {"texture", 400, 250, 500, 320},
    {"picture", 50, 400, 150, 480},
};

void Remplit(WDessin& f) {
  f.Add_Line(50, 50, 150, 100, 1, 7, false, true);
  f.Add_Rect(200, 50, 300, 100, 1, 7, 0, false);
  f.Add_Oval(350, 50, 450, 100, 2, 7, 0, false);
  f.Add_RRect(50, 150, 150, 200, 16, 16, 1, 7, 0, false);
  f.Pointille_Object(4, 4, 0, 0);
  f.Add_String("Poutre 1", 200, 190, 14, 0, true, false, false, 7, 0, "Helvetica", false, 0);
  f.Add_Arc(400, 200, 40, 180, 180, 1.25, 7, 0, false);
  f.Add_Polygon(50, 250, 1, 7, 7, true);
  for (Point p : {Point{150, 250}, Point{100, 320}, Point{50, 250}})
    f.Liste_Objet.back()->LPoints.push_back(p);
  f.Liste_Objet.back()->Min_Max();
  auto spline = std::make_shared<Objet_Spline>();
  spline->LPoints = {{200, 250}, {250, 320}, {300, 260}, {350, 320}};
  spline->Ep_Trait = 1;
  spline->CLine = 7;
  spline->Min_Max();
  f.Liste_Objet.push_back(spline);
  ++f.Dim_Liste;
  auto hachure = std::make_shared<Objet_Texture>();
  for (int i = 0; i < 5; ++i) {
    hachure->Tabx.insert(hachure->Tabx.end(), {400.0 + 20 * i, 420.0 + 20 * i});
    hachure->Taby.insert(hachure->Taby.end(), {250.0, 320.0});
  }
  hachure->Ep_Trait = 1;
  hachure->Min_Max();
  f.Liste_Objet.push_back(hachure);
  ++f.Dim_Liste;
  auto image = std::make_shared<platform::Picture>(20, 20);
  image->graphics().setForeColor({200, 0, 0});
  image->graphics().fillRect(0, 0, 20, 20);
  f.Add_Pict(image, 50, 400, 150, 480, "carre");
}

class DialogImpressionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::ensureApplication();
    platform::installDesktopServices();
    WDModule1::Init_Defauts_DRNFL();
  }
  void SetUp() override {
    f = std::make_unique<WDessin>();
    f->MyPSetup = std::make_shared<platform::PageSetup>();
    f->Init_Dessin();
    pdf = dir.filePath("feuille.pdf");
    seam.onPrint = [this](QPrinter& p) {
      p.setOutputFileName(pdf);
      p.setResolution(kDpi);
      return true;
    };
  }

  QTemporaryDir dir;
  QString pdf;
  platform::ScriptedSeam seam;
  std::unique_ptr<WDessin> f;
};

}  // namespace

TEST_F(DialogImpressionTest, OneObjectOfEachClassPrintsInsideItsBox) {
  const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
  if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  Remplit(*f);
  ASSERT_EQ(f->Dim_Liste, 10);
  Imprime_Feuille(*f);
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(f->Coef_Zoom, 1);

  QProcess p;
  p.start(pdftoppm, {"-r", QString::number(kRendu), "-gray", "-singlefile", pdf,
                     dir.filePath("page")});
  ASSERT_TRUE(p.waitForFinished(120000));
  const QImage page(dir.filePath("page.pgm"));
  ASSERT_FALSE(page.isNull());
  if (const char* garde = std::getenv("CORVANE_KEEP_RENDER")) page.save(garde);
  // The drawing's origin is the printable area's corner, inside the 18-point margins.
  const int marge = 18;
  auto encre = [&](double x1, double y1, double x2, double y2) {
    int n = 0;
    for (int y = int(y1) + marge; y <= int(y2) + marge; ++y)
      for (int x = int(x1) + marge; x <= int(x2) + marge; ++x)
        if (qGray(page.pixel(x, y)) < 200) ++n;
    return n;
  };
  for (const Boite& b : kBoites) EXPECT_GT(encre(b.x1, b.y1, b.x2, b.y2), 10) << b.objet;
  // Nothing between the boxes, nor where object 0 would lie.
  EXPECT_EQ(encre(160, 50, 190, 100), 0);
  EXPECT_EQ(encre(50, 110, 450, 140), 0);
  EXPECT_EQ(encre(200, 400, 500, 700), 0);
  EXPECT_EQ(seam.count("print"), 1);
}

TEST_F(DialogImpressionTest, TheProgressWindowShowsThePageAndTheCount) {
  f->Largeur_Dessin_initiale = 3000;  // wider than five pages at any resolution
  f->Add_Line(0, 0, 3000, 10, 1, 7, false, false);
  DialogImpression fenetre;
  f->Imprime_Dessin(
      [](platform::PageSetup& s) -> std::unique_ptr<platform::Graphics> {
        return platform::openPrintDialog(s);
      },
      fenetre);
  EXPECT_EQ(fenetre.StaticText2->text(), "Impression page :");
  EXPECT_EQ(fenetre.StaticText4->text(), "sur");
  EXPECT_EQ(fenetre.StaticText5->text(), "6");
  EXPECT_EQ(fenetre.StaticText3->text(), "6");
  EXPECT_FALSE(fenetre.isVisible());
  EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(DialogImpressionTest, ACancelLeavesNoPrintedFile) {
  Remplit(*f);
  const auto accepte = seam.onPrint;
  seam.onPrint = [accepte](QPrinter& p) {
    const bool ok = accepte(p);
    platform::requestCancel();  // the user stops the job once it has begun
    return ok;
  };
  Imprime_Feuille(*f);
  EXPECT_EQ(seam.count("print"), 1);
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(f->Coef_Zoom, 1);
  EXPECT_EQ(seam.log.back(), "message: " + WDessin::Message_Annulation());
}

// Escape in a box that the print dialog opens ("Propriétés") closes that box alone: the print
// confirmed after it goes out whole, and nothing says it was cancelled.
TEST_F(DialogImpressionTest, AnEscapeInABoxOfThePrintDialogDoesNotStopThePrint) {
  Remplit(*f);
  const auto accepte = seam.onPrint;
  bool fermee = false;
  seam.onPrint = [&](QPrinter& p) {
    QDialog proprietes;
    proprietes.setWindowTitle(QString::fromUtf8("Propriétés"));
    proprietes.setModal(true);
    proprietes.show();
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&proprietes, &echap);
    fermee = !proprietes.isVisible();
    return accepte(p);
  };
  Imprime_Feuille(*f);
  EXPECT_TRUE(fermee);
  EXPECT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(seam.count("message: "), 0);
}

// An Escape that closed an earlier dialog is not a request to stop this print.
TEST_F(DialogImpressionTest, AnEarlierCancelDoesNotStopTheNextPrint) {
  Remplit(*f);
  platform::requestCancel();
  Imprime_Feuille(*f);
  EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(DialogImpressionTest, ACancelledPrintDialogBeeps) {
  seam.onPrint = [](QPrinter&) { return false; };
  Imprime_Feuille(*f);
  EXPECT_EQ(seam.count("beep"), 1);
}
