// The print jobs of a session: each print dialog opens on the printer and the file the user
// chose in the last one accepted, with the page of its own sheet.

#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "platform/Desktop.h"
#include "platform/Printing.h"
#include "platform/core/PageSetup.h"

using namespace platform;

namespace {

struct Vu {
  QString fichier;
  QPageLayout::Orientation orientation;
};

TEST(PrinterChoice, EachDialogOpensOnTheFileOfTheLastOneAccepted) {
  ensureApplication();
  QTemporaryDir dir;
  const QString choisi = dir.filePath("poutres.pdf");
  const QString abandonne = dir.filePath("abandon.pdf");
  ScriptedSeam seam;
  std::vector<Vu> vus;
  // The user chooses a file in the first dialog, leaves the second and third as they open,
  // changes the fourth and then cancels it.
  seam.onPrint = [&](QPrinter& p) {
    vus.push_back({p.outputFileName(), p.pageLayout().orientation()});
    if (vus.size() == 1) p.setOutputFileName(choisi);
    if (vus.size() == 4) {
      p.setOutputFileName(abandonne);
      return false;
    }
    return true;
  };
  PageSetup poutres, notes;
  poutres.setLandscape(true);
  for (PageSetup* s : {&poutres, &notes, &poutres}) EXPECT_TRUE(openPrintDialog(*s));
  EXPECT_FALSE(openPrintDialog(notes));
  EXPECT_TRUE(openPrintDialog(notes));

  ASSERT_EQ(vus.size(), 5u);
  EXPECT_NE(vus[0].fichier, choisi);
  for (std::size_t i : {1u, 2u, 3u, 4u}) EXPECT_EQ(vus[i].fichier, choisi) << "dialog " << i;
  // Each sheet keeps its own page: the printer's choice does not carry the orientation over.
  const QPageLayout::Orientation attendues[] = {QPageLayout::Landscape, QPageLayout::Portrait,
                                                QPageLayout::Landscape, QPageLayout::Portrait,
                                                QPageLayout::Portrait};
  for (std::size_t i = 0; i < vus.size(); ++i)
    EXPECT_EQ(vus[i].orientation, attendues[i]) << "dialog " << i;
  EXPECT_TRUE(QFile::exists(choisi));
  EXPECT_FALSE(QFile::exists(abandonne));
}

TEST(PrinterChoice, ANewSessionStartsWithoutAChoice) {
  ensureApplication();
  QTemporaryDir dir;
  const QString choisi = dir.filePath("poutres.pdf");
  {
    ScriptedSeam seam;
    seam.onPrint = [&](QPrinter& p) {
      p.setOutputFileName(choisi);
      return true;
    };
    PageSetup s;
    EXPECT_TRUE(openPrintDialog(s));
  }
  ScriptedSeam seam;
  QString vu;
  seam.onPrint = [&](QPrinter& p) {
    vu = p.outputFileName();
    return false;
  };
  PageSetup s;
  openPrintDialog(s);
  EXPECT_EQ(vu.toStdString(), seam.printFile);
}

}  // namespace
