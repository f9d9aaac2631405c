// Qt's file dialog in French to its last word: the type names that Debian's translations of Qt
// lack come from the program's own.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QFileDialog>
#include <QFileSystemModel>
#include <QThread>
#include <QTreeView>

#include "platform/Desktop.h"
#include "platform/Seam.h"
#include "tests/ui/DossierRendu.h"

using namespace platform;

TEST(MissingTranslations, TheFileListsTypeColumnIsFrench) {
  ensureApplication();
  ASSERT_TRUE(installFrenchTranslations());
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("Projets"));
  // The type column of the file dialog's list is the icon provider's type.
  EXPECT_EQ(QFileIconProvider().type(QFileInfo(dir.filePath("Projets"))), "Dossier");
  const struct {
    const char* source;
    const char* francais;
  } cases[] = {{"Drive", "Lecteur"}, {"Shortcut", "Raccourci"}, {"Unknown", "Inconnu"}};
  for (const auto& c : cases)
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", c.source), c.francais)
        << c.source;
  // What Qt's own translations have still comes from them, and an unknown text stays itself.
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Ouvrir");
  EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Corvane"), "Corvane");
}

// The open dialog on a folder holding a folder and a project, its list in detail, for a person
// to look at: every word of it French.
TEST(MissingTranslations, TheOpenDialogsListPicture) {
  ensureApplication();
  ASSERT_TRUE(installFrenchTranslations());
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("Projets"));
  QFile projet(dir.filePath("poutre.CRVN"));
  ASSERT_TRUE(projet.open(QIODevice::WriteOnly));
  projet.close();
  FileRequest r;
  r.title = "Ouvrir...";
  r.fileType = "CRVN";
  r.folder = dir.path().toStdString();
  const auto d = makeFileDialog(r, false);
  d->setViewMode(QFileDialog::Detail);
  d->resize(640, 360);
  d->show();
  auto* liste = d->findChild<QTreeView*>("treeView");
  ASSERT_TRUE(liste);
  // The list is filled by a thread of Qt's: wait for its two rows, a few seconds at most.
  for (int i = 0; i < 300 && liste->model()->rowCount(liste->rootIndex()) < 2; ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(10);
  }
  EXPECT_EQ(liste->model()->headerData(2, Qt::Horizontal).toString(), "Type");
  const QModelIndex dossier = liste->model()->index(0, 2, liste->rootIndex());
  EXPECT_EQ(dossier.data().toString(), "Dossier");
  EXPECT_TRUE(d->grab().save(
      QString::fromStdString((testui::Dossier_Rendu() / "FileDialog-Ouvrir.png").string())));
}
