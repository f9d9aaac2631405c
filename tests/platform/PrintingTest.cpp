#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/Desktop.h"
#include "platform/core/PageSetup.h"
#include "platform/Printing.h"

using namespace platform;

class PrintingTest : public ::testing::Test {
 protected:
  void SetUp() override { ensureApplication(); }
};

TEST_F(PrintingTest, CancelledPrintDialogGivesNoContext) {
  ScriptedSeam seam;
  PageSetup p;
  EXPECT_EQ(openPrintDialog(p), nullptr);
  EXPECT_EQ(seam.log, std::vector<std::string>{"print"});
}

TEST_F(PrintingTest, PrintsPagesOfTheChosenRangeToPdf) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("sheet.pdf");
  ScriptedSeam seam;
  seam.onPrint = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setResolution(300);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    return true;
  };
  PageSetup setup;
  setup.setLandscape(true);
  {
    auto g = openPrintDialog(setup);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isPrinterPage());
    EXPECT_EQ(g->firstPage(), 2);
    EXPECT_EQ(g->lastPage(), 3);
    // The printable area in device units at the printer's resolution.
    EXPECT_NEAR(g->width(), (842 - 36) * 300 / 72.0, 3);
    EXPECT_NEAR(g->height(), (595 - 36) * 300 / 72.0, 3);
    g->drawLine(0, 0, 1000, 1000);
    g->nextPage();
    g->setTextFont("Helvetica");
    g->setTextSize(50);
    g->drawText("Poutre 1", 100, 100);
  }
  EXPECT_EQ(setup.horizontalResolution(), 300);
  std::ifstream in(pdf.toStdString(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.substr(0, 4), "%PDF");
  EXPECT_NE(bytes.find("/Count 2"), std::string::npos);
}

// A test that accepts the print dialog and chooses nothing prints to a PDF file, never to a
// printer of the machine.
TEST_F(PrintingTest, AcceptedPrintGoesToAFileUnlessTheTestChoosesOne) {
  ScriptedSeam seam;
  seam.onPrint = [](QPrinter&) { return true; };
  std::remove(seam.printFile.c_str());
  PageSetup setup;
  {
    auto g = openPrintDialog(setup);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->printer().outputFormat(), QPrinter::PdfFormat);
    g->drawLine(0, 0, 100, 100);
  }
  std::ifstream in(seam.printFile, std::ios::binary);
  char tete[4] = {};
  in.read(tete, 4);
  EXPECT_EQ(std::string(tete, 4), "%PDF");
  in.close();
  std::remove(seam.printFile.c_str());
}

TEST_F(PrintingTest, EscapeIsTheUsersCancel) {
  EXPECT_FALSE(userCancelled());
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(qApp, &press);
  EXPECT_TRUE(userCancelled());
  EXPECT_FALSE(userCancelled());  // read once
  requestCancel();
  EXPECT_TRUE(userCancelled());
}

// Escape and Ctrl+. stop the work in progress wherever they are pressed, except in a modal box,
// whose own key they are: Escape closes that box and nothing more.
TEST_F(PrintingTest, AKeyPressedInAModalBoxIsThatBoxsAlone) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier}, {"Ctrl+.", Qt::Key_Period, Qt::ControlModifier}};
  for (const auto& k : keys) {
    userCancelled();
    QWidget fenetre;  // a window of the program's that is no box, e.g. the progress window
    fenetre.show();
    QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers);
    QCoreApplication::sendEvent(&fenetre, &press);
    EXPECT_TRUE(userCancelled()) << k.name;
    QDialog boite;
    boite.setModal(true);
    boite.show();
    QKeyEvent dansBoite(QEvent::KeyPress, k.key, k.modifiers);
    QCoreApplication::sendEvent(&boite, &dansBoite);
    EXPECT_FALSE(userCancelled()) << k.name;
    EXPECT_EQ(boite.isVisible(), k.key != Qt::Key_Escape) << k.name;
  }
}

TEST_F(PrintingTest, SpaceBarIsKnownDownUntilReleased) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
  QCoreApplication::sendEvent(qApp, &press);
  EXPECT_TRUE(keyDown(49));
  QCoreApplication::sendEvent(qApp, &release);
  EXPECT_FALSE(keyDown(49));
  EXPECT_FALSE(keyDown(12345));
}
