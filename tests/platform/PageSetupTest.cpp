#include <gtest/gtest.h>

#include <QPageSize>
#include <QSizeF>

#include "platform/Desktop.h"
#include "platform/PageSetup.h"

using namespace platform;

TEST(PageSetup, DefaultIsA4PortraitInPoints) {
  PageSetup p;
  EXPECT_EQ(p.pageWidth(), 595);
  EXPECT_EQ(p.pageHeight(), 842);
  EXPECT_EQ(p.pageLeft(), -18);
  EXPECT_EQ(p.pageTop(), -18);
  EXPECT_EQ(p.width(), 595 - 36);
  EXPECT_EQ(p.horizontalResolution(), 72);
  p.setLandscape(true);
  EXPECT_EQ(p.pageWidth(), 842);
  EXPECT_EQ(p.pageHeight(), 595);
  EXPECT_EQ(p.orientation(), Orientation::Landscape);
}

TEST(PageSetup, SettingsStringRoundTrips) {
  PageSetup a;
  a.setLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                          QMarginsF(12.5, 20, 30, 40), QPageLayout::Point));
  a.setResolution(600, 300);
  a.setMaxHorizontalResolution(-1);
  a.setMaxVerticalResolution(-1);
  const std::string s = a.settingsString();
  PageSetup b;
  ASSERT_TRUE(b.setSettingsString(s));
  EXPECT_EQ(b.settingsString(), s);
  EXPECT_EQ(b.pageWidth(), 792);
  EXPECT_EQ(b.pageHeight(), 612);
  EXPECT_EQ(b.pageLeft(), -13);  // 12.5 rounded away from zero
  EXPECT_EQ(b.pageTop(), -20);
  EXPECT_EQ(b.orientation(), Orientation::Landscape);
  EXPECT_EQ(b.horizontalResolution(), 600);
  EXPECT_EQ(b.verticalResolution(), 300);
  EXPECT_EQ(b.maxHorizontalResolution(), -1);
  EXPECT_EQ(b.layout().pageSize().id(), QPageSize::Letter);

  // A custom paper comes back by its size.
  PageSetup c;
  c.setLayout(QPageLayout(QPageSize(QSizeF(1000, 700), QPageSize::Point), QPageLayout::Portrait,
                          QMarginsF(0, 0, 0, 0), QPageLayout::Point));
  PageSetup d;
  ASSERT_TRUE(d.setSettingsString(c.settingsString()));
  EXPECT_EQ(d.pageWidth(), 1000);
  EXPECT_EQ(d.pageHeight(), 700);
  EXPECT_EQ(d.pageLeft(), 0);
}

TEST(PageSetup, RefusesWhatIsNotASettingsString) {
  PageSetup p;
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
