/*
 * Checks that drawing calls are logged as text in call order, that text width follows whichever
 * measurer is installed, and that an image takes its size from PNG header bytes.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/core/Image.h"
#include "platform/core/RecordingGraphics.h"
#include "platform/core/TextMetrics.h"

using namespace platform;

// The drawing code's context without Qt: what the drawing tests read back.
TEST(RecordingGraphics, KeepsLinesPolygonsAndTexts) {
  RecordingGraphics g;
  g.setForeColor({255, 0, 0});
  g.drawLine(10, 20, 30, 40);
  const std::array<int, 7> oneBased{0, 1, 2, 3, 4, 5, 6};  // entry 0 unused
  // Dropping entry 0 makes the recorded polygon start at 1.
  g.fillPolygon(std::span<const int>(oneBased).subspan(1));
  g.drawPolygon(std::vector<double>{0.5, 1, 2, 3});
  g.setTextSize(10);
  g.drawText("Poutre 1", 5, 6);
  EXPECT_EQ(g.lines(), (std::vector<std::string>{"foreColor 255 0 0", "drawLine 10 20 30 40",
                                                 "fillPolygon 1 2 3 4 5 6",
                                                 "drawPolygon 0.5 1 2 3", "textSize 10",
                                                 "drawText Poutre 1 5 6"}));
}

TEST(RecordingGraphics, MeasuresTextWithTheInstalledMeasurer) {
  RecordingGraphics g;
  g.setTextSize(10);
  EXPECT_DOUBLE_EQ(g.textWidth("abcd"), 20);  // the approximate measurer: half the size each
  // Three characters at 5 each; counting the five UTF-8 bytes would give 25.
  EXPECT_DOUBLE_EQ(g.textWidth("été"), 15);   // a character, not a byte
  struct Fixed : ApproximateTextMetrics {
    double width(const std::string&) override { return 42; }
  } fixed;
  // Installed after g was built, yet g must use it at the next measurement.
  setTextMetrics(&fixed);
  EXPECT_DOUBLE_EQ(g.textWidth("abcd"), 42);
  // Uninstalls the local object before it goes out of scope, so later tests cannot reach it.
  setTextMetrics(nullptr);
}

TEST(PngImage, ReadsItsSizeFromTheHeaderAndRefusesOtherData) {
  std::string png = "\x89PNG\r\n\x1a\n";
  png += std::string("\0\0\0\x0dIHDR", 8);
  // Sizes are big-endian: 0x012c is 300 and 0x64 is 100. The data stops there, which is enough for
  // a non-null image.
  png += std::string("\0\0\x01\x2c\0\0\0\x64", 8);  // 300 x 100
  const PngImage img(png);
  EXPECT_EQ(img.width(), 300);
  EXPECT_EQ(img.height(), 100);
  EXPECT_FALSE(img.isNull());
  EXPECT_TRUE(PngImage("GIF89a not a png at all").isNull());
  EXPECT_TRUE(PngImage().isNull());
}
