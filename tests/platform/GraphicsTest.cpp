/*
 * Draws the same calls into a recorder, which keeps them as lines of text, and into a picture,
 * whose pixels are then sampled. Both sit behind one Graphics interface, so a single function can
 * drive either. Further tests cover clearing, colours, transparency, page ranges, PNG output,
 * loading by resource name and a context built on a painter owned elsewhere.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <vector>

#include "platform/Desktop.h"
#include "platform/Picture.h"
#include "platform/QPainterGraphics.h"
#include "platform/core/RecordingGraphics.h"

using namespace platform;

namespace {

// True if a pixel in the square of side 2r+1 around (x, y) is not pure white. The mask drops
// alpha, and positions outside the image are skipped, so a point near the border may be asked for.
// With r = 0 only the pixel itself counts.
bool inkNear(const QImage& img, int x, int y, int r = 1) {
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) {
      const int px = x + dx, py = y + dy;
      if (px < 0 || py < 0 || px >= img.width() || py >= img.height()) continue;
      if ((img.pixel(px, py) & 0xFFFFFF) != 0xFFFFFF) return true;
    }
  return false;
}

// One drawing and what both contexts must show for it. The blank pixel is chosen to tell close
// relatives apart: the outlined rectangle must leave 50,50 white, where the filled one must ink
// it.
struct DrawCase {
  const char* name;
  std::function<void(Graphics&)> draw;
  std::string recorded;  // the last line the recorder keeps
  int inkX, inkY;        // a pixel that must be painted
  int blankX, blankY;    // a pixel that must stay white
};

Picture redPicture() {
  Picture p(10, 10);
  p.graphics().setForeColor({255, 0, 0});
  p.graphics().fillRect(0, 0, 10, 10);
  return p;
}

}  // namespace

class GraphicsTest : public ::testing::Test {
 protected:
  // Runs before each test of the fixture, since Qt needs its application object before it can
  // handle fonts.
  void SetUp() override { ensureApplication(); }
};

// Each kind of call drawn into both contexts: the recorder keeps it, the painter inks it.
TEST_F(GraphicsTest, RecorderSeesWhatThePainterDraws) {
  // Static, so that the lambdas below can use it without capturing it and its address stays good
  // for PixmapShape. It is built when the test first runs, after SetUp, not at program start.
  static const Picture red = redPicture();
  // Sample points follow from the shapes. The arc has centre 50,50 and radius 40, so its middle at
  // 45 degrees lies near 50 + 28.3, hence 78,78, and the opposite quarter gives 22,22. The 10x10
  // pixmap centred on 50,50 spans 45 to 55: 46 is inked and 40 is not.
  const std::vector<DrawCase> cases = {
      {"line", [](Graphics& g) { g.drawLine(10, 10, 90, 10); }, "drawLine 10 10 90 10", 50, 10, 50, 30},
      {"thick line", [](Graphics& g) { g.setPenWidth(9); g.setPenHeight(9); g.drawLine(10, 50, 90, 50); },
       "drawLine 10 50 90 50", 50, 53, 50, 60},
      {"filled polygon, 1-based array",
       [](Graphics& g) {
         // The leading 0 fills the unused index 0, and subspan(1) drops it, leaving the points
         // 10,10, 90,10 and 10,90. The slanted side is x + y = 100, so 25,25 lies inside and 80,80
         // outside.
         const int a[] = {0, 10, 10, 90, 10, 10, 90};
         g.fillPolygon(std::span<const int>(a).subspan(1));
       },
       "fillPolygon 10 10 90 10 10 90", 25, 25, 80, 80},
      {"outlined polygon, real vertices",
       [](Graphics& g) { g.drawPolygon(std::vector<double>{10.4, 10, 90, 10, 90, 90}); },
       "drawPolygon 10.4 10 90 10 90 90", 50, 50, 20, 60},
      {"rectangle", [](Graphics& g) { g.drawRect(10, 10, 80, 80); }, "drawRect 10 10 80 80", 10, 50, 50, 50},
      {"filled rectangle", [](Graphics& g) { g.fillRect(10, 10, 80, 80); }, "fillRect 10 10 80 80", 50, 50, 95, 95},
      {"oval", [](Graphics& g) { g.drawOval(10, 10, 80, 80); }, "drawOval 10 10 80 80", 50, 10, 50, 50},
      {"filled oval", [](Graphics& g) { g.fillOval(10, 10, 80, 80); }, "fillOval 10 10 80 80", 50, 50, 12, 12},
      {"round rectangle", [](Graphics& g) { g.drawRoundRect(10, 10, 80, 80, 40, 40); },
       "drawRoundRect 10 10 80 80 40 40", 50, 10, 11, 11},
      {"filled round rectangle", [](Graphics& g) { g.fillRoundRect(10, 10, 80, 80, 40, 40); },
       "fillRoundRect 10 10 80 80 40 40", 50, 50, 11, 11},
      // 0 to 90 degrees turns clockwise on the page: the lower right quarter.
      {"arc", [](Graphics& g) { g.drawArc(10, 10, 80, 80, 0, 90); }, "drawArc 10 10 80 80 0 90", 78, 78, 22, 22},
      {"filled arc", [](Graphics& g) { g.fillArc(10, 10, 80, 80, 0, 90); }, "fillArc 10 10 80 80 0 90", 65, 65, 35, 35},
      {"text",
       [](Graphics& g) { g.setTextFont("Helvetica"); g.setTextSize(24); g.setBold(true); g.drawText("MMM", 10, 50); },
       "drawText MMM 10 50", 20, 40, 20, 80},
      {"turned text shape",
       [](Graphics& g) {
         TextShape s;
         s.text = "MMMM";
         s.size = 20;
         // The angle is in radians; the recorder writes it with six significant digits, as 1.5708.
         s.rotation = 3.14159265358979 / 2;  // a quarter clockwise: runs down, letters to the right
         s.x = 50;
         s.y = 50;
         g.drawTextShape(s, 0, 0);
       },
       "drawTextShape MMMM 0 0 50 50 20 1.5708 0 0 0 0 0 0 100", 56, 45, 40, 50},
      {"figure",
       [](Graphics& g) {
         // The third edge returns to the first point, so the record lists three vertices, after
         // the offset and the two colours. The triangle lies above the diagonal y = x: 75,25 is
         // inside, 25,75 outside.
         FigureShape f;
         f.addEdge(10, 10, 90, 10);
         f.addEdge(90, 10, 90, 90);
         f.addEdge(90, 90, 10, 10);
         f.fill = f.border = {0, 0, 255};
         g.drawFigure(f, 0, 0);
       },
       "drawFigure 0 0 0 0 255 0 0 255 10 10 90 10 90 90", 75, 25, 25, 75},
      {"picture scaled", [](Graphics& g) { g.drawPicture(red, 10, 10, 40, 40); },
       "drawPicture 10x10 10 10 40 40", 45, 45, 55, 55},
      {"part of a picture", [](Graphics& g) { g.drawPicture(red, 10, 10, 20, 20, 0, 0, 5, 5); },
       "drawPicture 10x10 10 10 20 20 0 0 5 5", 25, 25, 35, 35},
      {"pixmap by its centre", [](Graphics& g) { g.drawPixmap(PixmapShape{&red, 50, 50}, 0, 0); },
       "drawPixmap 10x10 0 0 50 50", 46, 46, 40, 40},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both contexts are new for each case, so a pen, font or colour set by one case cannot reach
    // the next.
    RecordingGraphics rec(100, 100);
    Picture pic(100, 100);
    c.draw(rec);
    c.draw(pic.graphics());
    ASSERT_FALSE(rec.lines().empty());
    // Setters can add lines of their own, as setForeColor does, so only the last one is compared.
    // Each case must therefore end with the call it tests.
    EXPECT_EQ(rec.lines().back(), c.recorded);
    const QImage& img = pic.image();
    // Ink may fall one pixel off, which allows for how edges and pens are rasterised; the blank
    // pixel gets no such margin.
    EXPECT_TRUE(inkNear(img, c.inkX, c.inkY)) << "no ink at " << c.inkX << "," << c.inkY;
    EXPECT_FALSE(inkNear(img, c.blankX, c.blankY, 0)) << "ink at " << c.blankX << "," << c.blankY;
  }
}

TEST_F(GraphicsTest, ClearRectWhitensWhateverTheColour) {
  Picture pic(50, 50);
  RecordingGraphics rec;
  // The casts give both pointers one type, which the braced list needs for its elements.
  for (Graphics* g : {static_cast<Graphics*>(&pic.graphics()), static_cast<Graphics*>(&rec)}) {
    g->setForeColor({0, 0, 0});
    g->fillRect(0, 0, 50, 50);
    g->clearRect(10, 10, 20, 20);
  }
  EXPECT_EQ(rec.lines().back(), "clearRect 10 10 20 20");
  // The cleared square runs from 10 to 29, so 20,20 turns white while 5,5 keeps the black laid
  // down before it.
  EXPECT_EQ(pic.image().pixel(20, 20) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(pic.image().pixel(5, 5) & 0xFFFFFF, 0u);
}

TEST_F(GraphicsTest, ForeColourPaintsAndIsRecorded) {
  Picture pic(20, 20);
  RecordingGraphics rec;
  for (Graphics* g : {static_cast<Graphics*>(&pic.graphics()), static_cast<Graphics*>(&rec)}) {
    g->setForeColor({0, 128, 255});
    g->fillRect(0, 0, 20, 20);
  }
  // The colour must be the very first line: a new recorder starts empty, and fillRect comes after.
  EXPECT_EQ(rec.lines().front(), "foreColor 0 128 255");
  EXPECT_EQ(QColor(pic.image().pixel(10, 10)), QColor(0, 128, 255));
}

// Transparency mode 1: the white of a picture leaves what lies beneath.
TEST_F(GraphicsTest, TransparentPictureKeepsWhatLiesBeneath) {
  Picture overlay(20, 20);
  overlay.graphics().setForeColor({255, 0, 0});
  // Only this corner is red; the rest of the overlay stays white. Centred on 10,10, the 20x20
  // overlay covers the target exactly, so pixel 2,2 shows the red and 15,15 the black beneath.
  overlay.graphics().fillRect(0, 0, 5, 5);
  overlay.setTransparent(1);
  Picture target(20, 20);
  target.graphics().setForeColor({0, 0, 0});
  target.graphics().fillRect(0, 0, 20, 20);
  target.graphics().drawPixmap(PixmapShape{&overlay, 10, 10}, 0, 0);
  EXPECT_EQ(QColor(target.image().pixel(2, 2)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(target.image().pixel(15, 15)), QColor(0, 0, 0));
}

TEST_F(GraphicsTest, PrintingContextIsRecordedWithItsPages) {
  RecordingGraphics rec;
  EXPECT_FALSE(rec.isPrinterPage());
  EXPECT_EQ(rec.firstPage(), 0);
  // Setting a page range is what turns the recorder into a printer page; before it, the first page
  // reads 0.
  rec.setPageRange(2, 3);
  EXPECT_TRUE(rec.isPrinterPage());
  EXPECT_EQ(rec.lastPage(), 3);
  rec.nextPage();
  EXPECT_EQ(rec.lines().back(), "nextPage");
  Picture pic(30, 40);
  EXPECT_EQ(pic.graphics().width(), 30);
  EXPECT_EQ(pic.graphics().height(), 40);
  EXPECT_FALSE(pic.graphics().isPrinterPage());
}

TEST_F(GraphicsTest, PngDataLoadsBack) {
  Picture pic = redPicture();
  const std::string png = pic.toPng();
  ASSERT_GT(png.size(), 8u);
  // A PNG signature holds its letters from the second byte on, hence the offset of 1.
  EXPECT_EQ(png.substr(1, 3), "PNG");
  QImage back;
  // The length is passed along because PNG data contains zero bytes, which would cut a C string
  // short.
  ASSERT_TRUE(back.loadFromData(reinterpret_cast<const uchar*>(png.data()), int(png.size()), "PNG"));
  EXPECT_EQ(back.size(), QSize(10, 10));
  EXPECT_EQ(QColor(back.pixel(5, 5)), QColor(255, 0, 0));
  EXPECT_TRUE(Picture().toPng().empty());
}

// Resources are named with or without ":/" and ".png"; Qt's own logo stands in for ours.
TEST_F(GraphicsTest, PicturesLoadByNameFromResources) {
  for (const char* name : {":/qt-project.org/qmessagebox/images/qtlogo-64.png",
                           "qt-project.org/qmessagebox/images/qtlogo-64.png",
                           "qt-project.org/qmessagebox/images/qtlogo-64"}) {
    const Picture p = Picture::fromResource(name);
    ASSERT_FALSE(p.isNull()) << name;
    EXPECT_EQ(p.width(), 64);
    EXPECT_EQ(p.height(), 64);
  }
  // An unknown name gives a null picture of width 0, not an error, so callers have to test isNull.
  EXPECT_TRUE(Picture::fromResource("no such picture").isNull());
  EXPECT_EQ(Picture::fromResource("no such picture").width(), 0);
}

// A widget's paint event lends its painter: the context draws on the painter's device.
TEST_F(GraphicsTest, BorrowedPainterDrawsOnItsDevice) {
  QImage img(40, 30, QImage::Format_RGB32);
  // A new QImage has undefined pixels until it is filled.
  img.fill(Qt::white);
  QPainter painter(&img);
  {
    // The context lives only in this inner block, so that its destruction can be seen to leave the
    // painter active.
    QPainterGraphics g(painter);
    EXPECT_EQ(g.width(), 40);
    EXPECT_EQ(g.height(), 30);
    g.setForeColor({0, 0, 0});
    g.fillOval(0, 0, 40, 30);
  }
  EXPECT_TRUE(painter.isActive());  // still the caller's
  painter.end();
  EXPECT_EQ(img.pixel(20, 15) & 0xFFFFFF, 0u);
}
