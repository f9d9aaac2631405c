// The fire stability reminder: the title and the seven minimum values of the stored duration.

#include "base/NumberFormat.h"
#include "tests/Restaure.h"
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

// The durations and values with the separator of the user's language, as every number the
// program shows; the duration apart from "Rappel feu".
TEST_F(DialogFeuTest, ShowsTheRowOfTheDurationWithTheUsersSeparator) {
  struct Cas {
    double feu;
    const char* titre;
    std::vector<QString> valeurs;
  };
  const Cas table[] = {
      {0.5, "Rappel feu 0,5 h", {"5", "6", "12", "8", "2,5", "2,5", "1,5"}},
      {1, "Rappel feu 1 h", {"6", "7", "16", "11", "4", "2,5", "2"}},
      {1.5, "Rappel feu 1,5 h", {"8", "9", "20", "14", "5,5", "3,3", "2,5"}},
      {2, "Rappel feu 2 h", {"10", "11", "24", "17", "6,5", "4", "3"}},
      {3, "Rappel feu 3 h", {"14", "15", "32", "23", "8", "5,2", "3"}},
      {4, "Rappel feu 4 h", {"16,5", "17,5", "40", "29", "9", "6", "3,5"}},
      // No row: the title and the values stay as designed.
      {0.7, "Rappel feu", {"", "", "", "", "", "", ""}},
  };
  const essais::Restaure restaure(NumberFormat::DecimalSeparator);
  for (char sep : {',', '.'}) {
    NumberFormat::DecimalSeparator = sep;
    for (const Cas& c : table) {
      Module1::Entet->Feu = c.feu;
      seam.log.clear();
      std::vector<QString> vus;
      QString legende;
      Ouvre<ui::DialogFeu>([&](QDialog& d) {
        vus = Valeurs(d);
        legende = Controle<QLabel>(d, "StaticText2")->text();
      });
      std::vector<QString> attendues = c.valeurs;
      for (QString& v : attendues) v.replace(QLatin1Char(','), QLatin1Char(sep));
      EXPECT_EQ(seam.log, std::vector<std::string>{QString::fromUtf8(c.titre)
                                                       .replace(QLatin1Char(','), QLatin1Char(sep))
                                                       .prepend("dialog: ")
                                                       .toStdString()})
          << c.feu << " " << sep;
      EXPECT_EQ(vus, attendues) << c.feu << " " << sep;
      EXPECT_TRUE(legende.contains(QStringLiteral("2") + QLatin1Char(sep) + QStringLiteral("5 m"))) << legende.toStdString();
    }
  }
  // A second opening carries one duration in its title.
  NumberFormat::DecimalSeparator = '.';
  Module1::Entet->Feu = 2;
  seam.log.clear();
  Ouvre<ui::DialogFeu>([](QDialog&) {});
  EXPECT_EQ(seam.log.back(), "dialog: Rappel feu 2 h");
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
