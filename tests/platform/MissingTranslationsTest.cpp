// Qt's file dialog in French to its last word: the type names that Debian's translations of Qt
// lack come from the program's own.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/Desktop.h"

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
