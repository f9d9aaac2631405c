// The note and curves sheets of a continuous beam written as drawing files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "beamdraw/Courbes.h"
#include "beamdraw/NoteCalcul.h"
#include "calc/CalculProjet.h"
#include "platform/core/Services.h"
#include "tests/beamdraw/FeuillesSorties.h"
#include "tests/DossierEssai.h"

namespace fs = std::filesystem;
using namespace sorties;

namespace {

// The documents folder is a fresh temporary one; launches are recorded.
struct Bureau : platform::Services {
  fs::path dossier;
  std::vector<std::string> messages, lancements;
  void showMessage(const std::string& t) override { messages.push_back(t); }
  // Returning true reports a successful launch to the caller although nothing is opened; the path
  // is kept so a test can count launches.
  bool launchDocument(const std::string& p) override {
    lancements.push_back(p);
    return true;
  }
  fs::path documentsFolder() override { return dossier; }
};

struct FichierSorties : Sorties {
  FichierSorties() {
    bureau.dossier = scratch_.chemin();
    platform::setServices(&bureau);
  }
  ~FichierSorties() override {
    // The registered pointer aims at the member bureau, so it is cleared here, in the body, before
    // the members are destroyed.
    platform::setServices(nullptr);
  }
  // A file that can't be opened gives an empty vector, not an error, so callers check the size
  // before indexing.
  std::vector<std::string> Lignes(const std::string& nom) const {
    std::ifstream in(bureau.dossier / "Durnafel" / nom);
    std::vector<std::string> v;
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  }
  essais::DossierEssai scratch_;
  Bureau bureau;
};

bool Contient(const std::vector<std::string>& v, const std::string& s) {
  return std::any_of(v.begin(), v.end(), [&](const std::string& l) { return l.find(s) != std::string::npos; });
}

// The search is case-sensitive, hence both spellings of NaN; a failure prints the offending line.
void SansNombreInfini(const std::vector<std::string>& v) {
  for (const std::string& l : v) {
    EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
    EXPECT_EQ(l.find("INF"), std::string::npos) << l;
    EXPECT_EQ(l.find("nan"), std::string::npos) << l;
  }
}

}  // namespace

TEST_F(FichierSorties, NotesAndCurvesOfAContinuousBeamAreWritten) {
  projets_types::Poutre_Continue();
  Calcule_Notes();
  Module1::FDessinNC->Enregistre_Fichier("Temp_NC.DRNF", "");
  const auto nc = Lignes("Temp_NC.DRNF");
  // Fatal on purpose: nc[0] and nc[2] below would read out of bounds on a missing or short file.
  ASSERT_GT(nc.size(), 3u);
  EXPECT_EQ(nc[0], "DRNF");
  // Liste_Objet is read from index 1 to Dim_Liste, so Dim_Liste is also the number of objects,
  // expected on the third line.
  EXPECT_EQ(nc[2], std::to_string(Module1::FDessinNC->Dim_Liste));
  // rfind(calque, 0) == 0 accepts a match at the line's start only, and the tab ends the number:
  // "Poutre 1\t" doesn't match "Poutre 10".
  for (const char* calque : {"Poutre 1\t", "Poutre 2\t", "Poutre 3\t"})
    EXPECT_TRUE(std::any_of(nc.begin(), nc.end(), [&](const std::string& l) { return l.rfind(calque, 0) == 0; }))
        << calque;
  EXPECT_TRUE(Contient(nc, "Réactions appuis gauche et droit :"));
  EXPECT_TRUE(Contient(nc, "Flèche nuisible"));
  SansNombreInfini(nc);

  // The curves of the same beam, one span after another.
  SubCalcul::Initialise_Var_Calcul();
  // Analyses each span again before drawing it, and leaves FlDessinCourbes true until the Sorties
  // destructor resets it.
  Courbes_Projet();
  Module1::FDessinCourbe->Enregistre_Fichier("Temp_Dessin.DRNF", "");
  const auto c = Lignes("Temp_Dessin.DRNF");
  ASSERT_GT(c.size(), 3u);
  EXPECT_EQ(c[2], std::to_string(Module1::FDessinCourbe->Dim_Liste));
  EXPECT_TRUE(Contient(c, "Tranchant réduit gauche et droit : E.L.U."));
  EXPECT_TRUE(Contient(c, "Travée n°: 3"));
  SansNombreInfini(c);
  EXPECT_TRUE(bureau.messages.empty());
  // One launch for each of the two Enregistre_Fichier calls above.
  EXPECT_EQ(bureau.lancements.size(), 2u);
}
