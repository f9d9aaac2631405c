// Where a window opens beside or over another: the sides tried in order, each held inside the
// screen, and the least covered where no side has room.

#include <gtest/gtest.h>

#include "platform/Placement.h"

namespace {

TEST(Placement, BesideOnTheFirstSideWithRoomElseCoveringLeast) {
  const QRect ecran(0, 0, 800, 600);
  const QSize liste(400, 300);
  constexpr int e = platform::Ecart_Entre_Fenetres;
  const struct {
    const char* name;
    QRect garde;
    QPoint attendu;
  } cas[] = {
      {"right", {10, 20, 285, 220}, {10 + 285 + e, 20}},
      {"right, slid up into the screen", {10, 450, 285, 100}, {10 + 285 + e, 300}},
      {"left", {500, 20, 285, 220}, {500 - e - 400, 20}},
      {"below", {250, 10, 285, 220}, {250, 10 + 220 + e}},
      {"above", {250, 370, 285, 220}, {250, 370 - e - 300}},
      // Held inside, the right side covers 135 of its columns, the others 140 rows or more.
      {"no room: the least covered", {250, 160, 285, 280}, {400, 160}},
  };
  for (const auto& c : cas) {
    const QPoint p = platform::Place_A_Cote(c.garde, liste, ecran);
    EXPECT_EQ(p, c.attendu) << c.name;
    EXPECT_TRUE(ecran.contains(QRect(p, liste))) << c.name;
  }
}

TEST(Placement, CentredOverItsWindowAndKeptOnTheScreen) {
  const QRect ecran(0, 0, 800, 600);
  EXPECT_EQ(platform::Place_Au_Centre({100, 100, 500, 300}, {300, 100}, ecran), QPoint(200, 200));
  // Over a strip in the screen's corner: as near its centre as the screen allows.
  EXPECT_EQ(platform::Place_Au_Centre({0, 0, 200, 24}, {300, 100}, ecran), QPoint(0, 0));
}

TEST(Placement, HeldWholeCentredOverAWindowOnlyWhereTheScreenSlidesItNowhere) {
  const QRect ecran(0, 40, 800, 560);
  const struct {
    const char* name;
    QRect dessous;
    QSize size;
    bool tient;
  } cas[] = {
      {"smaller, in the middle", {100, 100, 500, 300}, {300, 100}, true},
      {"larger, with room all round", {200, 200, 300, 200}, {500, 300}, true},
      {"just to the screen's edges", {0, 40, 800, 560}, {800, 560}, true},
      {"larger than a page near the corner", {10, 50, 510, 305}, {600, 420}, false},
      {"taller than it, near the top", {10, 50, 510, 305}, {460, 480}, false},
      {"over the strip", {0, 40, 200, 24}, {300, 100}, false},
      {"near the right edge", {600, 200, 190, 100}, {300, 100}, false},
      {"larger than the screen", {0, 40, 800, 560}, {900, 100}, false},
  };
  for (const auto& c : cas) EXPECT_EQ(platform::Tient_Au_Centre(c.dessous, c.size, ecran), c.tient) << c.name;
}

}  // namespace
