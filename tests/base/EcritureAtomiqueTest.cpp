#include "base/EcritureAtomique.h"
#include "tests/DossierEssai.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <iterator>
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
  essais::DossierEssai scratch;
  fs::path p = scratch.chemin();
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
      // Short lines between blocks past the buffer and blocks of half of it and more.
      const std::size_t bloc = i % 2 ? 70000 : 32760 + static_cast<std::size_t>(i);
      const std::string ligne = std::to_string(i) + (i % 7 ? "\n" : std::string(bloc, 'x') + "\n");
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

// A write killed before its rename leaves its temporary; the next write of the same target
// removes it, and only it: other names, folders, links and the temporary of a write still under
// way stay.
TEST(EcritureAtomique, TheNextWriteRemovesOnlyItsTargetsLeftOverTemporaries) {
  Dossier d;
  const fs::path f = d.p / "projet.CRVN";
  std::ofstream(f) << "ancien\n";

  // A real kill: a child starts the write and dies in the middle of it.
  const pid_t enfant = ::fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    EcritureAtomique::Ecriture e(f.string());
    e.Ecrit(std::string(200000, 'x'));
    ::kill(::getpid(), SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(enfant, &status, 0), enfant);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(d.Fichiers(), 2);  // the old file and the killed write's temporary

  std::ofstream(d.p / "projet.CRVN.tmp7") << "partiel";
  std::ofstream(d.p / "projet.CRVN.tmp123456") << "complet\n";
  const char* gardes[] = {"projet.CRVN.tmp1234567", "projet.CRVN.tmp", "projet.CRVN.tmp12a",
                          "autre.CRVN.tmp12", "projet.CRVN.tmp12.bak", "xprojet.CRVN.tmp5"};
  for (const char* n : gardes) std::ofstream(d.p / n) << "à garder";
  fs::create_directories(d.p / "projet.CRVN.tmp42");
  std::ofstream(d.p / "cible") << "visée par un lien";
  fs::create_symlink(d.p / "cible", d.p / "projet.CRVN.tmp43");

  EcritureAtomique::Ecriture en_cours(f.string());  // a write under way keeps its temporary
  ASSERT_TRUE(en_cours.Bonne());
  const fs::path sien = en_cours.Temporaire();
  ASSERT_TRUE(EcritureAtomique::Ecrit(f.string(), "nouveau\n"));
  EXPECT_EQ(Lit(f), "nouveau\n");
  EXPECT_TRUE(fs::exists(sien));
  for (const char* n : gardes) EXPECT_TRUE(fs::exists(d.p / n)) << n;
  EXPECT_TRUE(fs::is_directory(d.p / "projet.CRVN.tmp42"));
  EXPECT_TRUE(fs::is_symlink(d.p / "projet.CRVN.tmp43"));
  EXPECT_EQ(Lit(d.p / "cible"), "visée par un lien");
  // The old file, its write under way, the kept names, the folder, the link and its target.
  EXPECT_EQ(d.Fichiers(), 2 + static_cast<int>(std::size(gardes)) + 3);
}

// A failing write (a full disk) fails the whole write, and the old file stays.
TEST(EcritureAtomique, AFailingSystemWriteKeepsTheOldFile) {
  Dossier d;
  const fs::path f = d.p / "projet.CRVN";
  std::ofstream(f) << "ancien\n";
  const auto reel = EcritureAtomique::Ecrit_Systeme;
  EcritureAtomique::Ecrit_Systeme = [](int, const void*, std::size_t) -> long {
    errno = ENOSPC;
    return -1;
  };
  int erreur = 0;
  const bool ok = EcritureAtomique::Ecrit(f.string(), "nouveau\n", &erreur);
  EcritureAtomique::Ecrit_Systeme = reel;
  EXPECT_FALSE(ok);
  EXPECT_EQ(erreur, ENOSPC);
  EXPECT_EQ(Lit(f), "ancien\n");
  EXPECT_EQ(d.Fichiers(), 1);
}
