// What a save calls for: nothing for an unchanged project, a question when another program
// wrote the file since, and the recovery files that keep a project nobody could save.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "project/Fichier.h"
#include "project/Recuperation.h"
#include "tests/project/ProjetTest.h"

using namespace projet_test;
namespace fs = std::filesystem;

namespace {

class Enregistrement : public ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    Fichier::Ouvert = {};
    ProjetComplet();
    projet_ = Chemin("projet.CRVN");
    ASSERT_TRUE(Fichier::Ecrit_Fichier(projet_).ok);
    // An hour ago: a write within the same clock tick still shows.
    fs::last_write_time(projet_, fs::last_write_time(projet_) - std::chrono::hours(1));
    ASSERT_TRUE(Fichier::Lit_Fichier(projet_).ok);
    Fichier::Retient(projet_, Fichier::Etat_Sur_Disque(projet_));
  }
  void TearDown() override {
    Fichier::Ouvert = {};
    ProjetFixture::TearDown();
  }
  // Another program's save: another file renamed over ours, as every careful writer does.
  void Ecrit_Par_Un_Autre(const std::string& texte) {
    EcritOctets(projet_ + ".autre", texte);
    fs::rename(projet_ + ".autre", projet_);
  }
  std::string projet_;
};

TEST_F(Enregistrement, OnlyAChangedProjectIsWrittenAndNeverOverAnothersSave) {
  using B = Fichier::Besoin;
  const std::string lu = Fichier::Texte_Projet();
  Module1::Entet->Feu = 3;
  const std::string modifie = Fichier::Texte_Projet();
  ASSERT_NE(modifie, lu);

  EXPECT_EQ(Fichier::A_Ecrire(projet_, lu), B::Rien);
  EXPECT_EQ(Fichier::A_Ecrire(projet_, modifie), B::Ecrire);
  EXPECT_EQ(Fichier::A_Ecrire(Chemin("ailleurs.CRVN"), lu), B::Ecrire);  // another path
  EXPECT_EQ(Fichier::A_Ecrire("", modifie), B::Rien);

  // Touched, or written back with the same bytes: nobody changed it.
  fs::last_write_time(projet_, fs::file_time_type::clock::now());
  EXPECT_FALSE(Fichier::Change_Sur_Disque());
  Ecrit_Par_Un_Autre(lu);
  EXPECT_EQ(Fichier::A_Ecrire(projet_, modifie), B::Ecrire);

  // Someone else's save: kept when ours has no change, a question when it has one.
  Ecrit_Par_Un_Autre(lu + "\n");
  EXPECT_TRUE(Fichier::Change_Sur_Disque());
  EXPECT_EQ(Fichier::A_Ecrire(projet_, lu), B::Rien);
  EXPECT_EQ(Fichier::A_Ecrire(projet_, modifie), B::Conflit);
  // Same size, same time, but another file.
  const auto date = fs::last_write_time(projet_);
  std::string meme_taille = LitOctets(projet_);
  meme_taille.back() = ' ';
  Ecrit_Par_Un_Autre(meme_taille);
  fs::last_write_time(projet_, date);
  EXPECT_EQ(Fichier::A_Ecrire(projet_, modifie), B::Conflit);

  // Once we have written it, it is ours again.
  ASSERT_TRUE(Fichier::Ecrit_Texte(projet_, modifie).ok);
  EXPECT_EQ(Fichier::A_Ecrire(projet_, modifie), B::Rien);

  // A file that went is written again, changed or not: memory holds the only copy.
  fs::remove(projet_);
  EXPECT_FALSE(Fichier::Change_Sur_Disque());
  EXPECT_EQ(Fichier::A_Ecrire(projet_, modifie), B::Ecrire);
}

TEST_F(Enregistrement, ARecoveryFileIsOfferedWhileNewerThanItsProject) {
  const fs::path etat = dossier_ / "etat";
  const char* avant = std::getenv("XDG_STATE_HOME");
  const std::string ancien = avant ? avant : "";
  ::setenv("XDG_STATE_HOME", etat.c_str(), 1);
  EXPECT_EQ(Recuperation::Dossier(), (etat / "corvane").string());

  Module1::Entet->Feu = 3;
  const std::string texte = Fichier::Texte_Projet();
  const Fichier::Etat_Disque disque = Fichier::Ouvert.disque;
  const std::string r = Recuperation::Ecrit(projet_, disque, texte);
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(fs::path(r).parent_path(), etat / "corvane");
  EXPECT_EQ(LitOctets(r), texte);
  // Two projects of one name in two folders keep apart.
  fs::create_directories(dossier_ / "autre");
  EXPECT_NE(Recuperation::Chemin((dossier_ / "autre" / "projet.CRVN").string()), r);

  auto offerts = Recuperation::A_Offrir();
  ASSERT_EQ(offerts.size(), 1u);
  EXPECT_EQ(offerts[0].fichier, r);
  EXPECT_EQ(offerts[0].projet, projet_);
  EXPECT_EQ(offerts[0].disque, disque);

  // Saved since: the project is newer, nothing is offered. Gone: offered again.
  fs::last_write_time(projet_, fs::last_write_time(r) + std::chrono::seconds(1));
  EXPECT_TRUE(Recuperation::A_Offrir().empty());
  fs::remove(projet_);
  EXPECT_EQ(Recuperation::A_Offrir().size(), 1u);

  Recuperation::Supprime(offerts[0]);
  EXPECT_TRUE(fs::is_empty(etat / "corvane"));

  // Nowhere to write it: said by an empty path.
  fs::remove_all(etat);
  EcritOctets(etat, "un fichier à la place du dossier");
  EXPECT_TRUE(Recuperation::Ecrit(projet_, disque, texte).empty());

  if (avant)
    ::setenv("XDG_STATE_HOME", ancien.c_str(), 1);
  else
    ::unsetenv("XDG_STATE_HOME");
}

}  // namespace
