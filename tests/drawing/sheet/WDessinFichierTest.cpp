#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/model/Objet_Line.h"
#include "platform/core/Base64.h"
#include "platform/core/Services.h"
#include "tests/drawing/sheet/FeuilleTest.h"
#include "tests/DossierEssai.h"

namespace fs = std::filesystem;

namespace {

// The documents folder is a fresh temporary one; messages and launches are recorded.
struct Bureau : platform::Services {
  fs::path dossier;
  std::vector<std::string> messages, lancements;
  int bips = 0;
  bool programme = true;  // whether a program of the desktop opens the drawing file
  void showMessage(const std::string& t) override { messages.push_back(t); }
  void beep() override { ++bips; }
  bool launchDocument(const std::string& p) override {
    lancements.push_back(p);
    return programme;
  }
  fs::path documentsFolder() override { return dossier; }
};

class WDessinFichierTest : public ::testing::Test, protected FeuilleTest {
 protected:
  WDessinFichierTest() {
    bureau.dossier = scratch_.chemin();
    platform::setServices(&bureau);
  }
  ~WDessinFichierTest() override {
    platform::setServices(nullptr);
  }
  fs::path Fichier(const std::string& nom = "Temp_Dessin.DRNF") const {
    return bureau.dossier / "Durnafel" / nom;
  }
  std::vector<std::string> Lignes(const std::string& nom = "Temp_Dessin.DRNF") const {
    std::ifstream in(Fichier(nom));
    std::vector<std::string> v;
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  }

  essais::DossierEssai scratch_;
  Bureau bureau;
};

}  // namespace

TEST_F(WDessinFichierTest, AnEmptySheetWritesTheContainerAlone) {
  f->Enregistre_Fichier("Temp_Dessin.DRNF", "abc", true);
  const std::vector<std::string> attendu = {
      "DRNF", "4.06cVFPage //1//4//", "0",  // no object: object 0 is never written
      "0", "Layer0\t50\t7\t1\t1\t0",      // one layer
      "2.8346457", "1", "2", "4", "64", "0",  // grid, unit, angle unit, decimals, fraction, unit shown
      "5", "15", "0", "1", "0", "1", "1", "1", "4",  // the dimension style
      "559", "806",                                  // the page
      "-1", "-1",                                    // no layout, none active
      "YWJj"};                                       // the setup string in Base64
  EXPECT_EQ(Lignes(), attendu);
  EXPECT_EQ(bureau.lancements, (std::vector<std::string>{Fichier().string()}));
  EXPECT_TRUE(bureau.messages.empty());
}

TEST_F(WDessinFichierTest, ObjectsFollowTheCountAndTheVersionFollowsTheHeaderFlag) {
  f->Add_Line(0, 0, 10, 20, 1, 7, false, false);
  f->Add_Rect(0, 0, 10, 20, 1, 7, 0, false);
  f->Enregistre_Fichier("Temp_NC.DRNF", "");
  const auto l = Lignes("Temp_NC.DRNF");
  ASSERT_GT(l.size(), 4u);
  EXPECT_EQ(l[1], "4.06");
  EXPECT_EQ(l[2], "2");
  EXPECT_EQ(l[3], "1");  // the line's record code
  EXPECT_EQ(l.back(), "");  // an empty setup: one empty line ends the file
}

TEST_F(WDessinFichierTest, TheSetupBlockIsBrokenIntoLinesOf76) {
  const std::string setup(58, '\x01');  // 58 bytes: 80 characters of Base64
  f->Enregistre_Fichier("Temp_Dessin.DRNF", setup, true);
  const auto l = Lignes();
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[l.size() - 2].size(), 76u);
  EXPECT_EQ(l.back().size(), 4u);
  EXPECT_EQ(platform::decodeBase64(l[l.size() - 2] + l.back()), setup);
}

TEST_F(WDessinFichierTest, NamesCannotBreakTheOneValueALineStructure) {
  f->Tab_Layers[0]->Name = "Poutre\t1\nbis";
  f->Add_String("Trav\u00e9e\n2", 0, 20, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  f->Enregistre_Fichier("Temp_Dessin.DRNF", "", true);
  const auto l = Lignes();
  EXPECT_NE(std::find(l.begin(), l.end(), "Poutre 1 bis\t50\t7\t1\t1\t0"), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), "Trav\u00e9e 2"), l.end());
}

TEST_F(WDessinFichierTest, ALaterFileReplacesTheEarlierOne) {
  f->Add_Line(0, 0, 10, 20, 1, 7, false, false);
  f->Enregistre_Fichier("Temp_Dessin.DRNF", "", true);
  f->Init_Dessin();
  f->Enregistre_Fichier("Temp_Dessin.DRNF", "", true);
  EXPECT_EQ(Lignes()[2], "0");
  EXPECT_EQ(bureau.lancements.size(), 2u);
  EXPECT_EQ(std::distance(fs::directory_iterator(bureau.dossier / "Durnafel"), fs::directory_iterator{}), 1);
}

