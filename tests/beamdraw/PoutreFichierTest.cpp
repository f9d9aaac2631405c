// The beam sheet as the drawing file carries it to the CAD program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "beamdraw/Dessin_Poutre.h"
#include "calc/CalculProjet.h"
#include "platform/core/Services.h"
#include "tests/beamdraw/FeuillePoutre.h"

namespace fs = std::filesystem;

namespace {

// The documents folder is a fresh temporary one; messages are kept.
struct Bureau : platform::Services {
  fs::path dossier;
  std::vector<std::string> messages;
  void showMessage(const std::string& t) override { messages.push_back(t); }
  bool launchDocument(const std::string&) override { return true; }
  fs::path documentsFolder() override { return dossier; }
};

struct PoutreFichierTest : ::testing::Test, FeuillePoutre {
  PoutreFichierTest() {
    bureau.dossier = fs::temp_directory_path() /
                     ("corvane-poutre-drnf-" +
                      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(bureau.dossier);
    platform::setServices(&bureau);
  }
  ~PoutreFichierTest() override {
    platform::setServices(nullptr);
    std::error_code ec;
    fs::remove_all(bureau.dossier, ec);
  }
  std::string Ecrit(const std::string& nom) {
    f->Enregistre_Fichier(nom, "", true);
    std::ifstream in(bureau.dossier / "Durnafel" / nom, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  Bureau bureau;
};

std::vector<std::string> Decoupe(const std::string& texte) {
  std::vector<std::string> v;
  std::stringstream ss(texte);
  for (std::string l; std::getline(ss, l);) v.push_back(l);
  return v;
}

}  // namespace

TEST_F(PoutreFichierTest, EachBeamOnItsLayerEveryObjectWrittenNoNumberLost) {
  projets_types::Poutre_Continue();
  for (auto& t : Module1::Poutre) t->Fl_Prefa = true;  // the precast texts and hatching too
  SubCalcul::CalculProjet run({}, [](TPoutre& t) { Dessine_Poutre(t); });
  SubCalcul::Preum = -1;
  SubCalcul::Der = 32767;
  run.Demarre();
  while (!run.Termine()) run.Poutre_suivante();
  run.Ferme();
  ASSERT_EQ(f->Tab_Layers.size(), 3u);

  const std::string texte = Ecrit("Poutres.DRNF");
  EXPECT_TRUE(bureau.messages.empty()) << bureau.messages.front();
  const auto l = Decoupe(texte);
  ASSERT_GT(l.size(), 3u);
  EXPECT_EQ(l[2], std::to_string(f->Dim_Liste));
  for (const char* nom : {"Poutre 1\t", "Poutre 2\t", "Poutre 3\t"})
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [&](const std::string& s) { return s.rfind(nom, 0) == 0; }), 1)
        << nom;
  EXPECT_EQ(texte.find("NaN"), std::string::npos);
  EXPECT_EQ(texte.find("INF"), std::string::npos);
  EXPECT_EQ(texte.find("nan"), std::string::npos);
  EXPECT_EQ(texte.find("inf"), std::string::npos);
  EXPECT_NE(texte.find("( Pr\xc3\xa9" "fa. "), std::string::npos);  // UTF-8
}

// The preview's elevation of a plain beam, record by record: a changed number shows here.
// CORVANE_GOLDEN=1 rewrites the file from the program.
TEST_F(PoutreFichierTest, PreviewElevationOfAPlainBeamAsRecorded) {
  projets_types::Poutre_Simple();
  TPoutre& t = *Module1::Poutre[0];
  t.AppuiG = "A1";
  t.AppuiD = "A2";
  t.ChTrapeze[1] = TTrapeze{1, 2, 0.005, 0.01, 0, 0};
  t.Ch[1][1] = 0.01;
  t.Ch[1][3] = 3.5;
  Dessine_Elevation(t, *f, false);
  const std::string texte = Ecrit("Apercu.DRNF");
  const fs::path golden = fs::path(CORVANE_SOURCE_DIR) / "tests/beamdraw/golden/apercu-elevation.DRNF";
  if (const char* g = std::getenv("CORVANE_GOLDEN"); g && std::string(g) == "1") {
    std::ofstream(golden, std::ios::binary) << texte;
  }
  std::ifstream in(golden, std::ios::binary);
  ASSERT_TRUE(in) << golden;
  std::stringstream attendu;
  attendu << in.rdbuf();
  EXPECT_EQ(Decoupe(texte), Decoupe(attendu.str()));
}
