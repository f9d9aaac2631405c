#include "base/EcritureAtomique.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Lit(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Dossier {
  fs::path p = fs::temp_directory_path() / ("ecriture-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Dossier() { fs::create_directories(p); }
  ~Dossier() {
    std::error_code ec;
    fs::remove_all(p, ec);
  }
  int Fichiers() const { return static_cast<int>(std::distance(fs::directory_iterator(p), {})); }
};

}  // namespace

TEST(EcritureAtomique, StreamsPastTheBufferAndKeepsTheOldFileUntilDone) {
  Dossier d;
  const fs::path f = d.p / "projet.CRVN";
  std::ofstream(f) << "ancien\n";
  fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  std::string attendu;
  {
    EcritureAtomique::Ecriture e(f.string());
    ASSERT_TRUE(e.Bonne());
    for (int i = 0; i < 300; ++i) {
      const std::string ligne = std::to_string(i) + (i % 7 ? "\n" : std::string(70000, 'x') + "\n");
      e.Ecrit(ligne);
      attendu += ligne;
    }
    EXPECT_EQ(Lit(f), "ancien\n");  // the target is untouched until the end
    ASSERT_TRUE(e.Termine());
  }
  EXPECT_EQ(Lit(f), attendu);
  EXPECT_EQ(fs::status(f).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(d.Fichiers(), 1);
}

TEST(EcritureAtomique, AbandonedOrFailedWritesLeaveNoTemporary) {
  Dossier d;
  const fs::path f = d.p / "projet.CRVN";
  std::ofstream(f) << "ancien\n";
  {
    EcritureAtomique::Ecriture e(f.string());
    e.Ecrit("nouveau, jamais terminé\n");
    EXPECT_TRUE(fs::exists(e.Temporaire()));
  }  // destroyed without Termine()
  EXPECT_EQ(Lit(f), "ancien\n");
  EXPECT_EQ(d.Fichiers(), 1);

  // A folder in the target's place: the rename fails, and the temporary goes with it.
  const fs::path g = d.p / "dossier";
  fs::create_directories(g / "dedans");
  EXPECT_FALSE(EcritureAtomique::Ecrit(g.string(), "x"));
  EXPECT_EQ(d.Fichiers(), 2);

  // A folder that does not exist: nothing is made.
  EXPECT_FALSE(EcritureAtomique::Ecrit((d.p / "absent" / "p.CRVN").string(), "x"));
  EXPECT_EQ(d.Fichiers(), 2);
}

TEST(EcritureAtomique, WritesThroughALinkAndRefusesAReadOnlyTarget) {
  Dossier d;
  const fs::path reel = d.p / "reel.CRVN";
  std::ofstream(reel) << "ancien\n";
  fs::create_symlink(reel, d.p / "lien.CRVN");
  ASSERT_TRUE(EcritureAtomique::Ecrit((d.p / "lien.CRVN").string(), "nouveau\n"));
  EXPECT_TRUE(fs::is_symlink(d.p / "lien.CRVN"));
  EXPECT_EQ(Lit(reel), "nouveau\n");

  if (::geteuid() != 0) {  // root writes anything
    fs::permissions(reel, fs::perms::owner_read);
    EXPECT_FALSE(EcritureAtomique::Ecrit(reel.string(), "refusé\n"));
    EXPECT_EQ(Lit(reel), "nouveau\n");
    fs::permissions(reel, fs::perms::owner_read | fs::perms::owner_write);
  }
  EXPECT_EQ(d.Fichiers(), 2);
}
