#include <gtest/gtest.h>

#include "platform/Desktop.h"
#include "platform/Picture.h"
#include "platform/QPainterGraphics.h"
#include "platform/core/RecordingGraphics.h"
#include "platform/TextMeasurer.h"
#include "platform/DesktopServices.h"

using namespace platform;

class TextMeasurerTest : public ::testing::Test {
 protected:
  void SetUp() override { ensureApplication(); }
};

TEST_F(TextMeasurerTest, HelveticaIsMeasuredInPointsWithItsOwnMetrics) {
  EXPECT_EQ(makeFont("Helvetica", 12, false, false, false).family(), "Liberation Sans");
  TextMeasurer m;
  m.setFont("Helvetica", 12);
  // "Hello" is 2278 units of 1000 wide in Helvetica's metrics: 27.34 points at 12.
  EXPECT_NEAR(m.width("Hello"), 27.34, 0.3);
  EXPECT_GT(m.ascent(), 8.0);
  EXPECT_LT(m.ascent(), 12.0);
  EXPECT_GT(m.lineHeight(), 12.0);
  EXPECT_LT(m.lineHeight(), 16.0);
  EXPECT_DOUBLE_EQ(m.width(""), 0.0);
  m.setFont("Helvetica", 24);
  EXPECT_NEAR(m.width("Hello"), 2 * 27.34, 0.6);
  m.setFont("Helvetica", 12, true);
  EXPECT_GT(m.width("Hello"), 27.5);
}

// Text sizes are device units: a picture at twice the resolution measures the same.
TEST_F(TextMeasurerTest, SizesAreDeviceUnitsOnAnyDevice) {
  QImage hiRes(100, 100, QImage::Format_ARGB32_Premultiplied);
  hiRes.setDotsPerMeterX(5669);  // 144 dpi
  hiRes.setDotsPerMeterY(5669);
  QPainterGraphics g(&hiRes);
  g.setTextFont("Helvetica");
  g.setTextSize(12);
  TextMeasurer m;
  m.setFont("Helvetica", 12);
  EXPECT_NEAR(g.textWidth("Poutre 1"), m.width("Poutre 1"), 0.05);
  EXPECT_NEAR(g.textAscent(), m.ascent(), 0.05);
}

TEST_F(TextMeasurerTest, RecorderMeasuresAsThePicture) {
  installDesktopServices();
  RecordingGraphics rec;
  rec.setTextFont("Helvetica");
  rec.setTextSize(10);
  Picture pic(100, 100);
  pic.graphics().setTextFont("Helvetica");
  pic.graphics().setTextSize(10);
  EXPECT_DOUBLE_EQ(rec.textWidth("Chantier : "), pic.graphics().textWidth("Chantier : "));
  EXPECT_DOUBLE_EQ(rec.textHeight(), pic.graphics().textHeight());
  // A size of 0 measures nothing wide rather than failing.
  rec.setTextSize(0);
  EXPECT_LT(rec.textWidth("abc"), 0.01);
}
