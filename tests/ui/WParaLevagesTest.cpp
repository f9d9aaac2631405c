// The lifting parameters of precast beams: the first as a percentage, the rest as typed.

#include "tests/ui/Dialogues.h"
#include "ui/WParaLevages.h"

using namespace testui;

namespace {

using WParaLevagesTest = Dialogues;

// In the same order as Globales, so that one index serves for the field and its stored value.
const char* const Champs[] = {"EditField1", "EditField2", "EditField3", "EditField4",
                              "EditField5"};

std::vector<double> Globales() {
  return {Module1::PLevage_Lap, Module1::PLevage_Lap_mini, Module1::PLevage_Lap_maxi,
          Module1::PLevage_Long_maxi, Module1::PLevage_Larg_maxi};
}

// The stored 0.2 must read "20", and the first field opens with its text selected, ready to be
// typed over.
TEST_F(WParaLevagesTest, OpensOnTheSettingsWithTheFirstAsAPercentage) {
  std::vector<QString> vus;
  Ouvre<ui::WParaLevages>([&](QDialog& d) {
    for (const char* c : Champs) vus.push_back(Texte(d, c));
    EXPECT_EQ(Controle<QLineEdit>(d, "EditField1")->selectedText(), "20");
  });
  EXPECT_EQ(vus, (std::vector<QString>{"20", "0.5", "1.5", "4", "0.6"}));
  // 7 % is stored as 0.07, and 100 x 0.07 is not 7 in double precision: shown as typed.
  Module1::PLevage_Lap = 0.07;
  Ouvre<ui::WParaLevages>([&](QDialog& d) { vus[0] = Texte(d, "EditField1"); });
  EXPECT_EQ(vus[0], "7");
}

// Each row fills all five fields, so no setup is needed between rows, and the reopened dialog must
// show the last row, its "0,7" now written "0.7".
TEST_F(WParaLevagesTest, StoresWhatIsTypedOnReturn) {
  struct Cas {
    std::vector<const char*> textes;
    std::vector<double> stockes;
  };
  const Cas table[] = {
      {{"25", "0.4", "2", "3.5", "0.8"}, {0.25, 0.4, 2, 3.5, 0.8}},
      {{"0.5", "", "0", "1", "0"}, {0.005, 0, 0, 1, 0}},  // empty reads as 0
      {{"10", "1", "1", "6", "0,7"}, {0.1, 1, 1, 6, 0.7}},
  };
  for (const Cas& c : table) {
    const int r = Ouvre<ui::WParaLevages>([&](QDialog& d) {
      // The third row types the minimum 1 while the maximum still shows the 0 stored by the
      // second, so a pair out of order halfway through must not block the entry.
      for (int i = 0; i < 5; ++i) Tape(d, Champs[i], c.textes[i]);
      Touche(d, "EditField3", Qt::Key_Return);
    });
    EXPECT_EQ(r, QDialog::Accepted) << c.textes[0];
    const std::vector<double> g = Globales();
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(g[i], c.stockes[i]) << c.textes[0] << " " << i;
  }
  std::vector<QString> vus;
  Ouvre<ui::WParaLevages>([&](QDialog& d) {
    for (const char* c : Champs) vus.push_back(Texte(d, c));
  });
  EXPECT_EQ(vus, (std::vector<QString>{"10", "1", "1", "6", "0.7"}));
}

// An empty text reads as 0, which is accepted for the minimum in the test above but refused here
// like a typed 0.
TEST_F(WParaLevagesTest, NoGreatestDistanceBetweenHooksIsRefused) {
  // The hooks of a row are counted by dividing by it.
  for (const char* t : {"0", "-2", "", "x"}) {
    seam.log.clear();
    bool ouvert = false;
    const int r = Ouvre<ui::WParaLevages>([&](QDialog& d) {
      // A valid value in another field: the refusal of the fourth must keep this 30 from being
      // stored as 0.3.
      Tape(d, "EditField1", "30");
      Tape(d, "EditField4", t);
      Clique(d, "PushButton1");
      ouvert = d.isVisible();
    });
    EXPECT_EQ(r, QDialog::Rejected) << t;
    EXPECT_TRUE(ouvert) << t;
    EXPECT_EQ(seam.count("beep"), 1) << t;
    EXPECT_EQ(Globales(), (std::vector<double>{0.2, 0.5, 1.5, 4, 0.6})) << t;
  }
}

// Untouched, the first hook's share is judged as typed: one outside the first half of the
// beam is refused beside its field, one inside it kept to the bit.
TEST_F(WParaLevagesTest, AStoredShareIsJudgedThoughUntouched) {
  // As percentages these read 70, -10 and 7, against a range of 0 to 50: only the last is
  // accepted.
  for (const double part : {0.7, -0.1, 0.07}) {
    Module1::PLevage_Lap = part;
    seam.log.clear();
    const int r = Ouvre<ui::WParaLevages>([&](QDialog& d) { Clique(d, "PushButton1"); });
    const bool admise = part == 0.07;
    EXPECT_EQ(r, admise ? QDialog::Accepted : QDialog::Rejected) << part;
    EXPECT_EQ(seam.count("beep"), admise ? 0 : 1) << part;
    // Compared exactly in both outcomes: a refusal must not correct the stored share, nor an
    // acceptance round it.
    EXPECT_EQ(Module1::PLevage_Lap, part) << part;
  }
}

// The typed 9 is above the maximum of 1.5, so a way out that tried to judge or store it would be
// held by a refusal instead of closing.
TEST_F(WParaLevagesTest, CancelEscapeAndTheCloseBoxLeaveWithoutWriting) {
  const struct {
    const char* name;
    std::function<void(QDialog&)> sortie;
  } cases[] = {
      {"Annuler", [](QDialog& d) { Clique(d, "PushButton2"); }},
      {"Escape", [](QDialog& d) { Touche(d, "EditField2", Qt::Key_Escape); }},
      {"close box", [](QDialog& d) { d.close(); }},
  };
  for (const auto& c : cases) {
    bool ferme = false;
    const int r = Ouvre<ui::WParaLevages>([&](QDialog& d) {
      Tape(d, "EditField2", "9");
      c.sortie(d);
      // Read inside the callback, to see that the exit itself closed the dialog.
      ferme = !d.isVisible();
    });
    EXPECT_TRUE(ferme) << c.name;
    EXPECT_EQ(r, QDialog::Rejected) << c.name;
    EXPECT_EQ(Globales(), (std::vector<double>{0.2, 0.5, 1.5, 4, 0.6})) << c.name;
  }
}

}  // namespace
