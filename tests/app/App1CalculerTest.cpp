// "Calculer..." end to end on the samples, offscreen, the seam answering every window with its
// default button: the drawing files written for the CAD program and handed to the system.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/App1.h"
#include "calc/SubCalcul.h"
#include "drawing/sheet/WDessin.h"
#include "platform/Desktop.h"
#include "platform/DesktopServices.h"
#include "platform/Seam.h"
#include "records/Module1.h"
#include "records/TPoutre.h"
#include "ui/DialogPoidsTotaux.h"
#include "tests/DossierEssai.h"

namespace fs = std::filesystem;

namespace {

fs::path Dossier() {
  static const essais::DossierEssai d("calculer");
  fs::create_directories(d / "Documents");
  return d.chemin();
}

std::vector<std::string> Lignes(const fs::path& p) {
  std::ifstream in(p);
  std::vector<std::string> v;
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// The layer records of a drawing file: name and its flags (active, visible, colour).
std::vector<std::pair<std::string, std::string>> Calques(const std::vector<std::string>& lignes) {
  std::vector<std::pair<std::string, std::string>> v;
  for (const std::string& l : lignes) {
    if (l.rfind("Poutre ", 0) != 0 || l.find('\t') == std::string::npos) continue;
    std::vector<std::string> champs;
    std::stringstream s(l);
    for (std::string c; std::getline(s, c, '\t');) champs.push_back(c);
    if (champs.size() >= 6) v.push_back({champs[0], champs[3] + champs[4] + champs[5]});
  }
  return v;
}

class App1Calculer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path config = Dossier() / "config";
    fs::create_directories(config);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("HOME", Dossier().c_str(), 1);
    platform::ensureApplication();
    platform::installDesktopServices();  // the documents folder, messages and launches
    App1::Construit_Menus();
  }
  static void TearDownTestSuite() {
    // The menu bar goes with the application, as the program lets it go at its end: left to
    // the process's exit it would outlive the windowing it belongs to.
    App1::Detruit_Menus();
    std::error_code ec;
    fs::remove_all(Dossier(), ec);
  }
  void SetUp() override {
    Module1::Poutre.clear();
    Module1::OpenFile.clear();
    App1::Event_Open();
    // Every window answered by its default button: "D'accord", "suivante".
    seam.onDialog = [](QDialog& d) {
      if (auto* b = d.findChild<QPushButton*>(QStringLiteral("PushButton1"))) b->click();
    };
  }
  void TearDown() override {
    if (auto* w = ui::DialogPoidsTotaux::Ouverte()) w->close();
    App1::Event_Close();
  }
  // A copy of the sample opened as the project.
  void Ouvre(const std::string& nom) {
    const fs::path copie = Dossier() / nom;
    fs::copy_file(fs::path(CORVANE_SOURCE_DIR) / "examples" / nom, copie, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(App1::Lit_Projet(copie.string()));
  }
  fs::path Fichier(const char* nom) const { return Dossier() / "Documents" / "Durnafel" / nom; }

  platform::ScriptedSeam seam;
};

TEST_F(App1Calculer, SamplesWrittenForTheCadProgram) {
  if (!App1::Coche("DessinNotesCalcul")) App1::Execute("DessinNotesCalcul");
  ASSERT_TRUE(App1::Coche("DessinEcran"));
  for (const char* nom : {"poutre-simple.CRVN", "poutre-continue-3-travees.CRVN", "poutre-prefa.CRVN"}) {
    SCOPED_TRACE(nom);
    Ouvre(nom);
    fs::remove_all(Dossier() / "Documents" / "Durnafel");
    seam.log.clear();
    ASSERT_TRUE(App1::Execute("FileCalculer"));
    EXPECT_EQ(seam.count("message: "), 0);  // no write refused
    EXPECT_EQ(seam.count("launch: "), 2);
    for (const char* fichier : {"Temp_Dessin.DRNF", "Temp_NC.DRNF"}) {
      const auto lignes = Lignes(Fichier(fichier));
      ASSERT_GT(lignes.size(), 3u) << fichier;
      EXPECT_EQ(lignes[0], "DRNF") << fichier;
      EXPECT_GT(std::stol(lignes[2]), 0) << fichier << ": objects";
      const auto calques = Calques(lignes);
      ASSERT_EQ(calques.size(), std::size_t(Module1::NBPoutre)) << fichier;
      for (std::size_t k = 0; k < calques.size(); ++k) {
        EXPECT_EQ(calques[k].first, "Poutre " + std::to_string(Module1::Poutre[k]->Num[0])) << fichier;
        EXPECT_EQ(calques[k].second, k == 0 ? "110" : "000") << fichier << ": layer " << k;
      }
      for (const std::string& l : lignes) {
        EXPECT_EQ(l.find("NaN"), std::string::npos) << fichier << ": " << l;
        EXPECT_EQ(l.find("INF"), std::string::npos) << fichier << ": " << l;
      }
    }
    EXPECT_EQ(Module1::FDessinP->Dim_Liste, 0);
    EXPECT_EQ(Module1::FDessinNC->Dim_Liste, 0);
    EXPECT_FALSE(Module1::FlEdition);
    ASSERT_TRUE(ui::DialogPoidsTotaux::Ouverte());
    EXPECT_NE(ui::DialogPoidsTotaux::Ouverte()->StaticText17->text(), "0.00");
  }
  App1::Execute("DessinNotesCalcul");  // back to the session's first choice
}

// A project file holding a beam outside the domain opens; "Calculer..." names that beam and
// why when its run ends, and draws and writes the others.
TEST_F(App1Calculer, ABeamOutsideTheDomainIsNamedAndTheOthersWritten) {
  Ouvre("poutre-simple.CRVN");
  for (int n : {2, 3}) {
    auto t = std::make_shared<TPoutre>(*Module1::Poutre[0]);
    t->Num = {n, 0, 0};
    if (n == 2) t->Don[0] = -4.5;
    Module1::Poutre.push_back(t);
  }
  Module1::NBPoutre = 3;
  const fs::path f = Dossier() / "hors-domaine.CRVN";
  Module1::OpenFile = f.string();
  ASSERT_TRUE(App1::Ecrit_Fichier());
  Module1::Poutre.clear();
  ASSERT_TRUE(App1::Lit_Projet(f.string()));
  ASSERT_EQ(Module1::NBPoutre, 3);
  fs::remove_all(Dossier() / "Documents" / "Durnafel");
  seam.log.clear();
  ASSERT_TRUE(App1::Execute("FileCalculer"));
  std::vector<std::string> messages;
  for (const auto& l : seam.log)
    if (l.rfind("message: ", 0) == 0) messages.push_back(l);
  ASSERT_EQ(messages.size(), 1u);
  // With the desktop's separator, '.' under the tests' C locale, as the pages show numbers.
  EXPECT_NE(messages[0].find("Poutre 2 : Portée = -4.5 m : attendu entre 0.1 et 100 m"), std::string::npos)
      << messages[0];
  const auto calques = Calques(Lignes(Fichier("Temp_Dessin.DRNF")));
  ASSERT_EQ(calques.size(), 2u);
  EXPECT_EQ(calques[0].first, "Poutre 1");
  EXPECT_EQ(calques[1].first, "Poutre 3");
}

// A run that draws nothing says why in its one message, and neither prints nor writes a sheet.
TEST_F(App1Calculer, NothingDrawnNothingPrintedOrWritten) {
  const std::string rien = "message: Rien n'a été dessiné, aucune feuille n'est imprimée ni enregistrée";
  const struct {
    const char* name;
    bool imprimante;
    int zone, premiere;  // the range the dialog shows and confirms
    double portee;
    std::string message;
  } cases[] = {
      {"no beam in the range, printer", true, 1, 7, 5.0, rien + " : aucune poutre du projet ne porte le numéro 7."},
      {"no beam in the range, files", false, 1, 7, 5.0, rien + " : aucune poutre du projet ne porte le numéro 7."},
      {"every beam named, printer", true, 0, -1, -4.5,
       rien + ".\n\nUne poutre n'a pas été dessinée :\n\nPoutre 1 : Portée = -4.5 m : attendu entre 0.1 et 100 m "
              "(une travée de bâtiment mesure de 10 cm à 100 m)."},
  };
  for (const auto& c : cases) {
    Ouvre("poutre-simple.CRVN");
    Module1::Poutre[0]->Don[0] = c.portee;
    SubCalcul::ZoneCalcul = c.zone;
    SubCalcul::Preum = c.premiere;
    if (c.imprimante) App1::Execute("DessinImprimante");
    fs::remove_all(Dossier() / "Documents" / "Durnafel");
    seam.log.clear();
    ASSERT_TRUE(App1::Execute("FileCalculer"));
    App1::Execute("DessinEcran");
    EXPECT_EQ(seam.count("message: "), 1) << c.name;
    EXPECT_EQ(seam.count(c.message), 1) << c.name;
    EXPECT_EQ(seam.count("print"), 0) << c.name;
    EXPECT_EQ(seam.count("launch: "), 0) << c.name;
    EXPECT_FALSE(fs::exists(Fichier("Temp_Dessin.DRNF"))) << c.name;
    EXPECT_EQ(Module1::FDessinP->Dim_Liste, 0) << c.name;
  }
  SubCalcul::ZoneCalcul = 0;
  SubCalcul::Plage = {};
}

TEST_F(App1Calculer, CancellingTheOptionsReminderEndsTheCommand) {
  Ouvre("poutre-simple.CRVN");
  seam.onDialog = [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("PushButton2"))->click(); };
  seam.log.clear();
  App1::Execute("FileCalculer");
  // The beam sheet's page is asked first, never having been set up this session.
  EXPECT_EQ(seam.log, (std::vector<std::string>{"page setup", "dialog: Rappel des options :"}));
  EXPECT_EQ(Module1::FDessinP->Dim_Liste, 0);
}

