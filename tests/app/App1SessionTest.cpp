// The whole program in a child process: a session that opens a menu and quits in each of the
// ways a user can, and run-time failures that reach the crash report. The child is this test
// program run again with CORVANE_SCENARIO set: it plays the scenario as a user would (mouse and
// keyboard through Qt's own test events) inside App1::Run, then leaves through the program's
// own exit, static destructors included.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileOpenEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/App1.h"
#include "records/Module1.h"
#include "platform/Seam.h"
#include "tests/app/Enfant.h"
#include "tests/DossierEssai.h"

namespace fs = std::filesystem;

namespace {

// ===== in the child =====

std::string scenario;

QMenu* Menu(const char* nom) {
  for (QAction* m : App1::Barre()->actions())
    if (m->menu() && m->menu()->objectName() == QLatin1String(nom)) return m->menu();
  return nullptr;
}

// Opens the "Fichier" menu by a click on its title, or by Alt+F.
QMenu* Ouvre_Fichier(bool clavier) {
  QMenuBar* b = App1::Barre();
  QMenu* fichier = Menu("Fichier");
  if (clavier) {
    // The keys go to the strip once the user has brought it to the front.
    b->activateWindow();
    while (!QTest::qWaitForWindowActive(b)) {
    }
    QTest::keyClick(b, Qt::Key_F, Qt::AltModifier);
  } else {
    QTest::mouseClick(b, Qt::LeftButton, {}, b->actionGeometry(fichier->menuAction()).center());
  }
  if (!fichier->isVisible()) {
    std::fputs("scenario: the Fichier menu did not open\n", stderr);
    std::_Exit(3);
  }
  return fichier;
}

void Clique(QMenu* menu, const char* article) {
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(App1::Article(article)).center());
}

void Joue() {
  // The program loaded Qt's French texts at start: its questions answer "Oui" and "Non".
  if (QCoreApplication::translate("QPlatformTheme", "&Yes") != QLatin1String("&Oui")) {
    std::fputs("scenario: Qt's own texts are not French\n", stderr);
    std::_Exit(4);
  }
  if (scenario == "quitter") {
    Clique(Ouvre_Fichier(false), "FileQuitter");
  } else if (scenario == "ctrl+q") {
    QMenu* fichier = Ouvre_Fichier(true);
    QTest::keyClick(fichier, Qt::Key_Escape);
    QTest::keyClick(App1::Barre(), Qt::Key_Q, Qt::ControlModifier);
  } else if (scenario == "fermeture") {
    QMenu* fichier = Ouvre_Fichier(false);
    QTest::keyClick(fichier, Qt::Key_Escape);
    App1::Barre()->windowHandle()->close();  // the window's close box
  } else if (scenario == "sigterm") {
    Ouvre_Fichier(false);
    std::raise(SIGTERM);
  } else if (scenario == "dossier parti") {
    // The open project's folder removed behind the program's back, then "Quitter".
    std::error_code ec;
    fs::remove_all(fs::path(Module1::OpenFile).parent_path(), ec);
    Clique(Ouvre_Fichier(false), "FileQuitter");
  } else if (scenario == "commande en echec") {
    Clique(Ouvre_Fichier(false), "FileOuvrir");
  } else if (scenario == "evenement en echec") {
    QFileOpenEvent e(QString::fromLocal8Bit(std::getenv("CORVANE_DOCUMENT")));
    QCoreApplication::sendEvent(qApp, &e);
  }
  // Whatever remains to be done is the program's: a scenario that does not end it hangs, and
  // CTest's timeout says so.
}

// A failure deep inside a command or an event: the open dialog and the message boxes throw,
// except the crash report's own.
class SeamEnEchec : public platform::ScriptedSeam {
 public:
  platform::MessageAnswer messageBox(const std::string& text, platform::MessageButtons b) override {
    if (text.rfind("Crash!", 0) != 0) throw std::out_of_range("message box");
    return ScriptedSeam::messageBox(text, b);
  }
  std::optional<std::string> openFile(const platform::FileRequest&) override {
    throw std::out_of_range("open dialog");
  }
};

class Scenarios : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* s = std::getenv("CORVANE_SCENARIO");
    if (!s) return;
    scenario = s;
    // Played once the program has started: the timer waits for its event loop.
    qAddPreRoutine([] { QTimer::singleShot(0, Joue); });
    std::vector<std::string> args = {"corvane"};
    if (const char* d = std::getenv("CORVANE_DOCUMENT"); d && scenario != "evenement en echec")
      args.push_back(d);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());
    std::unique_ptr<platform::ScriptedSeam> seam;
    if (scenario.find("en echec") != std::string::npos) seam = std::make_unique<SeamEnEchec>();
    if (scenario == "dossier parti") {
      // The question after the failure answered "Oui", the save dialog with a new place.
      seam = std::make_unique<platform::ScriptedSeam>();
      seam->yesNoAnswers = {platform::MessageAnswer::Yes};
      seam->saveAnswers = {std::getenv("CORVANE_SAUVE")};
    }
    std::exit(App1::Run(argc, argv.data()));
  }
};

