/*
 * Writes, lists, reads back and deletes real files and folders, and looks up the standard folders.
 * Text goes through an output stream that ends before an input stream opens the same path. The
 * scratch folders are temporary and vanish with their guard object at the end of each test.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Desktop.h"
#include "platform/Files.h"

using namespace platform;

TEST(Files, FoldersItemsAndTextStreams) {
  ensureApplication();
  QTemporaryDir tmp;
  const fs::path root(tmp.path().toStdString());
  // Neither level exists yet, so createFolder has to make the parent as well.
  const fs::path folder = root / "Durnafel" / "sub";
  EXPECT_FALSE(platform::exists(folder));
  EXPECT_TRUE(createFolder(folder));
  EXPECT_TRUE(platform::isFolder(folder));
  EXPECT_TRUE(isWritable(folder / "Temp_Dessin.DRNF"));  // not there yet, but may be made
  EXPECT_FALSE(isWritable(root / "none" / "x"));

  const fs::path file = root / "Durnafel" / "Temp_NC.DRNF";
  {
    TextOutputStream out(file);
    ASSERT_TRUE(out.isOpen());
    out.writeLine("DRNF");
    out.writeLine("Poutre n° 1 — béton");
    // No line end here: the reader must still return "4.30" as a last line, and report the end
    // only after it.
    out.write("4.30");
  }
  EXPECT_FALSE(platform::isFolder(file));
  TextInputStream in(file);
  ASSERT_TRUE(in.isOpen());
  EXPECT_EQ(in.readLine(), "DRNF");
  EXPECT_EQ(in.readLine(), "Poutre n° 1 — béton");
  EXPECT_FALSE(in.atEnd());
  EXPECT_EQ(in.readLine(), "4.30");
  EXPECT_TRUE(in.atEnd());
  in.close();

  // The comparison is ordered: "Temp_NC.DRNF" comes before "sub", which an alphabetical order
  // ignoring case would reverse.
  EXPECT_EQ(children(root / "Durnafel"), (std::vector<fs::path>{file, root / "Durnafel" / "sub"}));
  EXPECT_TRUE(children(file).empty());
  EXPECT_FALSE(platform::remove(root / "Durnafel"));  // not empty
  EXPECT_TRUE(platform::remove(file));
  EXPECT_FALSE(platform::exists(file));
  EXPECT_FALSE(TextInputStream(file).isOpen());
}

TEST(Files, ReadsLinesEndingInCrLf) {
  QTemporaryDir tmp;
  const fs::path file = fs::path(tmp.path().toStdString()) / "prefs";
  // The unnamed stream is destroyed at the end of this statement, before the file is opened for
  // reading.
  TextOutputStream(file).write("a\r\nb\r\n");
  TextInputStream in(file);
  EXPECT_EQ(in.readLine(), "a");
  EXPECT_EQ(in.readLine(), "b");
  EXPECT_TRUE(in.atEnd());
}

TEST(Files, StandardFoldersExist) {
  ensureApplication();
  EXPECT_TRUE(platform::isFolder(preferencesFolder()));
  // The documents folder is named, not made: a dialog opening there does not create it.
  EXPECT_TRUE(documentsFolder().is_absolute());
  // The system folder is the read-only one beside the user's, never the user's own.
  EXPECT_TRUE(systemFolder().is_absolute());
  EXPECT_NE(systemFolder(), preferencesFolder());
  EXPECT_FALSE(LocaleDecimalSeparator().empty());
}
