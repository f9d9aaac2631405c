// Saving never costs the user work: an unchanged project is not written, another's save is
// not overwritten without a question, a failed write offers another place wherever it
// happens, and at the end of the session a project that cannot reach its file goes to a
// recovery file, offered back at the next start. The end of the session runs in a child: this
// test program run again with CORVANE_PANNE set, which plays the fault inside App1::Run.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/App1.h"
#include "base/EcritureAtomique.h"
#include "project/Fichier.h"
#include "project/Recuperation.h"
#include "platform/Seam.h"
#include "records/Module1.h"
#include "tests/app/Enfant.h"
#include "tests/app/Session.h"
#include "tests/DossierEssai.h"

namespace fs = std::filesystem;

namespace {

using testapp::Dossier_Test;
using testapp::Lit;

const fs::path Exemple = fs::path(CORVANE_SOURCE_DIR) / "examples" / "poutre-continue-3-travees.CRVN";
const std::string Ailleurs_Question = "yesno: Le projet n'a pas été enregistré. L'enregistrer dans un autre dossier ?";

void Ecrit(const fs::path& p, const std::string& texte) { std::ofstream(p, std::ios::binary) << texte; }

// Another program's save: a whole new file renamed over the project.
void Ecrit_Par_Un_Autre(const fs::path& p, const std::string& texte) {
  Ecrit(p.string() + ".autre", texte);
  fs::rename(p.string() + ".autre", p);
}

// ===== in the child: the end of the session after a fault =====

std::string panne;
std::string dossier_plein;

long Disque_Plein(int fd, const void* octets, std::size_t n) {
  std::error_code ec;
  const fs::path p = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
  if (!ec && p.string().rfind(dossier_plein, 0) == 0) {
    errno = ENOSPC;
    return -1;
  }
  return ::write(fd, octets, n);
}

void Joue_Panne() {
  const fs::path projet = Module1::OpenFile;
  const fs::path dossier = projet.parent_path();
  if (panne != "preferences") Module1::Entet->Feu = 1;  // the user's change
  std::error_code ec;
  if (panne == "lecture seule") {
    fs::permissions(dossier, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Root writes anywhere: it acts as nobody from here on.
    if (::geteuid() == 0 && (::setegid(65534) != 0 || ::seteuid(65534) != 0)) std::_Exit(5);
  } else if (panne == "remplace par un dossier") {
    fs::remove(projet);
    fs::create_directories(projet / "dedans");
  } else if (panne == "dossier supprime" || panne == "perdu") {
    fs::remove_all(dossier);
  } else if (panne == "disque plein") {
    dossier_plein = dossier.string() + "/";
    EcritureAtomique::Ecrit_Systeme = Disque_Plein;
  } else if (panne == "ecrit par un autre") {
    Ecrit_Par_Un_Autre(projet, Lit(projet) + "écrit par un autre\n");
  } else if (panne == "preferences") {
    fs::create_directories(fs::path(std::getenv("XDG_CONFIG_HOME")) / "CorvanePref" / "dedans");
  }
  std::raise(SIGTERM);
}

class Pannes : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* p = std::getenv("CORVANE_PANNE");
    if (!p) return;
    panne = p;
    qAddPreRoutine([] { QTimer::singleShot(0, Joue_Panne); });
    std::vector<std::string> args = {"corvane", std::getenv("CORVANE_DOCUMENT")};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());
    std::exit(App1::Run(argc, argv.data()));
  }
};

[[maybe_unused]] ::testing::Environment* const pannes = ::testing::AddGlobalTestEnvironment(new Pannes);

// ===== in the tests =====

class App1Enregistrement : public testapp::Session {
 protected:
  void SetUp() override {
    Module1::Poutre.clear();
    Module1::OpenFile.clear();
    App1::Event_Open();
    ::setenv("XDG_STATE_HOME", (Dossier_Test() / "etat").c_str(), 1);
    seam.log.clear();
  }
  void TearDown() override {
    ::unsetenv("XDG_STATE_HOME");
    std::error_code ec;
    fs::remove_all(Dossier_Test() / "etat", ec);
  }

  // A copy of the sample, an hour old, opened as the user opens it.
  fs::path Ouvre(const std::string& nom) {
    const fs::path p = Dossier_Test() / nom;
    fs::remove_all(p);
    fs::copy_file(Exemple, p);
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_TRUE(App1::Event_OpenDocument(p.string()));
    return p;
  }

  platform::ScriptedSeam seam;
};