[[maybe_unused]] ::testing::Environment* const scenarios =
    ::testing::AddGlobalTestEnvironment(new Scenarios);

// ===== in the test =====

std::string Lit(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

fs::path Racine() {
  static const essais::DossierEssai d("session");
  return d.chemin();
}

fs::path Dossier(const std::string& nom) {
  const fs::path d = Racine() / nom;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

class App1Session : public ::testing::Test {
 protected:
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(Racine(), ec);
  }
};

// Plays the scenario in a child and waits for its end. The document, if any, is given on the
// command line (or handed over by an event, as the scenario says).
test_enfant::Enfant Joue_Dans_Enfant(const std::string& nom, const fs::path& config,
                                     const fs::path& document,
                                     const std::vector<std::string>& en_plus = {}) {
  std::vector<std::string> env = {"CORVANE_SCENARIO=" + nom, "CORVANE_DOCUMENT"};
  if (!document.empty()) env.back() += "=" + document.string();
  env.insert(env.end(), en_plus.begin(), en_plus.end());
  test_enfant::Enfant c = test_enfant::Lance("/proc/self/exe", config,
                                             {"--gtest_filter=App1Session.*"}, config / "stderr", env);
  test_enfant::Attend(c);
  return c;
}

const fs::path Exemple = fs::path(CORVANE_SOURCE_DIR) / "examples" / "poutre-continue-3-travees.CRVN";

TEST_F(App1Session, OpeningAMenuThenQuittingInEveryWayExitsWithStatusZero) {
  for (const char* nom : {"quitter", "ctrl+q", "fermeture", "sigterm"}) {
    const fs::path config = Dossier(nom);
    const fs::path projet = config / "Projet.CRVN";
    fs::copy_file(Exemple, projet);
    const auto ancienne = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(projet, ancienne);

    const test_enfant::Enfant c = Joue_Dans_Enfant(nom, config, projet);
    if (!WIFEXITED(c.status)) {
      ADD_FAILURE() << nom << ": signal " << WTERMSIG(c.status) << "\n" << Lit(config / "stderr");
      continue;
    }
    EXPECT_EQ(WEXITSTATUS(c.status), 0) << nom << "\n" << Lit(config / "stderr");
    EXPECT_EQ(fs::last_write_time(projet), ancienne) << nom;  // unchanged: not written
    EXPECT_TRUE(fs::exists(config / "CorvanePref")) << nom;     // the close event ran
  }
}

TEST_F(App1Session, AFailureInACommandOrAnEventEndsInTheCrashReport) {
  const fs::path dessin = Dossier("dessin") / "Temp_Dessin.DRNF";
  std::ofstream(dessin) << "DRNF\n";
  struct Cas {
    const char* nom;
    fs::path document;
    std::string label;
  };
  const Cas cas[] = {
      {"commande en echec", {}, "App1:_FileOuvrir_Action"},        // a menu command
      {"document en echec", dessin, "App1:Event_OpenDocument"},    // on the command line
      {"evenement en echec", dessin, "App1:Event_OpenDocument"},   // handed over while running
  };
  for (const auto& [nom, document, label] : cas) {
    const fs::path config = Dossier(nom);
    const test_enfant::Enfant c = Joue_Dans_Enfant(nom, config, document);
    if (!WIFEXITED(c.status)) {
      ADD_FAILURE() << nom << ": signal " << WTERMSIG(c.status) << "\n" << Lit(config / "stderr");
      continue;
    }
    EXPECT_EQ(WEXITSTATUS(c.status), 1) << nom << "\n" << Lit(config / "stderr");
    const std::string log = Lit(config / "ERRORLOG");
    EXPECT_EQ(log.rfind("Crash!", 0), 0u) << nom << ": " << log;
    EXPECT_NE(log.find("'OutOfBoundsException'"), std::string::npos) << nom << ": " << log;
    EXPECT_NE(log.find("'" + label + "'"), std::string::npos) << nom << ": " << log;
  }
}

TEST_F(App1Session, AProjectWhoseFolderWentIsSavedWhereTheUserChoosesAtQuit) {
  const fs::path config = Dossier("dossier parti");
  const fs::path projet = config / "parti" / "Projet.CRVN";
  fs::create_directories(projet.parent_path());
  fs::copy_file(Exemple, projet);
  const fs::path ailleurs = config / "Projet sauvé.CRVN";
  const test_enfant::Enfant c = Joue_Dans_Enfant("dossier parti", config, projet,
                                                 {"CORVANE_SAUVE=" + ailleurs.string()});
  ASSERT_TRUE(WIFEXITED(c.status)) << Lit(config / "stderr");
  EXPECT_EQ(WEXITSTATUS(c.status), 0) << Lit(config / "stderr");
  EXPECT_FALSE(fs::exists(projet.parent_path()));
  // The whole project, as the program wrote the sample.
  EXPECT_EQ(Lit(ailleurs), Lit(Exemple));
}

}  // namespace
