#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinter>
#include <QSizeF>

#include "platform/Desktop.h"
#include "platform/PageSetupQt.h"

using namespace platform;

TEST(PageSetup, SettingsStringRoundTrips) {
  PageSetup a;
  ASSERT_TRUE(setPageLayout(a, QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                          QMarginsF(12.5, 20, 30, 40), QPageLayout::Point)));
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
  EXPECT_EQ(b.paperName(), "Letter");
  EXPECT_EQ(toPageLayout(b).pageSize().id(), QPageSize::Letter);

  // A custom paper comes back by its size.
  PageSetup c;
  ASSERT_TRUE(setPageLayout(c, QPageLayout(QPageSize(QSizeF(1000, 700), QPageSize::Point), QPageLayout::Portrait,
                          QMarginsF(0, 0, 0, 0), QPageLayout::Point)));
  PageSetup d;
  ASSERT_TRUE(d.setSettingsString(c.settingsString()));
  EXPECT_EQ(d.pageWidth(), 1000);
  EXPECT_EQ(d.pageHeight(), 700);
  EXPECT_EQ(d.pageLeft(), 0);
}


TEST(PageSetup, MarginsReopenAsTyped) {
  ensureApplication();  // for the printer
  // The page-setup dialog hands its margins back in the unit the user typed them in.
  for (double mm : {20.0, 12.5, 7.0}) {
    PageSetup s;
    ASSERT_TRUE(setPageLayout(s, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(mm, mm, 7, mm), QPageLayout::Millimeter)));
    // Through the settings string, as the page setup is kept, and back to the dialog.
    PageSetup t;
    ASSERT_TRUE(t.setSettingsString(s.settingsString()));
    const QPageLayout l = toPageLayout(t);
    const QMarginsF m = l.margins(QPageLayout::Millimeter);
    EXPECT_NEAR(m.top(), mm, 1e-9) << mm;
    EXPECT_NEAR(m.left(), mm, 1e-9) << mm;
    EXPECT_NEAR(m.right(), 7, 1e-9) << mm;
    EXPECT_EQ(l.units(), QPageLayout::Millimeter);
    // And through a printer, as the dialog is given and gives back the page.
    QPrinter printer(QPrinter::HighResolution);
    applyPageSetup(t, printer);
    PageSetup u;
    takePageSetup(u, printer);
    EXPECT_NEAR(toPageLayout(u).margins(QPageLayout::Millimeter).top(), mm, 1e-9) << mm;
  }
}