TEST_F(WDessinFichierTest, EveryFailureShowsTheMessageAndLaunchesNothing) {
  const std::string message = "Fichier : Temp_Dessin.DRNF création ou écriture impossible !";
  // "Durnafel" is a file, not a folder.
  std::ofstream(bureau.dossier / "Durnafel") << "x";
  f->Enregistre_Fichier("Temp_Dessin.DRNF", "", true);
  EXPECT_EQ(bureau.messages, (std::vector<std::string>{message}));
  fs::remove(bureau.dossier / "Durnafel");

  // A number that is not finite would be written as 0: the file is refused, and an earlier
  // file of the name stays whole.
  f->Enregistre_Fichier("Temp_Dessin.DRNF", "", true);
  const auto avant = Lignes();
  f->Add_Line(0, 0, std::numeric_limits<double>::quiet_NaN(), 20, 1, 7, false, false);
  f->Enregistre_Fichier("Temp_Dessin.DRNF", "", true);
  EXPECT_EQ(bureau.messages.size(), 2u);
  EXPECT_EQ(bureau.messages.back(), message);
  EXPECT_EQ(Lignes(), avant);
  EXPECT_EQ(bureau.lancements.size(), 1u);

  // A target that cannot be replaced (a folder of that name).
  fs::create_directories(Fichier("Dossier.DRNF"));
  f->Enregistre_Fichier("Dossier.DRNF", "", true);
  EXPECT_EQ(bureau.messages.back(), "Fichier : Dossier.DRNF création ou écriture impossible !");
  EXPECT_TRUE(fs::is_directory(Fichier("Dossier.DRNF")));

  // A name that would leave the folder.
  f->Enregistre_Fichier("../x.DRNF", "", true);
  EXPECT_EQ(bureau.messages.back(), "Fichier : ../x.DRNF création ou écriture impossible !");
  EXPECT_FALSE(fs::exists(bureau.dossier / "x.DRNF"));

  // No documents folder: nowhere to write.
  const fs::path documents = bureau.dossier;
  bureau.dossier.clear();
  f->Enregistre_Fichier("Temp_Dessin.DRNF", "", true);
  bureau.dossier = documents;
  EXPECT_EQ(bureau.messages.size(), 5u);
  EXPECT_FALSE(fs::exists("Durnafel"));
  EXPECT_EQ(bureau.bips, 0);
  EXPECT_EQ(bureau.lancements.size(), 1u);
}

TEST_F(WDessinFichierTest, AFolderThatCannotBeWrittenShowsTheMessage) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes in any folder";
  fs::create_directories(bureau.dossier / "Durnafel");
  fs::permissions(bureau.dossier / "Durnafel", fs::perms::owner_read | fs::perms::owner_exec);
  f->Enregistre_Fichier("Temp_Dessin.DRNF", "", true);
  fs::permissions(bureau.dossier / "Durnafel", fs::perms::owner_all);
  EXPECT_EQ(bureau.messages.size(), 1u);
  EXPECT_TRUE(bureau.lancements.empty());
  EXPECT_FALSE(fs::exists(Fichier()));
}

TEST_F(WDessinFichierTest, WithNoProgramForTheFileTheMessageSaysWhereItIs) {
  bureau.programme = false;
  f->Add_Line(0, 0, 10, 20, 1, 7, false, false);
  f->Enregistre_Fichier("Temp_Dessin.DRNF", "abc", true);
  const std::string chemin = Fichier().string();
  EXPECT_EQ(bureau.lancements, (std::vector<std::string>{chemin}));
  EXPECT_EQ(bureau.messages, (std::vector<std::string>{
                                 "Le dessin est enregistré dans le fichier :\n" + chemin +
                                 "\nmais aucun programme de cet ordinateur n'a pu l'ouvrir."}));
  // The file is there, complete, down to the page setup that ends it.
  const auto l = Lignes();
  ASSERT_GT(l.size(), 3u);
  EXPECT_EQ(l[0], "DRNF");
  EXPECT_EQ(l[2], "1");
  EXPECT_EQ(l.back(), "YWJj");
}

TEST_F(WDessinFichierTest, TheOneBooleanFormDoesNothing) {
  f->Enregistre_Fichier(true);
  EXPECT_FALSE(fs::exists(bureau.dossier / "Durnafel"));
  EXPECT_TRUE(bureau.messages.empty());
}

TEST_F(WDessinFichierTest, ANonFiniteNumberPastTheFirstBuffersLeavesNoTemporaryBehind) {
  // Enough lines for the text to reach the disk before the bad number comes.
  for (int i = 0; i < 3000; ++i) f->Add_Line(i, 0, i + 0.1, 20, 1, 7, false, false);
  f->Enregistre_Fichier("Temp_Dessin.DRNF", "", true);
  const auto avant = Lignes();
  ASSERT_GT(avant.size(), 30000u);
  f->Add_Line(0, 0, 10, std::numeric_limits<double>::infinity(), 1, 7, false, false);
  f->Enregistre_Fichier("Temp_Dessin.DRNF", "", true);
  EXPECT_EQ(bureau.messages, (std::vector<std::string>{"Fichier : Temp_Dessin.DRNF création ou écriture impossible !"}));
  EXPECT_EQ(Lignes(), avant);
  EXPECT_EQ(std::distance(fs::directory_iterator(bureau.dossier / "Durnafel"), fs::directory_iterator{}), 1);
  EXPECT_EQ(bureau.lancements.size(), 1u);
}
