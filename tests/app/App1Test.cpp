// The application shell: its menu bar, the project commands, the fire duration menu, a
// document handed over by the system, and the program starting and quitting in a child process.

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/App1.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/PageSetup.h"
#include "drawing/model/WDModule1.h"
#include "records/Module1.h"
#include "calc/SubCalcul.h"
#include "platform/Desktop.h"
#include "platform/Seam.h"
#include "project/Fichier.h"
#include "tests/app/Enfant.h"
#include "tests/app/Session.h"

namespace fs = std::filesystem;

namespace {

using testapp::Dossier_Test;
using testapp::Lit;

void Ecrit(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

const std::string DRNF_Message = "Désolé, veuillez lancer Durnafel avant Corvane. Merci.";

class App1Test : public testapp::Session {
 protected:
  void SetUp() override {
    Module1::Poutre.clear();
    Module1::OpenFile.clear();
    App1::Event_Open();
    seam.log.clear();
  }

  // A new project through "Nouveau...", its file answered by the save dialog.
  fs::path Nouveau(const std::string& name) {
    const fs::path p = Dossier_Test() / name;
    seam.saveAnswers.push_back(p.string());
    App1::Article("FileNouveau")->trigger();
    return p;
  }

  platform::ScriptedSeam seam;
};

// ----- the menu bar -----

TEST_F(App1Test, MenuBarHoldsEveryMenuAndItemWithItsTextAndName) {
  using Items = std::vector<std::pair<std::string, std::string>>;
  // The durations with the desktop's decimal separator, as every number shown.
  const std::string sep = platform::LocaleDecimalSeparator();
  const std::vector<std::pair<std::string, Items>> attendu = {
      {"Corvane", {{"About", "A propos de Corvane ..."}}},
      {"Fichier",
       {{"FileNouveau", "Nouveau..."},
        {"FileOuvrir", "Ouvrir..."},
        {"FileFermer", "Fermer"},
        {"FileCorriger", "Corriger..."},
        {"FileCompleter", "Compléter..."},
        {"FileCalculer", "Calculer..."},
        {"FileFormat", "Format d'impression..."},
        {"FileQuitter", "Quitter"}}},
      {"Fixer",
       {{"FixerChoixAciers", "Le choix des aciers..."},
        {"FixerCoef_Caquot", "Le coefficient de Caquot..."},
        {"FixerCoef_K", "Le coefficient K..."},
        {"FixerAppuiprefa", "Appui préfa..."},
        {"FixerArmaPeau", "Armatures de peau..."},
        {"FixerAutres", "Autres..."},
        {"FixerParalevages", "Paramètres de levages..."}}},
      {"Dessiner",
       {{"DessinPoutres", "les poutres"},
        {"DessinNotesCalcul", "les notes de calculs"},
        {"DessinCourbes", "les courbes"},
        {"DessinImprimante", "à l'imprimante"},
        {"DessinEcran", "à l'écran"}}},
      {"Stabilité au feu",
       {{"Stableaufeu", "Aucune"},
        {"Stableaufeu", "0" + sep + "5 h"},
        {"Stableaufeu", "1 h"},
        {"Stableaufeu", "1" + sep + "5 h"},
        {"Stableaufeu", "2 h"},
        {"Stableaufeu", "3 h"},
        {"Stableaufeu", "4 h"}}},
  };
  std::vector<std::pair<std::string, Items>> vu;
  for (QAction* m : App1::Barre()->actions()) {
    ASSERT_NE(m->menu(), nullptr);
    Items items;
    for (QAction* a : m->menu()->actions())
      if (!a->isSeparator()) items.push_back({a->objectName().toStdString(), a->text().toStdString()});
    vu.push_back({m->text().remove(QLatin1Char('&')).toStdString(), items});
  }
  EXPECT_EQ(vu, attendu);
  // Alt and a letter open each menu (Alt+F, "Fichier"); no two titles share one.
  std::vector<std::string> mnemoniques;
  for (QAction* m : App1::Barre()->actions())
    mnemoniques.push_back(QKeySequence::mnemonic(m->text()).toString().toStdString());
  EXPECT_EQ(mnemoniques, (std::vector<std::string>{"Alt+C", "Alt+F", "Alt+I", "Alt+D", "Alt+S"}));

  // The fire items are one indexed group, each knowing its place.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(App1::Article("Stableaufeu", i)->data().toInt(), i);
  // Marks: the seven durations, the three drawings and the two outputs, nothing else.
  for (const std::string& n : App1::Noms_Articles()) {
    const bool coche = n == "Stableaufeu" || n.rfind("Dessin", 0) == 0;
    EXPECT_EQ(App1::Article(n)->isCheckable(), coche) << n;
  }
  // The one-of choices show as such: the two outputs, and the seven durations.
  auto groupe = [](const char* n, int i = 0) { return App1::Article(n, i)->actionGroup(); };
  for (auto [nom, taille] : {std::pair{"DessinEcran", 2}, std::pair{"Stableaufeu", 7}}) {
    ASSERT_NE(groupe(nom), nullptr) << nom;
    EXPECT_TRUE(groupe(nom)->isExclusive()) << nom;
    EXPECT_EQ(groupe(nom)->actions().size(), taille) << nom;
  }
  EXPECT_EQ(groupe("DessinImprimante"), groupe("DessinEcran"));
  for (int i = 1; i < 7; ++i) EXPECT_EQ(groupe("Stableaufeu", i), groupe("Stableaufeu")) << i;
  for (const char* n : {"DessinPoutres", "DessinNotesCalcul", "DessinCourbes"})
    EXPECT_EQ(groupe(n), nullptr) << n;
}

// The three output sheets stand ready from the start, each on a page of its own, the beam
// sheet's turned so that its width is the page's long side.
TEST_F(App1Test, StartUpMakesTheThreeOutputSheetsEmptyOnTheirPages) {
  for (const auto* f : {&Module1::FDessinP, &Module1::FDessinNC, &Module1::FDessinCourbe}) {
    ASSERT_NE(*f, nullptr);
    EXPECT_EQ((*f)->Dim_Liste, 0);
    EXPECT_EQ((*f)->Largeur_Dessin, (*f)->MyPSetup->width());
  }
  EXPECT_GT(Module1::FDessinP->Largeur_Dessin, Module1::FDessinP->Hauteur_Dessin);
  EXPECT_LT(Module1::FDessinNC->Largeur_Dessin, Module1::FDessinNC->Hauteur_Dessin);
  EXPECT_NE(Module1::FDessinP->MyPSetup, Module1::FDessinNC->MyPSetup);
  EXPECT_NE(Module1::FDessinP->MyPSetup, Module1::FDessinCourbe->MyPSetup);
}

TEST_F(App1Test, PageSetupEmptiesTheSheetItSetsUp) {
  seam.onPageSetup = [](platform::PageSetup& s) { return s.setPaper("A3", 842, 1191); };
  Module1::FDessinP->Add_Line(0, 0, 10, 10, 1, 7, false, false);
  App1::Execute("FileFormat");
  EXPECT_EQ(seam.count("page setup"), 1);
  EXPECT_EQ(Module1::FDessinP->Dim_Liste, 0);
  EXPECT_EQ(Module1::FDessinP->Largeur_Dessin, 1191 - 36);
  // The curves print on the beam sheet's page.
  EXPECT_EQ(Module1::FDessinCourbe->Largeur_Dessin, 1191 - 36);
  EXPECT_EQ(Module1::FDessinNC->Largeur_Dessin, 595 - 36);

  // Only the notes drawn: the note sheet's page.
  Module1::FlOuvert = true;
  App1::Article("DessinPoutres")->setChecked(false);
  App1::Article("DessinCourbes")->setChecked(false);
  App1::Article("DessinNotesCalcul")->setChecked(true);
  App1::Execute("FileFormat");
  EXPECT_EQ(Module1::FDessinNC->Largeur_Dessin, 842 - 36);
  // A cancelled setup changes nothing.
  seam.onPageSetup = nullptr;
  Module1::FDessinNC->Add_Line(0, 0, 10, 10, 1, 7, false, false);
  App1::Execute("FileFormat");
  EXPECT_EQ(Module1::FDessinNC->Dim_Liste, 1);
  Module1::FlOuvert = false;
}

TEST_F(App1Test, EnablingFollowsTheOpenProjectAndTheEditMode) {
  struct Etats {
    bool aucun, ouvert, edition;
  };
  // Commands whose windows are not written yet stay disabled in every state.
  const std::map<std::string, Etats> attendu = {
      {"About", {true, true, true}},
      {"FileNouveau", {true, true, true}},
      {"FileOuvrir", {true, true, true}},
      {"FileFermer", {false, true, false}},
      {"FileCorriger", {true, true, false}},
      {"FileCompleter", {true, true, false}},
      {"FileCalculer", {true, true, false}},
      {"FileFormat", {true, true, true}},
      {"FileQuitter", {true, true, false}},
      {"FixerChoixAciers", {false, true, true}},
      {"FixerCoef_Caquot", {false, true, true}},
      {"FixerCoef_K", {false, true, true}},
      {"FixerAppuiprefa", {false, true, true}},
      {"FixerArmaPeau", {false, true, true}},
      {"FixerAutres", {false, true, true}},
      {"FixerParalevages", {false, true, true}},
      {"DessinPoutres", {false, true, true}},
      {"DessinNotesCalcul", {false, true, true}},
      {"DessinCourbes", {false, true, true}},
      {"DessinImprimante", {true, true, true}},
      {"DessinEcran", {true, true, true}},
      {"Stableaufeu", {false, true, true}},
  };
  auto verifie = [&](const char* etat, bool Etats::*champ) {
    App1::Event_EnableMenuItems();
    for (const auto& [nom, e] : attendu)
      for (int i = 0; i < (nom == "Stableaufeu" ? 7 : 1); ++i)
        EXPECT_EQ(App1::Article(nom, i)->isEnabled(), e.*champ) << etat << ": " << nom << " " << i;
  };
  EXPECT_EQ(App1::Noms_Articles().size(), attendu.size() + 6);

  verifie("no project", &Etats::aucun);
  Module1::FlOuvert = true;
  Module1::OpenFile = (Dossier_Test() / "x.CRVN").string();
  verifie("project open", &Etats::ouvert);
  Module1::FlEdition = true;
  verifie("editing", &Etats::edition);
  // A menu about to show runs the same rules.
  QMenu* fichier = nullptr;
  for (QAction* m : App1::Barre()->actions())
    if (m->menu()->objectName() == "Fichier") fichier = m->menu();
  ASSERT_NE(fichier, nullptr);
  Module1::FlEdition = true;
  emit fichier->aboutToShow();
  EXPECT_FALSE(App1::Article("FileFermer")->isEnabled());
  EXPECT_FALSE(App1::Article("FileQuitter")->isEnabled());
  Module1::FlEdition = false;
  emit fichier->aboutToShow();
  EXPECT_TRUE(App1::Article("FileFermer")->isEnabled());
}

TEST_F(App1Test, ProjectItemsCarryTheOpenFilesName) {
  Module1::OpenFile = (Dossier_Test() / "Halle & quai.CRVN").string();
  Module1::FlOuvert = true;
  App1::Event_EnableMenuItems();
  const std::pair<const char*, const char*> cas[] = {
      {"FileFermer", "Fermer Halle && quai.CRVN"},
      {"FileCorriger", "Corriger Halle && quai.CRVN..."},
      {"FileCompleter", "Compléter Halle && quai.CRVN..."},
      {"FileCalculer", "Calculer Halle && quai.CRVN..."},
      {"FileNouveau", "Nouveau..."},
  };
  for (auto [nom, texte] : cas) EXPECT_EQ(App1::Article(nom)->text().toStdString(), texte) << nom;
  Module1::FlOuvert = false;
  App1::Event_EnableMenuItems();
  EXPECT_EQ(App1::Article("FileFermer")->text().toStdString(), "Fermer");
  EXPECT_EQ(App1::Article("FileCalculer")->text().toStdString(), "Calculer...");
}

// ----- start-up -----

TEST_F(App1Test, OpenEventSetsTheStartingStateAndShowsNothing) {
  Module1::FlEdition = Module1::FlOuvert = Module1::FlCorrig = Module1::Fl_Completer = true;
  Module1::NBPoutre = 4;
  Module1::PF_DialCalcul.left = 33;
  App1::Event_Open();
  EXPECT_FALSE(Module1::FlEdition || Module1::FlOuvert || Module1::FlCorrig || Module1::Fl_Completer);
  EXPECT_EQ(Module1::NBPoutre, -1);
  EXPECT_EQ(Module1::grey, 0x7E7E7E);
  ASSERT_NE(Module1::Entet, nullptr);
  EXPECT_DOUBLE_EQ(WDModule1::rex, 72 / 2.54);
  EXPECT_GT(SubCalcul::Tab[5][2], 0);  // the steel table's masses are filled
  EXPECT_TRUE(seam.log.empty());       // a missing preferences file is no error
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

TEST_F(App1Test, TheStripStandsWhereAMenuBarWouldBe) {
  QMenuBar* b = App1::Barre();
  if (b->isNativeMenuBar()) GTEST_SKIP() << "the desktop's menu bar takes it";
  b->move(300, 200);  // wherever the window system would have put it
  App1::Montre_Barre();
  EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(b->frameGeometry().topLeft(),
            QGuiApplication::primaryScreen()->availableGeometry().topLeft());
  b->hide();
}

// ----- project commands -----

TEST_F(App1Test, NouveauCreatesOneEmptyBeamAndWritesTheProject) {
  seam.saveAnswers.clear();
  App1::Article("FileNouveau")->trigger();  // cancelled
  EXPECT_EQ(seam.log, std::vector<std::string>{"save: CRVN sans titre.CRVN"});
  EXPECT_FALSE(Module1::FlOuvert);

  const fs::path p = Nouveau("Nouveau.CRVN");
  EXPECT_TRUE(Module1::FlOuvert);
  EXPECT_FALSE(Module1::FlEdition);  // the entry sequence is over
  EXPECT_EQ(Module1::OpenFile, p.string());
  EXPECT_EQ(Module1::NBPoutre, -1);
  ASSERT_EQ(Module1::Poutre.size(), 1u);
  ASSERT_NE(Module1::Poutre[0], nullptr);
  EXPECT_EQ(Module1::Poutre[0]->Don[0], 0);
  EXPECT_TRUE(fs::exists(p));
  EXPECT_EQ(Lit(p).substr(0, 5), "4.30\n");
}

TEST_F(App1Test, FermerWritesAndOuvrirReadsBack) {
  const fs::path p = Nouveau("Aller-retour.CRVN");
  Module1::Poutre[0]->Num = {1, 0, 0};
  Module1::Poutre[0]->Don[0] = 5.25;
  Module1::NBPoutre = 1;
  Module1::Entet->Nomchan = "Gare";
  App1::Article("FileFermer")->trigger();
  EXPECT_FALSE(Module1::FlOuvert);
  EXPECT_EQ(Module1::NBPoutre, -1);
  EXPECT_TRUE(Module1::Poutre.empty());
  EXPECT_FALSE(App1::Article("FileFermer")->isEnabled());

  Module1::Entet->Nomchan.clear();
  EXPECT_FALSE(App1::OuvreFichier());  // the open dialog cancelled: still no project
  EXPECT_EQ(seam.log.back(), "open: CRVN");
  seam.openAnswers.push_back(p.string());
  App1::Article("FileOuvrir")->trigger();
  EXPECT_TRUE(Module1::FlOuvert);
  EXPECT_EQ(Module1::OpenFile, p.string());
  EXPECT_EQ(Module1::NBPoutre, 1);
  EXPECT_DOUBLE_EQ(Module1::Poutre.at(0)->Don[0], 5.25);
  EXPECT_EQ(Module1::Entet->Nomchan, "Gare");
  EXPECT_EQ(App1::Article("FileFermer")->text().toStdString(), "Fermer Aller-retour.CRVN");
  EXPECT_EQ(seam.count("message: "), 0);
}

TEST_F(App1Test, QuitterWritesTheOpenProjectFirst) {
  const fs::path p = Nouveau("Quitte.CRVN");
  Module1::NBPoutre = 1;
  Module1::Poutre[0]->Don[1] = 0.22;
  ASSERT_NE(Lit(p), Fichier::Texte_Projet());
  seam.log.clear();
  App1::Article("FileQuitter")->trigger();
  EXPECT_EQ(Lit(p), Fichier::Texte_Projet());
  EXPECT_TRUE(seam.log.empty());
}

TEST_F(App1Test, AProjectThatCannotBeWrittenStaysOpen) {
  Nouveau("Perdu.CRVN");
  Module1::NBPoutre = 1;
  Module1::OpenFile = (Dossier_Test() / "dossier absent" / "Perdu.CRVN").string();
  seam.log.clear();
  App1::Article("FileFermer")->trigger();
  EXPECT_EQ(seam.count("message: "), 1);
  EXPECT_TRUE(Module1::FlOuvert);
  EXPECT_EQ(Module1::Poutre.size(), 1u);

  // "Quitter" offers to save it elsewhere, then asks before leaving it unsaved; "Non" twice
  // stays, and so does a save dialog cancelled.
  for (auto ailleurs : {platform::MessageAnswer::No, platform::MessageAnswer::Yes}) {
    seam.log.clear();
    seam.yesNoAnswers = {ailleurs, platform::MessageAnswer::No};
    App1::Article("FileQuitter")->trigger();
    EXPECT_EQ(seam.log.size(), ailleurs == platform::MessageAnswer::Yes ? 4u : 3u);
    EXPECT_EQ(seam.count("yesno: Le projet n'a pas été enregistré. L'enregistrer dans un autre "
                         "dossier ?"), 1);
    EXPECT_EQ(seam.count("save: CRVN Perdu.CRVN"), ailleurs == platform::MessageAnswer::Yes);
    EXPECT_EQ(seam.log.back(), "yesno: Le projet n'a pas été enregistré. Quitter quand même ?");
    EXPECT_TRUE(Module1::FlOuvert);
  }
}

TEST_F(App1Test, AProjectThatCannotBeWrittenAtQuitIsSavedWhereTheUserChooses) {
  Nouveau("Sauve.CRVN");
  Module1::NBPoutre = 1;
  Module1::Poutre[0]->Don[0] = 7.5;
  Module1::OpenFile = (Dossier_Test() / "dossier parti" / "Sauve.CRVN").string();
  const fs::path ailleurs = Dossier_Test() / "Sauve ailleurs.CRVN";
  // The first place chosen cannot be written either: the dialog comes again.
  seam.log.clear();
  seam.yesNoAnswers = {platform::MessageAnswer::Yes};
  seam.saveAnswers = {(Dossier_Test() / "absent" / "x.CRVN").string(), ailleurs.string()};
  App1::Article("FileQuitter")->trigger();
  EXPECT_EQ(seam.count("save: CRVN Sauve.CRVN"), 2);
  EXPECT_EQ(seam.count("message: "), 2);
  EXPECT_EQ(seam.count("yesno: "), 1);
  EXPECT_EQ(Module1::OpenFile, ailleurs.string());
  EXPECT_EQ(Lit(ailleurs), Fichier::Texte_Projet());
  EXPECT_EQ(App1::Article("FileFermer")->text().toStdString(), "Fermer Sauve ailleurs.CRVN");
}

// Records where each file dialog opens.
class SeamDossiers : public platform::ScriptedSeam {
 public:
  std::vector<std::string> dossiers;
  std::optional<std::string> openFile(const platform::FileRequest& r) override {
    dossiers.push_back(r.folder);
    return ScriptedSeam::openFile(r);
  }
  std::optional<std::string> saveFile(const platform::FileRequest& r) override {
    dossiers.push_back(r.folder);
    return ScriptedSeam::saveFile(r);
  }
};

TEST_F(App1Test, FileDialogsStartInTheProjectsFolderElseTheLastOneUsed) {
  const fs::path a = Dossier_Test() / "dossier A", b = Dossier_Test() / "dossier B";
  fs::create_directories(a);
  fs::create_directories(b);
  SeamDossiers s;
  s.saveAnswers = {(a / "A.CRVN").string()};
  App1::Article("FileNouveau")->trigger();  // no project: the last folder of the session's
  s.saveAnswers = {(b / "B.CRVN").string()};
  App1::Article("FileNouveau")->trigger();  // the open project's folder
  App1::Article("FileOuvrir")->trigger();   // the open project's folder, now B; cancelled
  App1::Article("FileFermer")->trigger();
  App1::Article("FileOuvrir")->trigger();   // none open: the last folder used, B
  fs::remove_all(b);
  App1::Article("FileOuvrir")->trigger();   // gone: the documents folder
  ASSERT_EQ(s.dossiers.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(s.dossiers.begin() + 1, s.dossiers.end()),
            (std::vector<std::string>{a.string(), b.string(), b.string(), ""}));
}

TEST_F(App1Test, ADrawingFileHandedOverIsRefusedAndTheProjectUntouched) {
  const fs::path projet = Nouveau("Ouvert.CRVN");
  Module1::NBPoutre = 1;
  Module1::Poutre[0]->Don[0] = 3;
  ASSERT_TRUE(App1::Ecrit_Fichier());
  const std::string texte = Lit(projet);
  const auto date = fs::last_write_time(projet);
  const auto beam = Module1::Poutre[0];
  const fs::path dessin = Dossier_Test() / "Temp_Dessin.DRNF";
  Ecrit(dessin, "DRNF\n3.50\n1\n");

  seam.log.clear();
  EXPECT_FALSE(App1::Event_OpenDocument(dessin.string()));
  EXPECT_EQ(seam.log, std::vector<std::string>{"message: " + DRNF_Message});
  // "Ouvrir..." on one says the same.
  seam.openAnswers.push_back(dessin.string());
  App1::Article("FileOuvrir")->trigger();
  EXPECT_EQ(seam.log.back(), "message: " + DRNF_Message);

  EXPECT_TRUE(Module1::FlOuvert);
  EXPECT_EQ(Module1::OpenFile, projet.string());
  EXPECT_EQ(Module1::NBPoutre, 1);
  ASSERT_EQ(Module1::Poutre.size(), 1u);
  EXPECT_EQ(Module1::Poutre[0], beam);
  EXPECT_DOUBLE_EQ(beam->Don[0], 3);
  EXPECT_EQ(Lit(projet), texte);
  EXPECT_EQ(fs::last_write_time(projet), date);
}

TEST_F(App1Test, AProjectHandedOverIsOpened) {
  const fs::path p = Nouveau("Remis.CRVN");
  Module1::NBPoutre = 1;
  Module1::Poutre[0]->Don[0] = 7.5;
  App1::Article("FileFermer")->trigger();
  ASSERT_FALSE(Module1::FlOuvert);
  EXPECT_TRUE(App1::Event_OpenDocument(p.string()));
  EXPECT_TRUE(Module1::FlOuvert);
  EXPECT_DOUBLE_EQ(Module1::Poutre.at(0)->Don[0], 7.5);
  // A file that is no project is refused with the reader's message.
  const fs::path autre = Dossier_Test() / "note.txt";
  Ecrit(autre, "bonjour\n");
  EXPECT_FALSE(App1::Event_OpenDocument(autre.string()));
  EXPECT_EQ(seam.count("message: "), 1);
  EXPECT_EQ(Module1::OpenFile, p.string());
}

TEST_F(App1Test, NoProjectReplacesTheOpenOneWhileAnEntryOrARunWorksOnIt) {
  const fs::path ouvert = Nouveau("En saisie.CRVN");
  Module1::NBPoutre = 1;
  ASSERT_TRUE(App1::Ecrit_Fichier());
  const fs::path autre = Nouveau("Autre.CRVN");
  const auto beam = Module1::Poutre.at(0);
  Module1::FlEdition = true;
  seam.log.clear();
  EXPECT_FALSE(App1::Event_OpenDocument(ouvert.string()));
  // "Nouveau..." and "Ouvrir..." refuse before asking for a file, "Calculer..." before its
  // first dialog.
  seam.saveAnswers.push_back((Dossier_Test() / "Troisieme.CRVN").string());
  seam.openAnswers.push_back(ouvert.string());
  App1::Article("FileNouveau")->trigger();
  App1::Article("FileOuvrir")->trigger();
  App1::Execute("FileCalculer");  // greyed in the program's menu bar: as a global one's
  EXPECT_EQ(seam.log, (std::vector<std::string>{"beep", "beep", "beep", "beep"}));
  EXPECT_EQ(Module1::OpenFile, autre.string());
  EXPECT_FALSE(fs::exists(Dossier_Test() / "Troisieme.CRVN"));
  EXPECT_EQ(Module1::Poutre.at(0), beam);
  Module1::FlEdition = false;
  EXPECT_TRUE(App1::Event_OpenDocument(ouvert.string()));
  EXPECT_EQ(Module1::OpenFile, ouvert.string());
  seam.saveAnswers.clear();
  seam.openAnswers.clear();
}

// ----- the "Dessiner" and "Stabilité au feu" menus -----

TEST_F(App1Test, StableaufeuSetsTheDurationAndTheFireSettings) {
  Nouveau("Feu.CRVN");
  struct Cas {
    double feu;
    int mini;
    double chapeau;
  };
  const Cas table[] = {{0, 0, 0},     {0.5, 2, 0.25}, {1, 2, 0.3}, {1.5, 2, 0.4},
                       {2, 3, 0.5},   {3, 3, 0.55},   {4, 4, 0.6}};
  for (int i : {3, 0, 6, 1, 5, 2, 4}) {
    App1::Article("Stableaufeu", i)->trigger();
    EXPECT_DOUBLE_EQ(Module1::Entet->Feu, table[i].feu) << i;
    EXPECT_EQ(SubCalcul::Limini, table[i].mini) << i;
    EXPECT_EQ(SubCalcul::Barmini, table[i].mini) << i;
    EXPECT_DOUBLE_EQ(SubCalcul::FChap, table[i].chapeau) << i;
    for (int j = 0; j < 7; ++j) EXPECT_EQ(App1::Coche("Stableaufeu", j), i == j) << i << " " << j;
  }
  // An index the menu never gives changes nothing.
  App1::_Stableaufeu_Action(7);
  EXPECT_DOUBLE_EQ(Module1::Entet->Feu, 2);
  EXPECT_EQ(SubCalcul::Limini, 3);
  // The mark follows a duration read with a project.
  Module1::Entet->Feu = 1.5;
  App1::Event_EnableMenuItems();
  EXPECT_TRUE(App1::Coche("Stableaufeu", 3));
  EXPECT_FALSE(App1::Coche("Stableaufeu", 4));
}

TEST_F(App1Test, DessinerItemsTurnTheirMarkOverAndOutputIsOneOfTwo) {
  Nouveau("Dessin.CRVN");
  const bool poutres = App1::Coche("DessinPoutres");
  App1::Article("DessinCourbes")->trigger();
  EXPECT_TRUE(App1::Coche("DessinCourbes"));
  EXPECT_TRUE(SubCalcul::FlDessinCourbes);  // the design run sees the curves mode
  EXPECT_EQ(App1::Coche("DessinPoutres"), poutres);  // the curves mode leaves the others' marks
  App1::Article("DessinCourbes")->trigger();
  EXPECT_FALSE(App1::Coche("DessinCourbes"));
  EXPECT_FALSE(SubCalcul::FlDessinCourbes);
  ASSERT_TRUE(App1::Execute("DessinNotesCalcul"));
  const bool notes = App1::Coche("DessinNotesCalcul");
  App1::Article("DessinNotesCalcul")->trigger();
  EXPECT_NE(App1::Coche("DessinNotesCalcul"), notes);

  App1::Article("DessinImprimante")->trigger();
  EXPECT_TRUE(App1::Coche("DessinImprimante"));
  EXPECT_FALSE(App1::Coche("DessinEcran"));
  App1::Article("DessinImprimante")->trigger();  // chosen again, still chosen
  EXPECT_TRUE(App1::Coche("DessinImprimante"));
  App1::Article("DessinEcran")->trigger();
  EXPECT_TRUE(App1::Coche("DessinEcran"));
  EXPECT_FALSE(App1::Coche("DessinImprimante"));
  // An item the menus do not hold dispatches nothing.
  EXPECT_FALSE(App1::Execute("Inconnu"));
}

TEST_F(App1Test, OptionItemsOpenTheirDialogs) {
  Nouveau("Options.CRVN");
  const std::pair<const char*, const char*> table[] = {
      {"FixerChoixAciers", "Le choix des aciers..."},
      {"FixerCoef_Caquot", "Le coefficient de Caquot..."},
      {"FixerCoef_K", "Coefficient K"},
      {"FixerAppuiprefa", "Appui préfa..."},
      {"FixerArmaPeau", "Armatures de peau..."},
      {"FixerAutres", "Autres options"},
      {"FixerParalevages", "Paramètres de levages..."},
      {"About", "A propos de Corvane ..."},
  };
  for (auto [nom, titre] : table) {
    seam.log.clear();
    App1::Article(nom)->trigger();
    EXPECT_EQ(seam.log, std::vector<std::string>{std::string("dialog: ") + titre}) << nom;
  }
  // The scales are asked when the curves receive their mark, not when they lose it.
  const std::pair<bool, std::vector<std::string>> courbes[] = {
      {true, {"dialog: Choix des échelles"}}, {false, {}}, {true, {"dialog: Choix des échelles"}}};
  for (const auto& [coche, log] : courbes) {
    seam.log.clear();
    App1::Article("DessinCourbes")->trigger();
    EXPECT_EQ(App1::Coche("DessinCourbes"), coche);
    EXPECT_EQ(seam.log, log);
  }
  // The fire reminder follows every duration but "Aucune", with the duration already stored.
  seam.log.clear();
  App1::Article("Stableaufeu", 4)->trigger();
  App1::Article("Stableaufeu", 0)->trigger();
  App1::Article("Stableaufeu", 4)->trigger();
  EXPECT_EQ(seam.log, (std::vector<std::string>{"dialog: Rappel feu 2 h", "dialog: Rappel feu 2 h"}));
}

// ----- the program itself -----

using test_enfant::Attend;
using test_enfant::AttendQue;
using test_enfant::Enfant;

// The program itself, offscreen, with its own preferences folder and the given arguments.
Enfant Lance(const fs::path& config, const std::vector<std::string>& args, const fs::path& err) {
  return test_enfant::Lance(CORVANE_BIN, config, args, err);
}

// True once the program catches SIGTERM, that is once it can end cleanly on request.
bool AttendPret(Enfant& c) {
  return AttendQue(c, [&] {
    std::ifstream st("/proc/" + std::to_string(c.pid) + "/status");
    std::string ligne;
    while (std::getline(st, ligne))
      if (ligne.rfind("SigCgt:", 0) == 0 && (std::stoull(ligne.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1)
        return true;
    return false;
  });
}

TEST_F(App1Test, TheProgramStartsAndQuitsCleanlyWritingThePreferencesNotAnUnchangedProject) {
  const fs::path projet = Nouveau("Lance.CRVN");
  Module1::NBPoutre = 1;
  Module1::Poutre[0]->Don[0] = 4;
  ASSERT_TRUE(App1::Ecrit_Fichier());
  const auto ancienne = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(projet, ancienne);

  const fs::path config = Dossier_Test() / "enfant";
  fs::create_directories(config);
  Enfant c = Lance(config, {projet.string()}, config / "stderr");
  ASSERT_GT(c.pid, 0);
  ASSERT_TRUE(AttendPret(c));
  ::kill(c.pid, SIGTERM);  // the end of the session: as "Quitter"
  Attend(c);
  ASSERT_TRUE(WIFEXITED(c.status)) << Lit(config / "stderr");
  EXPECT_EQ(WEXITSTATUS(c.status), 0);
  EXPECT_TRUE(fs::exists(config / "CorvanePref"));   // the close event
  EXPECT_EQ(fs::last_write_time(projet), ancienne);  // opened from the command line, unchanged
  EXPECT_EQ(Lit(config / "CorvanePref").substr(0, 12), "CorvanePref\n");
}

// The start-up benchmark's measurement: the program notes when its window is shown, on the
// monotonic clock, with the processor time it has used, and ends by itself as "Quitter" does.
// How long it took is the benchmark's business; here only that it notes and ends.
TEST_F(App1Test, AskedToNoteItsStartUpTheProgramQuitsOnceItsWindowIsShown) {
  const fs::path projet = Nouveau("Mesure.CRVN");
  Module1::NBPoutre = 1;
  Module1::Poutre[0]->Don[0] = 5;
  ASSERT_TRUE(App1::Ecrit_Fichier());
  const fs::path config = Dossier_Test() / "enfant-mesure";
  fs::create_directories(config);
  const fs::path note = config / "demarrage.txt";
  Enfant c = test_enfant::Lance(CORVANE_BIN, config, {projet.string()}, config / "stderr",
                                {"CORVANE_MESURE_DEMARRAGE=" + note.string()});
  ASSERT_GT(c.pid, 0);
  Attend(c);
  ASSERT_TRUE(WIFEXITED(c.status)) << Lit(config / "stderr");
  EXPECT_EQ(WEXITSTATUS(c.status), 0);
  EXPECT_TRUE(fs::exists(config / "CorvanePref"));  // the close event ran
  std::istringstream lu(Lit(note));
  double moment = 0, processeur = 0;
  ASSERT_TRUE(lu >> moment >> processeur) << Lit(note);
  EXPECT_GT(moment, 0);
  EXPECT_GT(processeur, 0);
  EXPECT_TRUE(lu >> std::ws && lu.eof()) << Lit(note);  // two numbers and nothing else
}

// True once the running program listens for the documents of later launches.
bool AttendEcoute(Enfant& c, const fs::path& config) {
  const std::string nom = "@" + App1::Nom_Instance(config.string());
  return AttendQue(c, [&] { return Lit("/proc/net/unix").find(nom) != std::string::npos; });
}

bool AttendTexte(Enfant& c, const fs::path& p, const std::string& texte) {
  return AttendQue(c, [&] { return Lit(p).find(texte) != std::string::npos; });
}

TEST_F(App1Test, ALaterLaunchHandsItsDocumentsToTheRunningProgram) {
  const fs::path projet = Nouveau("Remis plus tard.CRVN");
  Module1::NBPoutre = 1;
  Module1::Poutre[0]->Don[0] = 6;
  ASSERT_TRUE(App1::Ecrit_Fichier());
  const fs::path config = Dossier_Test() / "enfant-second";
  fs::create_directories(config);
  const fs::path dessin = config / "Temp_Dessin.DRNF";
  Ecrit(dessin, "DRNF\n");

  Enfant premier = Lance(config, {}, config / "stderr-1");
  ASSERT_GT(premier.pid, 0);
  ASSERT_TRUE(AttendPret(premier));
  ASSERT_TRUE(AttendEcoute(premier, config));
  // Each later launch hands its document over and ends at once, successfully.
  for (const fs::path& doc : {projet, dessin}) {
    Enfant suivant = Lance(config, {doc.string()}, config / "stderr-2");
    ASSERT_GT(suivant.pid, 0);
    Attend(suivant);
    ASSERT_TRUE(suivant.fini && WIFEXITED(suivant.status)) << doc;
    EXPECT_EQ(WEXITSTATUS(suivant.status), 0) << doc;
  }
  // The documents are taken in order: once the drawing file is refused, the project is open.
  EXPECT_TRUE(AttendTexte(premier, config / "stderr-1", DRNF_Message)) << Lit(config / "stderr-1");
  // Unchanged, the open project is written at quit only when its file went: it comes back.
  const std::string texte = Lit(projet);
  fs::remove(projet);
  ::kill(premier.pid, SIGTERM);
  Attend(premier);
  ASSERT_TRUE(premier.fini && WIFEXITED(premier.status));
  EXPECT_EQ(WEXITSTATUS(premier.status), 0);
  EXPECT_EQ(Lit(projet), texte);
}

TEST_F(App1Test, TheProgramRefusesADrawingFileGivenOnItsCommandLine) {
  const fs::path config = Dossier_Test() / "enfant-drnf";
  fs::create_directories(config);
  const fs::path dessin = config / "Temp_NC.DRNF";
  Ecrit(dessin, "DRNF\n");
  Enfant c = Lance(config, {dessin.string()}, config / "stderr");
  ASSERT_GT(c.pid, 0);
  ASSERT_TRUE(AttendPret(c));
  ::kill(c.pid, SIGTERM);
  Attend(c);
  ASSERT_TRUE(c.fini && WIFEXITED(c.status));
  EXPECT_EQ(WEXITSTATUS(c.status), 0);
  // Offscreen, with nobody to answer, the message box reports its text on the error output.
  EXPECT_NE(Lit(config / "stderr").find(DRNF_Message), std::string::npos) << Lit(config / "stderr");
  EXPECT_EQ(Lit(dessin), "DRNF\n");
}

TEST_F(App1Test, WithoutADisplayTheProgramSaysSoInOneLineAndFails) {
  const fs::path config = Dossier_Test() / "sans-affichage";
  fs::create_directories(config);
  // No display at all, and a display that does not answer.
  for (const char* display : {"DISPLAY", "DISPLAY=:4242"}) {
    Enfant c = test_enfant::Lance(CORVANE_BIN, config, {}, config / "stderr",
                                  {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", display});
    Attend(c);
    ASSERT_TRUE(WIFEXITED(c.status)) << display << ": signal " << WTERMSIG(c.status);
    EXPECT_EQ(WEXITSTATUS(c.status), 1) << display;
    EXPECT_EQ(Lit(config / "stderr"),
              "Corvane : aucun affichage graphique n'est disponible, le programme ne peut pas "
              "démarrer.\n")
        << display;
  }
}

}  // namespace
