/*
 * Pins the default page geometry in both orientations and checks that a refused settings string
 * leaves the setup untouched.
 */
#include <gtest/gtest.h>

#include "platform/core/PageSetup.h"

using namespace platform;

TEST(PageSetup, DefaultIsA4PortraitInPoints) {
  PageSetup p;
  EXPECT_EQ(p.pageWidth(), 595);
  EXPECT_EQ(p.pageHeight(), 842);
  EXPECT_EQ(p.pageLeft(), -18);
  EXPECT_EQ(p.pageTop(), -18);
  // An 18-point margin comes off each side: 559 points.
  EXPECT_EQ(p.width(), 595 - 36);
  EXPECT_EQ(p.horizontalResolution(), 72);
  p.setLandscape(true);
  EXPECT_EQ(p.pageWidth(), 842);
  EXPECT_EQ(p.pageHeight(), 595);
  EXPECT_EQ(p.orientation(), Orientation::Landscape);
}

TEST(PageSetup, RefusesWhatIsNotASettingsString) {
  PageSetup p;
  // Landscape is not the default, so a refusal that reset the setup would show in the comparison.
  p.setLandscape(true);
  const std::string before = p.settingsString();
  for (const std::string bad :
       {"", "garbage", "CorvanePage1;A4", "CorvanePage1;A4;x;842;P;18;18;18;18;72;72;72;72",
        "CorvanePage1;A4;0;842;P;18;18;18;18;72;72;72;72",
        "CorvanePage1;A4;595;842;Q;18;18;18;18;72;72;72;72"}) {
    EXPECT_FALSE(p.setSettingsString(bad)) << bad;
    EXPECT_EQ(p.settingsString(), before);
  }
}
