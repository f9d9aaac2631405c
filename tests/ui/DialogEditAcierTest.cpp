// "Ferraillage en travée": the user's bars replace the design's only when they provide the
// required sections with whole numbers of standard bars.

#include <QCheckBox>
#include <QLabel>

#include <cmath>
#include <numbers>

#include "calc/SubCalcul.h"
#include "tests/ui/Dialogues.h"
#include "ui/DialogEditAcier.h"
#include "ui/DialogEditAcier2.h"

using namespace testui;

namespace {

class DialogEditAcierTest : public Dialogues {
 protected:
  void SetUp() override {
    Dialogues::SetUp();
    using namespace SubCalcul;
    AI.Clear();
    E_AI.Clear();
    AI(0, 0) = 3, AI(0, 1) = 14;  // the design's choice: 3 HA 14, 2 HA 10 on top
    Nli = 1;
    S1 = 2, S2 = 10;
    IndC = false;
    SAI = 3 * std::numbers::pi * 12 * 12 / 400;  // exactly 3 HA 12
    SAC = 0;
  }
  // Types the rows (layer 1 .. 4, then the top bars) and presses "D'accord"; true when the
  // window was left.
  bool Saisit(std::vector<std::pair<const char*, const char*>> lignes, bool resistant = false) {
    bool ferme = false;
    Ouvre<ui::DialogEditAcier>([&](QDialog& d) {
      for (std::size_t k = 0; k < lignes.size(); ++k) {
        Tape(d, ("EditFieldNb" + std::to_string(k)).c_str(), lignes[k].first);
        Tape(d, ("EditFieldDiam" + std::to_string(k)).c_str(), lignes[k].second);
      }
      if (Controle<QCheckBox>(d, "CheckBox1")->isChecked() != resistant) Clique(d, "CheckBox1");
      Clique(d, "PushButton1");
      ferme = !d.isVisible();
      d.reject();
    });
    return ferme;
  }
};

TEST_F(DialogEditAcierTest, OpensOnTheDesignsChoice) {
  Ouvre<ui::DialogEditAcier>([&](QDialog& d) {
    EXPECT_EQ(Texte(d, "EditFieldNb0"), "3");
    EXPECT_EQ(Texte(d, "EditFieldDiam0"), "14");
    EXPECT_EQ(Texte(d, "EditFieldNb4"), "2");
    EXPECT_EQ(Controle<QLabel>(d, "StaticText11")->text(), "3.39");
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Ferraillage en travée"));
  });
}

TEST_F(DialogEditAcierTest, ATotalEqualToTheRequiredSectionIsStoredLayersMovedDown) {
  // Layers 1 and 3 filled, layer 2 with a count and no diameter: emptied, and layer 3 comes
  // down to row 1.
  ASSERT_TRUE(Saisit({{"2", "12"}, {"4", ""}, {"1", "12"}, {"", ""}, {"2", "10"}}, true));
  using namespace SubCalcul;
  EXPECT_EQ(Nli, 2);
  EXPECT_EQ(AI(0, 0), 2);
  EXPECT_EQ(AI(1, 0), 1);
  EXPECT_EQ(AI(1, 1), 12);
  EXPECT_EQ(AI(2, 0), 0);
  EXPECT_EQ(E_AI(1, 1), 12);
  EXPECT_EQ(S1, 2);
  EXPECT_EQ(E_S2, 10);
  EXPECT_TRUE(IndC && E_IndC);
}

// With no compression steel required the span may have no top bar: 0 bars, whatever
// diameter the row still shows, or both fields 0. Once compression steel is required the same
// row falls short of it.
TEST_F(DialogEditAcierTest, NoTopBarWhenNoCompressionSteelIsRequired) {
  for (const auto& [nb, diam] : {std::pair{"0", "10"}, std::pair{"0", "0"}, std::pair{"", ""}}) {
    SetUp();
    seam.log.clear();
    ASSERT_TRUE(Saisit({{"3", "12"}, {"", ""}, {"", ""}, {"", ""}, {nb, diam}})) << nb << " HA " << diam;
    EXPECT_EQ(seam.count("beep"), 0);
    EXPECT_EQ(SubCalcul::S1, 0);
    EXPECT_EQ(SubCalcul::E_S1, 0);
    EXPECT_EQ(SubCalcul::AI(0, 1), 12);
  }
  SetUp();
  SubCalcul::SAC = 0.5;
  seam.log.clear();
  EXPECT_FALSE(Saisit({{"3", "12"}, {"", ""}, {"", ""}, {"", ""}, {"0", "10"}}));
  EXPECT_EQ(seam.count("message: Une des sections à mettre en oeuvre n'est pas respectée !"), 1);
  EXPECT_EQ(SubCalcul::S1, 2);
}

TEST_F(DialogEditAcierTest, RefusalsStoreNothing) {
  struct Cas {
    const char* name;
    std::vector<std::pair<const char*, const char*>> lignes;
    double sac;
    const char* message;
  } cases[] = {
      {"bottom section short", {{"2", "12"}}, 0, "Une des sections à mettre en oeuvre n'est pas respectée !"},
      {"2.4 top bars checked as 2", {{"3", "12"}, {"", ""}, {"", ""}, {"", ""}, {"2.4", "12"}},
       2.3 * std::numbers::pi * 144 / 400, "Une des sections à mettre en oeuvre n'est pas respectée !"},
      {"fractional bars", {{"3.5", "12"}}, 0, "Le nombre de barres d'un lit doit être un nombre entier positif !"},
      {"negative bars", {{"4", "12"}, {"-1", "12"}}, 0,
       "Le nombre de barres d'un lit doit être un nombre entier positif !"},
      {"diameter outside the table", {{"3", "13"}}, 0, "Le diamètre d'un lit n'est pas un diamètre d'acier standard !"},
  };
  for (const Cas& c : cases) {
    SetUp();
    SubCalcul::SAC = c.sac;
    seam.log.clear();
    EXPECT_FALSE(Saisit(c.lignes)) << c.name;
    EXPECT_EQ(seam.count("beep"), 1) << c.name;
    EXPECT_EQ(seam.count(std::string("message: ") + c.message), 1) << c.name;
    EXPECT_EQ(SubCalcul::AI(0, 0), 3) << c.name;
    EXPECT_EQ(SubCalcul::E_AI(0, 0), 0) << c.name;
    EXPECT_EQ(SubCalcul::Nli, 1) << c.name;
    EXPECT_EQ(SubCalcul::S1, 2) << c.name;
    EXPECT_FALSE(SubCalcul::IndC) << c.name;
  }
}

TEST_F(DialogEditAcierTest, CancelStoresNothing) {
  Ouvre<ui::DialogEditAcier>([&](QDialog& d) {
    Tape(d, "EditFieldNb0", "5");
    Clique(d, "PushButton2");
  });
  EXPECT_EQ(SubCalcul::AI(0, 0), 3);
}

// ----- the cut-offs -----

TEST_F(DialogEditAcierTest, CutOffsMoveWithinOneCentimetreOfTheComputedExtent) {
  const char* refus = "message: Vous ne pouvez pas modifier les données ainsi !";
  struct Cas {
    const char* name;
    const char *debut1, *longueur1, *debut2;  // layer 1, then layer 2's start
    bool accepte;
  } cases[] = {
      {"unchanged", nullptr, nullptr, nullptr, true},
      {"a start under 0.01 later", "-0.165", "4.34", nullptr, true},
      {"a start 0.02 later", "-0.15", "4.34", nullptr, false},
      {"an end 0.02 earlier", "-0.17", "4.32", nullptr, false},
      {"earlier and longer", "-0.30", "5", nullptr, true},
      {"layer 2 refused, layer 1 not written", "-0.30", "5", "0.60", false},
  };
  for (const Cas& c : cases) {
    SetUp();
    using namespace SubCalcul;
    AI(0, 2) = -0.1734, AI(0, 3) = 4.3467;  // shown as -0.17 and 4.35
    AI(1, 0) = 2, AI(1, 1) = 12, AI(1, 2) = 0.5, AI(1, 3) = 3;
    seam.log.clear();
    bool ferme = false;
    Ouvre<ui::DialogEditAcier2>([&](QDialog& d) {
      EXPECT_FALSE(Controle<QLineEdit>(d, "EditFieldNb0")->isEnabled());
      if (c.debut1) Tape(d, "EditFieldAbsc0", c.debut1);
      if (c.longueur1) Tape(d, "EditFieldLong0", c.longueur1);
      if (c.debut2) Tape(d, "EditFieldAbsc1", c.debut2);
      Clique(d, "PushButton1");
      ferme = !d.isVisible();
      d.reject();
    });
    EXPECT_EQ(ferme, c.accepte) << c.name;
    EXPECT_EQ(seam.count(refus), c.accepte ? 0 : 1) << c.name;
    if (!c.accepte) {
      EXPECT_EQ(AI(0, 2), -0.1734) << c.name;
      EXPECT_EQ(E_AI(0, 2), 0) << c.name;
    } else {
      EXPECT_EQ(E_AI(0, 2), AI(0, 2)) << c.name;
    }
    // Unchanged, the computed cut-offs are stored exactly, not their rounding on screen.
    if (!c.debut1 && c.accepte) {
      EXPECT_EQ(E_AI(0, 2), -0.1734);
      EXPECT_EQ(E_AI(0, 3), 4.3467);
    }
  }
}

}  // namespace
