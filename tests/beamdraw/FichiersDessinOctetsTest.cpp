// The drawing files of a whole "Calculer..." (the beam sheet and the notes sheet), byte for byte
// against golden files: the three sample projects read from examples/, and a generated run of
// continuous beams with point and trapezoidal loads, precast spans and hatching. Whatever the
// way the text reaches the disk, the CAD program must get the very same bytes.
// CORVANE_GOLDEN=1 rewrites the golden files from the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/NoteCalcul.h"
#include "beamdraw/SubDessin.h"
#include "calc/CalculProjet.h"
#include "calc/SubCalcul.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "examples/Travee.h"
#include "platform/core/Services.h"
#include "platform/core/TextMetrics.h"
#include "project/Fichier.h"
#include "records/Module1.h"
#include "tests/beamdraw/CalculProjetEssai.h"
#include "tests/calc/ProjetsTypes.h"
#include "tests/DossierEssai.h"

namespace fs = std::filesystem;

namespace {

struct Bureau : platform::Services {
  fs::path dossier;
  std::string messages;
  void showMessage(const std::string& t) override { messages += t + "\n"; }
  bool launchDocument(const std::string&) override { return true; }
  fs::path documentsFolder() override { return dossier; }
};

std::string Contenu(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class FichiersDessinOctets : public ::testing::Test {
 protected:
  FichiersDessinOctets() {
    bureau.dossier = scratch_ / "Documents";  // not there yet: the program makes it
    platform::setServices(&bureau);
    platform::setTextMetrics(nullptr);
    WDModule1::rex = 72 / 2.54;
    WDModule1::Init_Defauts_DRNFL();
    projets_types::Nouveau_Projet();
    Module1::FDessinP = WDessin::Nouvelle_Feuille(true);
    Module1::FDessinNC = WDessin::Nouvelle_Feuille(false);
  }
  ~FichiersDessinOctets() override {
    Module1::FDessinP.reset();
    Module1::FDessinNC.reset();
    WDModule1::Activ_FDessin = nullptr;
    platform::setServices(nullptr);
  }

  // The open project calculated as "Calculer..." does, every beam drawn and described, then
  // both sheets written; each file against tests/beamdraw/golden/<nom>-{poutres,notes}.DRNF.
  void Calcule_Et_Compare(const std::string& nom) {
    essais::Calcule_Projet(true, true);
    ASSERT_GT(Module1::FDessinP->Dim_Liste, 100);
    Module1::FDessinP->Enregistre_Fichier("Temp_Dessin.DRNF", "poutres\x01\xff", true);
    Module1::FDessinNC->Enregistre_Fichier("Temp_NC.DRNF", "", true);
    EXPECT_EQ(bureau.messages, "");
    Compare(bureau.dossier / "Durnafel" / "Temp_Dessin.DRNF", nom + "-poutres.DRNF");
    Compare(bureau.dossier / "Durnafel" / "Temp_NC.DRNF", nom + "-notes.DRNF");
  }

  static void Compare(const fs::path& ecrit, const std::string& golden) {
    const fs::path attendu = fs::path(CORVANE_SOURCE_DIR) / "tests/beamdraw/golden" / golden;
    const std::string octets = Contenu(ecrit);
    if (const char* g = std::getenv("CORVANE_GOLDEN"); g && std::string(g) == "1")
      std::ofstream(attendu, std::ios::binary) << octets;
    const std::string gold = Contenu(attendu);
    ASSERT_FALSE(gold.empty()) << attendu;
    if (octets == gold) return;
    // The first differing line, to tell what moved.
    const auto ecart = std::mismatch(octets.begin(), octets.end(), gold.begin(), gold.end());
    const std::size_t pos = static_cast<std::size_t>(ecart.first - octets.begin());
    const std::size_t ligne = static_cast<std::size_t>(std::count(octets.begin(), ecart.first, '\n')) + 1;
    const std::size_t debut = octets.rfind('\n', pos == 0 ? 0 : pos - 1);
    ADD_FAILURE() << golden << ": " << octets.size() << " bytes written, " << gold.size()
                  << " expected; first difference on line " << ligne << ": \""
                  << octets.substr(debut == std::string::npos ? 0 : debut + 1, 60) << "\"";
  }

  essais::DossierEssai scratch_;
  Bureau bureau;
};

TEST_F(FichiersDessinOctets, TheSampleProjectsWriteTheirGoldenFiles) {
  for (const char* exemple : {"poutre-simple", "poutre-continue-3-travees", "poutre-prefa"}) {
    SCOPED_TRACE(exemple);
    const Fichier::Resultat r =
        Fichier::Lit_Fichier(std::string(CORVANE_SOURCE_DIR) + "/examples/" + exemple + ".CRVN");
    ASSERT_TRUE(r.ok) << r.message;
    Module1::FDessinP->Init_Dessin();
    Module1::FDessinNC->Init_Dessin();
    Calcule_Et_Compare(exemple);
  }
}

// Twelve beams in runs of one to five spans, as the benchmark of "Calculer..." makes them.
TEST_F(FichiersDessinOctets, AGeneratedRunWritesItsGoldenFiles) {
  exemples::Ajoute_Run_Genere(12);
  Calcule_Et_Compare("run-12-poutres");
}

// Values that apply to nothing (a slab's offset and plank left after the slab was taken away,
// and the like) place nothing: the sheet and the note are those of the same beam without them,
// to the byte, facing brick and all.
TEST_F(FichiersDessinOctets, AStaleSlabOffsetOrPlankChangesNothing) {
  auto ecrit = [&](double reste) {
    const Fichier::Resultat r =
        Fichier::Lit_Fichier(std::string(CORVANE_SOURCE_DIR) + "/examples/poutre-simple.CRVN");
    EXPECT_TRUE(r.ok) << r.message;
    TPoutre& p = *Module1::Poutre.at(0);
    p.Don[5] = p.Don[6] = 0;
    p.Planelles = {5, 0, 5};
    for (std::size_t i : {9u, 10u, 11u, 12u}) p.Don[i] = reste;
    // Likewise a secondary beam's height without its width, a wall's place without its
    // thickness, a starter group's values without its diameter.
    p.Ch[1][1] = 0.01;
    p.Ch[1][3] = 2.5;
    p.Ch[1][5] = reste;
    p.Dg_amorce_beton = static_cast<int>(1000 * reste);
    p.Attentes[0] = TAttentes{0, reste, reste, reste, reste, reste, reste, 3, 3};
    Module1::FDessinP->Init_Dessin();
    Module1::FDessinNC->Init_Dessin();
    essais::Calcule_Projet(true, true);
    Module1::FDessinP->Enregistre_Fichier("Temp_Dessin.DRNF", "poutres\x01\xff", true);
    Module1::FDessinNC->Enregistre_Fichier("Temp_NC.DRNF", "", true);
    EXPECT_EQ(bureau.messages, "") << reste;
    return Contenu(bureau.dossier / "Durnafel" / "Temp_Dessin.DRNF") + Contenu(bureau.dossier / "Durnafel" / "Temp_NC.DRNF");
  };
  const std::string sans = ecrit(0);
  ASSERT_GT(sans.size(), 1000u);
  for (double reste : {0.3, 1.0, 5.0}) EXPECT_TRUE(ecrit(reste) == sans) << "offset and plank " << reste << " m";
}

}  // namespace

// A sheet's texts owe nothing to what was drawn before it: an elevation interrupted with a text
// held back, and a dimension value that took the other side, leave the sample's files as they are.
TEST_F(FichiersDessinOctets, WhatAnEarlierDrawingLeftDoesNotMoveTheTexts) {
  const Fichier::Resultat r = Fichier::Lit_Fichier(std::string(CORVANE_SOURCE_DIR) + "/examples/poutre-simple.CRVN");
  ASSERT_TRUE(r.ok) << r.message;
  WDessin& brouillon = *Module1::FDessinNC;
  SubDessin::Differe = true;
  SubDessin::Texte_Degage(brouillon, "99", 10, 10, {});
  SubDessin::Differe = false;
  SubDessin::Cote_horizontal(brouillon, 10, 10, 0, 100000, 0.001, true, true, true);  // "100" beside its ticks
  Module1::FDessinP->Init_Dessin();
  Module1::FDessinNC->Init_Dessin();
  Calcule_Et_Compare("poutre-simple");
}
