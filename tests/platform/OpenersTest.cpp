#include "platform/Openers.h"
#include "tests/DossierEssai.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

void Ecrit(const fs::path& p, const std::string& texte) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << texte;
}

// A desktop of its own: a MIME database that knows the drawing file's type by its extension,
// and no program yet. Set before the first question to the MIME database, which the process
// keeps.
class Ouvreurs : public ::testing::Test {
 protected:
  void SetUp() override {
    racine = scratch.chemin();
    Ecrit(racine / "data/mime/packages/essai.xml",
          R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-essai-dessin"><glob pattern="*.DRNF"/></mime-type>
</mime-info>
)");
    const std::string maj = "update-mime-database " + (racine / "data/mime").string() + " >/dev/null 2>&1";
    if (std::system(maj.c_str()) != 0) GTEST_SKIP() << "update-mime-database (shared-mime-info) is missing";
    setenv("XDG_DATA_HOME", (racine / "home-data").c_str(), 1);
    setenv("XDG_DATA_DIRS", (racine / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (racine / "config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (racine / "etc").c_str(), 1);
    dessin = (racine / "Temp_Dessin.DRNF").string();
    Ecrit(dessin, "DRNF\n");
  }
  void Associations();
  essais::DossierEssai scratch;
  fs::path racine;
  std::string dessin;
};

void Ouvreurs::Associations() {
  EXPECT_FALSE(platform::hasOpenerFor(dessin)) << "no program at all";
  EXPECT_FALSE(platform::hasOpenerFor((racine / "inconnu.xyzzy").string())) << "a name no type claims";

  const fs::path entree = racine / "data/applications/cao.desktop";
  Ecrit(entree, "[Desktop Entry]\nType=Application\nName=CAO\nExec=cao %f\nMimeType=text/plain;\n");
  EXPECT_FALSE(platform::hasOpenerFor(dessin)) << "an entry for another type";

  Ecrit(entree, "[Desktop Entry]\nType=Application\nName=CAO\nExec=cao %f\n"
                "MimeType=text/plain;application/x-essai-dessin;\n");
  EXPECT_TRUE(platform::hasOpenerFor(dessin)) << "an entry declaring the type";

  Ecrit(entree, "[Desktop Entry]\nType=Application\nName=CAO\nExec=cao %f\nHidden=true\n"
                "MimeType=application/x-essai-dessin;\n");
  EXPECT_FALSE(platform::hasOpenerFor(dessin)) << "a hidden entry";
  fs::remove(entree);

  Ecrit(racine / "home-data/applications/vendeur/cao.desktop",
        "[Desktop Entry]\nType=Application\nName=CAO\nExec=cao %f\nMimeType=application/x-essai-dessin\n");
  EXPECT_TRUE(platform::hasOpenerFor(dessin)) << "the user's own entry, in a subfolder";
  fs::remove_all(racine / "home-data");

  Ecrit(racine / "config/mimeapps.list", "[Removed Associations]\napplication/x-essai-dessin=cao.desktop;\n");
  EXPECT_FALSE(platform::hasOpenerFor(dessin)) << "a removed association";
  Ecrit(racine / "config/mimeapps.list", "[Added Associations]\napplication/x-essai-dessin=cao.desktop;\n");
  EXPECT_TRUE(platform::hasOpenerFor(dessin)) << "an association the user added";
}

// The process keeps the first MIME database it reads: the associations are asked in a process
// of their own, so that the test's database is the one read whatever the tests run before.
TEST_F(Ouvreurs, AProgramOpensTheTypeOnlyWhereTheAssociationsGiveOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Associations();
        // Leaving this way runs no destructor: the child's folder goes first.
        const bool echec = ::testing::Test::HasFailure();
        std::error_code ec;
        fs::remove_all(racine, ec);
        std::exit(echec ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
