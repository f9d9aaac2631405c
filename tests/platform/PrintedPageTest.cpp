// A page printed at 1200 dpi through the print dialog's seam, then rendered back to pixels by
// poppler's pdftoppm: what a printer would put on paper is measured, not assumed.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "platform/Desktop.h"
#include "platform/core/PageSetup.h"
#include "platform/Picture.h"
#include "platform/Printing.h"
#include "platform/TextMeasurer.h"

using namespace platform;

namespace {

constexpr int kPrinterDpi = 1200;
constexpr double kZoom = kPrinterDpi / 72.0;  // device units per point, as a sheet prints

// The drawings on the page, in device units of the printer.
constexpr double kLineY[] = {1200, 1400};  // pen 1, pen 4
constexpr double kPens[] = {1, 4};
constexpr double kTextBaseline = 3000;
constexpr double kTextX = 1000, kShapeX = 2000, kTurnedX = 3000;
constexpr double kArcCx = 600, kArcCy = 600, kArcR = 6000;
constexpr double kArcStart = 0.031;  // a 1/16 degree grid would drop it to 0

constexpr double kPi = 3.14159265358979323846;

// Dark pixels of a grey image, as the box around them (empty when there are none).
QRect inkBox(const QImage& img) {
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace

class PrintedPageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ensureApplication();
    pdftoppm_ = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm_.isEmpty()) return;
    dir_ = std::make_unique<QTemporaryDir>();
    pdf_ = dir_->filePath("page.pdf");
    ScriptedSeam seam;
    seam.onPrint = [](QPrinter& printer) {
      printer.setOutputFileName(pdf_);
      printer.setResolution(kPrinterDpi);
      return true;
    };
    PageSetup setup;
    auto g = openPrintDialog(setup);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(setup.horizontalResolution(), kPrinterDpi);
    // The painter's origin is the printable area's corner, inside the margins.
    origin_ = g->printer().pageLayout().paintRectPixels(kPrinterDpi).topLeft();
    g->setForeColor({0, 0, 0});
    for (int i = 0; i < 2; ++i) {
      g->setPenWidth(kPens[i]);
      g->setPenHeight(kPens[i]);
      g->drawLine(1000, kLineY[i], 3000, kLineY[i]);
    }
    g->setPenWidth(1);
    g->setPenHeight(1);
    // A 12-point text, sized as a sheet passes it: already multiplied by the zoom.
    g->setTextFont("Helvetica");
    g->setTextSize(12 * kZoom);
    g->drawText("H", kTextX, kTextBaseline);
    printerLineHeight_ = g->textHeight();
    printerWidth_ = g->textWidth("Poutre 1");
    TextShape s;
    s.text = "H";
    s.size = 12 * kZoom;
    s.x = kShapeX;
    s.y = kTextBaseline;
    g->drawTextShape(s, 0, 0);
    // Turned text reaches a printer page through an off-screen picture in device units.
    Picture pic(400, 400);
    s.x = s.y = 200;
    s.rotation = kPi / 2;
    pic.graphics().drawTextShape(s, 0, 0);
    pic.setTransparent(1);
    g->drawPixmap(PixmapShape{&pic, 200, 200}, kTurnedX - 200, kTextBaseline - 200);
    g->drawArc(kArcCx - kArcR, kArcCy - kArcR, 2 * kArcR, 2 * kArcR, kArcStart, 90);
  }

  static void TearDownTestSuite() { dir_.reset(); }

  void SetUp() override {
    if (pdftoppm_.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  }

  // The part of the page from (x, y) over w by h device units, rendered at `dpi` without
  // smoothing, so that a pixel is either ink or paper.
  static QImage render(double x, double y, double w, double h, int dpi) {
    const double s = double(dpi) / kPrinterDpi;
    const QStringList args = {"-r",    QString::number(dpi),
                              "-x",    QString::number(std::lround((x + origin_.x()) * s)),
                              "-y",    QString::number(std::lround((y + origin_.y()) * s)),
                              "-W",    QString::number(std::lround(w * s)),
                              "-H",    QString::number(std::lround(h * s)),
                              "-gray", "-aa", "no", "-aaVector", "no", "-singlefile",
                              pdf_,    dir_->filePath("crop")};
    QProcess p;
    p.start(pdftoppm_, args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
    return QImage(dir_->filePath("crop.pgm"));
  }

  static inline QString pdftoppm_;
  static inline std::unique_ptr<QTemporaryDir> dir_;
  static inline QString pdf_;
  static inline QPoint origin_;
  static inline double printerLineHeight_ = 0, printerWidth_ = 0;
};

// A pen of one device unit is a line 1/1200 inch wide, not the thinnest line the device can
// make: rendered at 4800 dpi it is four pixels thick, a pen of 4 sixteen.
TEST_F(PrintedPageTest, PenWidthPrintsAsALineOfThatManyDots) {
  constexpr int dpi = 4800, s = dpi / kPrinterDpi;
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(kPens[i]);
    const QImage img = render(1900, kLineY[i] - 20, 200, 40, dpi);
    ASSERT_FALSE(img.isNull());
    const QRect ink = inkBox(img);
    ASSERT_FALSE(ink.isEmpty()) << "the line did not print";
    EXPECT_EQ(ink.width(), img.width());  // one unbroken line across the crop
    EXPECT_NEAR(ink.height(), kPens[i] * s, 1);
    EXPECT_NEAR(ink.center().y() / double(s) + kLineY[i] - 20, kLineY[i], 1);
  }
}