// "à l'imprimante": one print job a sheet, each beam and each note on pages of their own.
TEST_F(App1Calculer, PrintedEachBeamAndNoteOnItsOwnPage) {
  Ouvre("poutre-continue-3-travees.CRVN");
  App1::Execute("DessinNotesCalcul");
  App1::Execute("DessinImprimante");
  int n = 0;
  seam.onPrint = [&](QPrinter& p) {
    p.setOutputFileName(QString::fromStdString((Dossier() / ("feuille-" + std::to_string(++n) + ".pdf")).string()));
    return true;
  };
  App1::Execute("FileCalculer");
  App1::Execute("DessinEcran");
  App1::Execute("DessinNotesCalcul");
  EXPECT_EQ(seam.count("print"), 2);
  // The beam sheet's three beams, then the three notes, each on pages of their own.
  for (const char* pdf : {"feuille-1.pdf", "feuille-2.pdf"}) {
    std::ifstream in(Dossier() / pdf, std::ios::binary);
    std::stringstream flux;
    flux << in.rdbuf();
    const std::string texte = flux.str();
    int pages = 0;
    for (std::size_t p = texte.find("/Type /Page"); p != std::string::npos; p = texte.find("/Type /Page", p + 1))
      if (texte.compare(p, 12, "/Type /Pages") != 0) ++pages;
    EXPECT_GE(pages, 3) << pdf;
    // Kept for a person to look at, when asked.
    if (const char* d = std::getenv("CORVANE_RENDU"); d && *d)
      fs::copy_file(Dossier() / pdf, fs::path(d) / (std::string("calculer-") + pdf), fs::copy_options::overwrite_existing);
  }
  EXPECT_EQ(Module1::FDessinP->Dim_Liste, 0);
}

}  // namespace