TEST_F(App1Enregistrement, AnUnchangedProjectIsNeverWritten) {
  const fs::path p = Ouvre("Inchange.CRVN");
  const auto date = fs::last_write_time(p);
  App1::Edite_Fichier();  // the pages ended without a change
  App1::Article("FileFermer")->trigger();
  EXPECT_FALSE(Module1::FlOuvert);
  ASSERT_TRUE(App1::Event_OpenDocument(p.string()));
  App1::Article("FileQuitter")->trigger();
  EXPECT_EQ(fs::last_write_time(p), date);
  EXPECT_EQ(Lit(p), Lit(Exemple));
  EXPECT_EQ(seam.count("message: ") + seam.count("yesno: ") + seam.count("choice: "), 0);
}

// Two people on one project: B quits after A saved the same file.
TEST_F(App1Enregistrement, AnotherSaveIsKeptAndAChangeOverItAsksFirst) {
  // B changed nothing: A's save stays, and nobody is asked anything.
  fs::path p = Ouvre("Partage.CRVN");
  const std::string de_A = Lit(p) + "A\n";
  Ecrit_Par_Un_Autre(p, de_A);
  App1::Article("FileQuitter")->trigger();
  EXPECT_EQ(Lit(p), de_A);
  EXPECT_TRUE(seam.log.empty());

  struct Cas {
    const char* name;
    std::optional<int> choix;
    bool ecrit;          // B's project replaced A's file
    bool quitter_quand;  // "Quitter quand même ?" asked
  } const cas[] = {
      {"replace", 0, true, false},
      {"save elsewhere", 1, false, false},
      {"keep the file", 2, false, false},
      {"box closed", std::nullopt, false, true},
  };
  const fs::path ailleurs = Dossier_Test() / "Partage ailleurs.CRVN";
  for (const Cas& c : cas) {
    p = Ouvre("Partage.CRVN");
    Ecrit_Par_Un_Autre(p, de_A);
    Module1::Entet->Feu = 2;
    const std::string de_B = Fichier::Texte_Projet();
    seam.log.clear();
    seam.choiceAnswers.clear();
    if (c.choix) seam.choiceAnswers.push_back(*c.choix);
    seam.saveAnswers = {ailleurs.string()};
    fs::remove(ailleurs);
    App1::Article("FileQuitter")->trigger();
    ASSERT_FALSE(seam.log.empty()) << c.name;
    EXPECT_EQ(seam.log.front(),
              "choice: Le fichier « Partage.CRVN » a été modifié par ailleurs depuis que Corvane l'a "
              "ouvert ou enregistré. Le remplacer par le projet ouvert, enregistrer le projet ouvert "
              "ailleurs, ou garder le fichier tel qu'il est ? [Remplacer | *Enregistrer ailleurs... | "
              "Garder le fichier]")
        << c.name << ": Return saves elsewhere, losing nothing";
    EXPECT_EQ(Lit(p), c.ecrit ? de_B : de_A) << c.name;
    EXPECT_EQ(fs::exists(ailleurs), c.choix == 1) << c.name;
    if (c.choix == 1) {
      EXPECT_EQ(Lit(ailleurs), de_B);
      // The dialog proposes a name beside the file that replaces nobody's.
      EXPECT_EQ(seam.count("save: CRVN Partage (2).CRVN"), 1);
    }
    EXPECT_EQ(seam.count("yesno: Le projet n'a pas été enregistré. Quitter quand même ?"), c.quitter_quand)
        << c.name;
    seam.choiceAnswers = {2};  // closed, A's file kept
    App1::Article("FileFermer")->trigger();
    ASSERT_FALSE(Module1::FlOuvert) << c.name;
  }
}

// A failed write, at the end of a page, at "Fermer" or at "Quitter", offers another place right
// there, and names no command the menus do not have.
TEST_F(App1Enregistrement, AFailedWriteOffersAnotherPlaceWhereverItHappens) {
  struct Cas {
    const char* name;
    void (*ecrit)();
  } const cas[] = {
      {"end of the pages", [] { App1::Edite_Fichier(); }},
      {"Fermer", [] { App1::Article("FileFermer")->trigger(); }},
      {"Quitter", [] { App1::Article("FileQuitter")->trigger(); }},
  };
  for (const Cas& c : cas) {
    Ouvre("Echec.CRVN");
    Module1::Entet->Feu = 2;
    Module1::OpenFile = (Dossier_Test() / "dossier parti" / "Echec.CRVN").string();
    const fs::path ailleurs = Dossier_Test() / ("Echec " + std::string(c.name) + ".CRVN");
    seam.log.clear();
    seam.yesNoAnswers = {platform::MessageAnswer::Yes};
    seam.saveAnswers = {ailleurs.string()};
    const std::string attendu = Fichier::Texte_Projet();
    c.ecrit();
    EXPECT_EQ(seam.count("message: Le projet n'a pas pu être enregistré dans le fichier « Echec.CRVN » : son "
                         "dossier n'existe plus."),
              1)
        << c.name;
    for (const std::string& l : seam.log) EXPECT_EQ(l.find("enregistrez-le"), std::string::npos) << l;
    EXPECT_EQ(seam.count(Ailleurs_Question), 1) << c.name;
    EXPECT_EQ(seam.count("save: CRVN Echec.CRVN"), 1) << c.name;
    EXPECT_EQ(Lit(ailleurs), attendu) << c.name;
    if (Module1::FlOuvert) {
      EXPECT_EQ(Module1::OpenFile, ailleurs.string()) << c.name;
    }
    App1::Article("FileFermer")->trigger();
  }
}