// The capital H of a 12-point text stands as tall as the font's H at 12 points, on its
// baseline, whether drawn as plain text, as a text shape or turned a quarter through a picture.
TEST_F(PrintedPageTest, TwelvePointTextPrintsTwelvePointsHigh) {
  QFont f("Liberation Sans");
  f.setPixelSize(200);  // 12 pt at 1200 dpi
  const double capHeight = QFontMetricsF(f).tightBoundingRect("H").height();
  ASSERT_NEAR(capHeight, 0.69 * 200, 10);  // the font is the one asked for
  const double left = kTextX - 100, top = kTextBaseline - 400;
  const QImage img = render(left, top, 2500, 500, kPrinterDpi);
  ASSERT_FALSE(img.isNull());
  const struct {
    const char* name;
    QRect area;      // of the image
    double centreX;  // where an upright letter's middle must be, 0: not checked
    bool turned;     // a quarter clockwise: the letter's top points right
  } cases[] = {
      {"drawText", QRect(0, 0, 700, 500), 0, false},
      {"drawTextShape", QRect(700, 0, 700, 500), kShapeX, false},
      {"turned drawTextShape on a picture", QRect(1400, 0, 1100, 500), 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QRect ink = inkBox(img.copy(c.area)).translated(c.area.topLeft());
    ASSERT_FALSE(ink.isEmpty()) << "the text did not print";
    if (c.turned) {
      EXPECT_NEAR(ink.width(), capHeight, 2);
      EXPECT_NEAR(left + ink.left(), kTurnedX, 1.5);  // the baseline, turned upright
      EXPECT_NEAR(top + (ink.top() + ink.bottom() + 1) / 2.0, kTextBaseline, 3);
    } else {
      EXPECT_NEAR(ink.height(), capHeight, 2);
      EXPECT_NEAR(top + ink.bottom() + 1, kTextBaseline, 1.5);
      if (c.centreX > 0) {
        EXPECT_NEAR(left + (ink.left() + ink.right() + 1) / 2.0, c.centreX, 3);
      }
    }
  }
}

// The printer measures a text as the layout does in points, times the zoom: a line height
// scaled twice would be 16 times too tall.
TEST_F(PrintedPageTest, PrinterMeasuresTextAtTheZoomedSize) {
  TextMeasurer m;
  m.setFont("Helvetica", 12);
  EXPECT_NEAR(printerLineHeight_, m.lineHeight() * kZoom, 0.01 * printerLineHeight_);
  EXPECT_NEAR(printerWidth_, m.width("Poutre 1") * kZoom, 0.01 * printerWidth_);
}

// The arc from 0.031 degrees over 90 starts just below its right end and ends just left of
// its bottom end, 3.2 dots off each: a grid of sixteenths of a degree would lose both.
TEST_F(PrintedPageTest, QuarterArcEndsAtItsAngles) {
  constexpr int dpi = 2400;
  constexpr double s = double(dpi) / kPrinterDpi;
  const double a0 = kArcStart * kPi / 180, a1 = (kArcStart + 90) * kPi / 180;
  // The pen's square cap reaches half a unit past each end, along the arc.
  const double startY = kArcCy + kArcR * std::sin(a0) - 0.5;
  const double endX = kArcCx + kArcR * std::cos(a1) - 0.5;

  const double sx = kArcCx + kArcR - 50, sy = kArcCy - 50;
  const QImage start = render(sx, sy, 100, 100, dpi);
  ASSERT_FALSE(start.isNull());
  const QRect atStart = inkBox(start);
  ASSERT_FALSE(atStart.isEmpty()) << "no arc at 0 degrees";
  EXPECT_NEAR(sy + atStart.top() / s, startY, 1);

  const double ex = kArcCx - 50, ey = kArcCy + kArcR - 50;
  const QImage end = render(ex, ey, 100, 100, dpi);
  ASSERT_FALSE(end.isNull());
  const QRect atEnd = inkBox(end);
  ASSERT_FALSE(atEnd.isEmpty()) << "no arc at 90 degrees";
  EXPECT_NEAR(ex + atEnd.left() / s, endX, 1);
  EXPECT_NEAR(ey + (atEnd.top() + atEnd.bottom() + 1) / 2.0 / s, kArcCy + kArcR, 1);
}
