// The about box goes away at the first key or mouse press.

#include <QMouseEvent>

#include "tests/ui/Dialogues.h"
#include "ui/DialogAbout.h"

using namespace testui;

namespace {

using DialogAboutTest = Dialogues;

TEST_F(DialogAboutTest, AnyKeyOrClickClosesIt) {
  const std::function<void(QDialog&)> gestes[] = {
      [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); },
      [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
      [](QDialog& d) { QTest::keyClick(&d, Qt::Key_A); },
      [](QDialog& d) { QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(30, 30)); },
      // A press on the logo or on a label reaches the window.
      [](QDialog& d) { QTest::mouseClick(Controle<QWidget>(d, "Canvas2"), Qt::LeftButton); },
      [](QDialog& d) { QTest::mouseClick(Controle<QWidget>(d, "StaticText2"), Qt::LeftButton); },
  };
  for (const auto& geste : gestes) {
    bool cache = false;
    QString version;
    Ouvre<ui::DialogAbout>([&](QDialog& d) {
      version = Controle<QLabel>(d, "StaticText2")->text();
      geste(d);
      cache = !d.isVisible();
    });
    EXPECT_TRUE(cache);
    EXPECT_EQ(version, "Corvane version 4.40");
  }
  EXPECT_EQ(seam.count("dialog: A propos de Corvane ..."), 6);
}

TEST_F(DialogAboutTest, TheLogoFillsItsCanvas) {
  ui::DialogAbout d;
  d.show();
  QWidget* canvas = Controle<QWidget>(d, "Canvas2");
  const QImage img = canvas->grab().toImage();
  ASSERT_EQ(img.size(), QSize(103, 135));
  // The logo's frame reaches the four sides of the canvas: nothing of the window shows there.
  const QColor fond = d.palette().color(QPalette::Window);
  for (QPoint p : {QPoint(51, 2), QPoint(51, 132), QPoint(2, 67), QPoint(100, 67)})
    EXPECT_NE(img.pixelColor(p), fond) << p.x() << "," << p.y();
}

}  // namespace