TEST_F(App1Enregistrement, ARecoveryFileIsOfferedBackAtTheNextStart) {
  const fs::path p = Dossier_Test() / "Retrouve.CRVN";
  fs::copy_file(Exemple, p, fs::copy_options::overwrite_existing);
  fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(1));
  ASSERT_TRUE(Fichier::Lit_Fichier(p.string()).ok);
  Module1::Entet->Feu = 4;
  const std::string change = Fichier::Texte_Projet();
  Module1::Poutre.clear();

  struct Cas {
    const char* name;
    std::optional<int> choix;
    bool ouvert, garde;
  } const cas[] = {
      {"closed: kept for later", std::nullopt, false, true},
      {"removed", 1, false, false},
      {"opened", 0, true, false},
  };
  for (const Cas& c : cas) {
    const std::string r = Recuperation::Ecrit(p.string(), Fichier::Etat_Sur_Disque(p.string()), change);
    ASSERT_FALSE(r.empty());
    seam.log.clear();
    seam.choiceAnswers.clear();
    if (c.choix) seam.choiceAnswers.push_back(*c.choix);
    App1::Offre_Recuperations();
    ASSERT_EQ(seam.log.size(), 1u) << c.name;
    EXPECT_EQ(seam.log[0].rfind("choice: Un projet non enregistré a été retrouvé : « Retrouve.CRVN »", 0), 0u)
        << seam.log[0];
    EXPECT_NE(seam.log[0].find("[*Ouvrir | Supprimer]"), std::string::npos) << seam.log[0];
    EXPECT_EQ(Module1::FlOuvert, c.ouvert) << c.name;
    EXPECT_EQ(fs::exists(r), c.garde || c.ouvert) << c.name;
    EXPECT_EQ(Lit(p), Lit(Exemple)) << c.name;
    if (!c.garde && !c.ouvert) {
      EXPECT_TRUE(Recuperation::A_Offrir().empty());
    }
  }
  // Opened, it is the project of its own file: written there at quit, and then no longer kept.
  EXPECT_EQ(Module1::OpenFile, p.string());
  EXPECT_EQ(Fichier::Texte_Projet(), change);
  App1::Article("FileQuitter")->trigger();
  EXPECT_EQ(Lit(p), change);
  EXPECT_TRUE(Recuperation::A_Offrir().empty());
  EXPECT_TRUE(fs::is_empty(Recuperation::Dossier()));
}

// ----- the end of the session, in a child -----

fs::path Racine() {
  static const essais::DossierEssai d("fin");
  return d.chemin();
}

class App1FinSession : public ::testing::Test {
 protected:
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(Racine(), ec);
  }
};

struct Fin {
  test_enfant::Enfant enfant;
  fs::path config, projet;
  std::string erreurs, journal;
};

// Plays the fault in a child, with the sample opened from a folder of its own, and the state
// folder given (a relative one is under the configuration folder).
Fin Joue(const std::string& nom, const std::string& etat = "etat") {
  const fs::path config = Racine() / nom;
  fs::remove_all(config);
  fs::create_directories(config / "projets");
  // Open to all: the read-only case acts as nobody when run as root.
  fs::permissions(config, fs::perms::all);
  fs::permissions(config / "projets", fs::perms::all);
  const fs::path projet = config / "projets" / "Projet.CRVN";
  fs::copy_file(Exemple, projet);
  const fs::path state = fs::path(etat).is_absolute() ? fs::path(etat) : config / etat;
  Fin f{test_enfant::Lance("/proc/self/exe", config, {"--gtest_filter=App1FinSession.*"},
                           config / "stderr",
                           {"CORVANE_PANNE=" + nom, "CORVANE_DOCUMENT=" + projet.string(),
                            "XDG_STATE_HOME=" + state.string()}),
        config, projet, {}, {}};
  test_enfant::Attend(f.enfant);
  f.erreurs = Lit(f.config / "stderr");
  f.journal = Lit(f.config / "ERRORLOG");
  std::error_code ec;
  fs::permissions(f.projet.parent_path(), fs::perms::owner_all, fs::perm_options::add, ec);
  return f;
}

