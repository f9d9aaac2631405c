// The beam sheet as the drawing file carries it to the CAD program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/SubDessin.h"
#include "calc/CalculProjet.h"
#include "drawing/model/Objet_Texture.h"
#include "platform/core/Services.h"
#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/DossierEssai.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Decoupe(const std::string& texte) {
  std::vector<std::string> v;
  std::stringstream ss(texte);
  for (std::string l; std::getline(ss, l);) v.push_back(l);
  return v;
}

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
    bureau.dossier = scratch_ / "Documents";  // not there yet: the program makes it
    platform::setServices(&bureau);
  }
  ~PoutreFichierTest() override {
    platform::setServices(nullptr);
  }
  std::string Ecrit(const std::string& nom) {
    f->Enregistre_Fichier(nom, "", true);
    std::ifstream in(bureau.dossier / "Durnafel" / nom, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The text against its golden file in tests/beamdraw/golden, line by line: a changed number
  // shows here. CORVANE_GOLDEN=1 rewrites the file from the program.
  static void Comme_Enregistre(const std::string& texte, const std::string& fichier) {
    const fs::path golden = fs::path(CORVANE_SOURCE_DIR) / "tests/beamdraw/golden" / fichier;
    if (const char* g = std::getenv("CORVANE_GOLDEN"); g && std::string(g) == "1")
      std::ofstream(golden, std::ios::binary) << texte;
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << golden;
    std::stringstream attendu;
    attendu << in.rdbuf();
    EXPECT_EQ(Decoupe(texte), Decoupe(attendu.str()));
  }
  essais::DossierEssai scratch_;
  Bureau bureau;
};

}  // namespace

TEST_F(PoutreFichierTest, EachBeamOnItsLayerEveryObjectWrittenNoNumberLost) {
  projets_types::Poutre_Continue();
  for (auto& t : Module1::Poutre) t->Fl_Prefa = true;  // the precast texts and hatching too
  SubCalcul::CalculProjet run({}, [](TPoutre& t) { Dessine_Poutre(t); });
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

// The preview's elevation of a plain beam, record by record.
TEST_F(PoutreFichierTest, PreviewElevationOfAPlainBeamAsRecorded) {
  projets_types::Poutre_Simple();
  TPoutre& t = *Module1::Poutre[0];
  t.AppuiG = "A1";
  t.AppuiD = "A2";
  t.ChTrapeze[1] = TTrapeze{1, 2, 0.005, 0.01, 0, 0};
  t.Ch[1][1] = 0.01;
  t.Ch[1][3] = 3.5;
  Dessine_Elevation(t, *f, false);
  Comme_Enregistre(Ecrit("Apercu.DRNF"), "apercu-elevation.DRNF");
}

// A precast beam designed by the run and drawn with its section: the section comes after the
// elevation, its concrete hatched as one texture, and the file holds only finite numbers.
TEST_F(PoutreFichierTest, TheSectionFollowsTheElevationWithOneHatch) {
  projets_types::Poutre_Prefa();
  TPoutre& p = *Module1::Poutre[0];
  p.Don[6] = 0.12;  // a slab cast against one side: the precast part stops under it
  p.Planelles = {0, 3, 0};
  p.L_attente_At = 250;
  p.Attentes[0] = {.Diam = 10, .xd = 0.5, .ex = 0.2, .yd = 0.05, .ey = 0.1, .Lb = 0.2, .Lh = 0.3,
                   .Nb_ex = 4, .Nb_ey = 1};
  std::int64_t elevation = 0;
  SubCalcul::CalculProjet run({}, [&](TPoutre& t) {
    t.FlCoupe = false;  // the driver without its section, then the section as it would draw it
    Dessine_Poutre(t);
    elevation = f->Dim_Liste;
    Dessine_Coupe(t, *f, true);
  });
  run.Demarre();
  while (!run.Termine()) run.Poutre_suivante();
  run.Ferme();
  ASSERT_GT(elevation, 0);
  ASSERT_GT(f->Dim_Liste, elevation);

  // The section's dimensions open it; one hatch, after the outline it fills; bars last.
  const auto* hauteur = dynamic_cast<Objet_String*>(f->Liste_Objet[std::size_t(elevation + 1)].get());
  ASSERT_NE(hauteur, nullptr);
  EXPECT_EQ(hauteur->Texte, "30");
  EXPECT_EQ(Objets<Objet_Texture>(elevation).size(), 1u);
  EXPECT_NE(dynamic_cast<Objet_Line*>(f->Liste_Objet.back().get()), nullptr);  // a starter bar
  for (std::int64_t i = elevation + 1; i <= f->Dim_Liste; ++i)
    EXPECT_GE(f->Liste_Objet[std::size_t(i)]->Min_x, 530 - 30) << "object " << i;

  const std::string texte = Ecrit("Coupe.DRNF");
  EXPECT_TRUE(bureau.messages.empty()) << bureau.messages.front();
  EXPECT_EQ(Decoupe(texte).at(2), std::to_string(f->Dim_Liste));
  for (const char* mot : {"NaN", "nan", "INF", "inf"}) EXPECT_EQ(texte.find(mot), std::string::npos) << mot;
}

// A plain section with its bars, record by record.
TEST_F(PoutreFichierTest, PlainSectionAsRecorded) {
  projets_types::Poutre_Simple();
  TPoutre& t = *Module1::Poutre[0];
  SubCalcul::B0 = t.Don[1];
  SubCalcul::Ht = t.Don[2];
  SubCalcul::Enro = Module1::Entet->Enr_vertical;
  SubCalcul::AI.Clear();
  SubCalcul::AI(0, 0) = 3;
  SubCalcul::Nli = 1;
  SubCalcul::S1 = 3;
  SubCalcul::T = {};
  SubCalcul::T[2][2] = 4;
  SubCalcul::Nlp = 0;
  SubDessin::Ecc = 5;
  Dessine_Coupe(t, *f, true);
  Comme_Enregistre(Ecrit("Coupe.DRNF"), "coupe-simple.DRNF");
}
