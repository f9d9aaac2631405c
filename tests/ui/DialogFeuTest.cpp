// The fire stability reminder: the title and the seven minimum values of the stored duration.

#include "tests/ui/Dialogues.h"
#include "ui/DialogFeu.h"

using namespace testui;

namespace {

using DialogFeuTest = Dialogues;

std::vector<QString> Valeurs(QDialog& d) {
  std::vector<QString> v;
  for (int i = 13; i <= 19; ++i)
    v.push_back(Controle<QLabel>(d, ("StaticText" + std::to_string(i)).c_str())->text());
  return v;
}

TEST_F(DialogFeuTest, ShowsTheRowOfTheDuration) {
  struct Cas {
    double feu;
    const char* titre;
    std::vector<QString> valeurs;
  };
  const Cas table[] = {
      {0.5, "Rappel feu0,5h", {"5", "6", "12", "8", "2,5", "2,5", "1,5"}},
      {1, "Rappel feu1h", {"6", "7", "16", "11", "4", "2,5", "2"}},
      {1.5, "Rappel feu1,5h", {"8", "9", "20", "14", "5,5", "3,3", "2,5"}},
      {2, "Rappel feu2h", {"10", "11", "24", "17", "6,5", "4", "3"}},
      {3, "Rappel feu3h", {"14", "15", "32", "23", "8", "5,2", "3"}},
      {4, "Rappel feu4h", {"16,5", "17,5", "40", "29", "9", "6", "3,5"}},
      // No row: the title and the values stay as designed.
      {0.7, "Rappel feu", {"", "", "", "", "", "", ""}},
  };
  for (const Cas& c : table) {
    Module1::Entet->Feu = c.feu;
    seam.log.clear();
    std::vector<QString> vus;
    Ouvre<ui::DialogFeu>([&](QDialog& d) { vus = Valeurs(d); });
    EXPECT_EQ(seam.log, std::vector<std::string>{std::string("dialog: ") + c.titre}) << c.feu;
    EXPECT_EQ(vus, c.valeurs) << c.feu;
  }
  // A second opening carries one duration in its title.
  Module1::Entet->Feu = 2;
  seam.log.clear();
  Ouvre<ui::DialogFeu>([](QDialog&) {});
  EXPECT_EQ(seam.log.back(), "dialog: Rappel feu2h");
}

TEST_F(DialogFeuTest, OkReturnAndTheCloseBoxCloseIt) {
  Module1::Entet->Feu = 1;
  const std::function<void(QDialog&)> sorties[] = {
      [](QDialog& d) { Clique(d, "PushButton1"); },
      [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); },
      [](QDialog& d) { d.close(); },
  };
  for (const auto& sortie : sorties) {
    bool cache = false;
    Ouvre<ui::DialogFeu>([&](QDialog& d) {
      sortie(d);
      cache = !d.isVisible();
    });
    EXPECT_TRUE(cache);
    EXPECT_DOUBLE_EQ(Module1::Entet->Feu, 1);
  }
}

}  // namespace