std::size_t Compte(const std::string& texte, const std::string& quoi) {
  std::size_t n = 0;
  for (std::size_t i = texte.find(quoi); i != std::string::npos; i = texte.find(quoi, i + quoi.size())) ++n;
  return n;
}

// The sample with the child's change, as the writer writes it.
std::string Change() {
  EXPECT_TRUE(Fichier::Lit_Fichier(Exemple.string()).ok);
  Module1::Entet->Feu = 1;
  return Fichier::Texte_Projet();
}

bool Root_Peut_Etre_Personne() {
  if (::geteuid() != 0) return true;
  if (::setegid(65534) != 0) return false;
  if (::seteuid(65534) != 0) {
    ::setegid(0);
    return false;
  }
  return ::seteuid(0) == 0 && ::setegid(0) == 0;
}

TEST_F(App1FinSession, EachWriteFaultLeavesTheChangeInARecoveryFileAndSaysWhere) {
  const std::string attendu = Change();
  struct Cas {
    std::string nom, raison;  // what the error output says of the fault
  };
  std::vector<Cas> pannes = {{"remplace par un dossier", "« Projet.CRVN » : un dossier porte son nom."},
                             {"dossier supprime", "« Projet.CRVN » : son dossier n'existe plus."},
                             {"disque plein", "« Projet.CRVN » : le disque est plein."},
                             {"ecrit par un autre", "« Projet.CRVN » a été modifié par ailleurs"}};
  if (Root_Peut_Etre_Personne())
    pannes.insert(pannes.begin(), {"lecture seule", "« Projet.CRVN » : le dossier ou le fichier est protégé en écriture."});
  for (const auto& [nom, raison] : pannes) {
    const Fin f = Joue(nom);
    EXPECT_NE(f.erreurs.find(raison), std::string::npos) << nom << "\n" << f.erreurs;
    ASSERT_TRUE(WIFEXITED(f.enfant.status)) << nom << "\n" << f.erreurs;
    EXPECT_EQ(WEXITSTATUS(f.enfant.status), 0) << nom << "\n" << f.erreurs;
    const fs::path dossier = f.config / "etat" / "corvane";
    std::vector<fs::path> recuperations;
    for (const auto& e : fs::directory_iterator(dossier))
      if (e.path().extension() == ".CRVN") recuperations.push_back(e.path());
    ASSERT_EQ(recuperations.size(), 1u) << nom << "\n" << f.erreurs;
    const fs::path r = recuperations[0];
    EXPECT_EQ(r.filename().string().rfind("Projet.", 0), 0u) << r;
    EXPECT_EQ(Lit(r), attendu) << nom;
    // Tried and said once, though the end of the session reaches the project twice.
    EXPECT_EQ(Compte(f.erreurs, "Le projet a été enregistré dans « " + r.string() + " »"), 1)
        << nom << "\n" << f.erreurs;
    EXPECT_EQ(Compte(f.erreurs, raison), 1) << nom << "\n" << f.erreurs;
    EXPECT_EQ(Compte(f.journal, r.string()), 1) << nom << "\n" << f.journal;
    if (nom == "lecture seule") {
      EXPECT_EQ(Lit(f.projet), Lit(Exemple));
    }
    if (nom == "ecrit par un autre") {
      EXPECT_EQ(Lit(f.projet), Lit(Exemple) + "écrit par un autre\n");  // the other's save stays
    }
  }
}

TEST_F(App1FinSession, NothingLeftToSaveItInEndsWithAFailureStatus) {
  // The project's folder gone and the state folder's place taken by a file.
  const fs::path bloque = Racine() / "etat bloque";
  fs::create_directories(Racine());
  Ecrit(bloque, "un fichier");
  const Fin f = Joue("perdu", bloque.string());
  ASSERT_TRUE(WIFEXITED(f.enfant.status)) << f.erreurs;
  EXPECT_EQ(WEXITSTATUS(f.enfant.status), 1) << f.erreurs;
  EXPECT_NE(f.erreurs.find("ses modifications sont perdues"), std::string::npos) << f.erreurs;

  // The preferences that cannot be written say so, and so does the exit status.
  const Fin g = Joue("preferences");
  ASSERT_TRUE(WIFEXITED(g.enfant.status)) << g.erreurs;
  EXPECT_EQ(WEXITSTATUS(g.enfant.status), 1) << g.erreurs;
  EXPECT_NE(g.erreurs.find("Les préférences n'ont pas pu être enregistrées"), std::string::npos) << g.erreurs;
  EXPECT_EQ(Lit(g.projet), Lit(Exemple));  // unchanged, not written
}

}  // namespace
