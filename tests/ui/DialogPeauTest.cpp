// The skin reinforcement rule: five whole numbers, all stored or none.

#include <QFontMetrics>
#include <QLabel>

#include "tests/ui/Dialogues.h"
#include "ui/Saisie.h"
#include "ui/DialogPeau.h"

using namespace testui;

namespace {

using DialogPeauTest = Dialogues;

// Drives the skin reinforcement dialog through the seam and reads Module1::Entet->Armapo back
// after each opening. Fields 0 to 4 land in slots 1 to 5 of the array, and slot 0 stays 0
// throughout. The fixture builds a new header before each test, so the starting rule is 60, 6, 25,
// 6, 25, and the refusal and cancel cases compare against exactly that.
const char* const Champs[] = {"EditFieldPeau(0)", "EditFieldPeau(1)", "EditFieldPeau(2)",
                              "EditFieldPeau(3)", "EditFieldPeau(4)"};

TEST_F(DialogPeauTest, OpensOnTheRuleAndStoresItTruncated) {
  std::vector<QString> vus;
  Ouvre<ui::DialogPeau>([&](QDialog& d) {
    for (const char* c : Champs) vus.push_back(Texte(d, c));
    // The first field opens with its text selected, so typing replaces the old value.
    EXPECT_EQ(Controle<QLineEdit>(d, Champs[0])->selectedText(), "60");
    Tape(d, Champs[0], "12.7");
    Tape(d, Champs[4], "30.9");
    Tape(d, Champs[3], "9");  // no bar of the steel table, drawn and weighed all the same
    Touche(d, Champs[2], Qt::Key_Return);
  });
  EXPECT_EQ(vus, (std::vector<QString>{"60", "6", "25", "6", "25"}));
  // 12.7 gives 12 and 30.9 gives 30, where rounding would give 13 and 31; the two untouched fields
  // keep 6 and 25.
  EXPECT_EQ(Module1::Entet->Armapo, (std::array<int, 6>{0, 12, 6, 25, 9, 30}));
  QString vu;
  Ouvre<ui::DialogPeau>([&](QDialog& d) { vu = Texte(d, Champs[0]); });
  EXPECT_EQ(vu, "12");
}

TEST_F(DialogPeauTest, OneValueNotAboveZeroAsStoredRefusesAllFive) {
  // 0.5 would be stored as 0, and the spacings divide the layout: refused with 0.
  const char* mauvais[] = {"", "0", "-2", "abc", "0.5"};
  // The other four fields hold a valid 40, so a store made field by field before the refusal would
  // leave a 40 in the array.
  for (int k = 0; k < 5; ++k)
    for (const char* m : mauvais) {
      seam.log.clear();
      bool ouvert = false;
      const int r = Ouvre<ui::DialogPeau>([&](QDialog& d) {
        for (const char* c : Champs) Tape(d, c, "40");
        Tape(d, Champs[k], m);
        Clique(d, "PushButton1");
        // Read while the dialog is still up: the Rejected result alone would not tell a window
        // left open from one that a cancel had closed.
        ouvert = d.isVisible();
      });
      EXPECT_EQ(r, QDialog::Rejected) << k << " " << m;
      EXPECT_TRUE(ouvert) << k << " " << m;
      EXPECT_EQ(seam.count("beep"), 1) << k << " " << m;
      EXPECT_EQ(Module1::Entet->Armapo, (std::array<int, 6>{0, 60, 6, 25, 6, 25})) << k << " " << m;
    }
}

TEST_F(DialogPeauTest, SeveralBadFieldsBeepOnceAndCancelWritesNothing) {
  Ouvre<ui::DialogPeau>([](QDialog& d) {
    Tape(d, Champs[1], "0");
    Tape(d, Champs[3], "");
    Clique(d, "PushButton1");
    Clique(d, "PushButton2");
  });
  EXPECT_EQ(seam.count("beep"), 1);
  EXPECT_EQ(Module1::Entet->Armapo, (std::array<int, 6>{0, 60, 6, 25, 6, 25}));
}

TEST_F(DialogPeauTest, ARefusalShowsItsWholeReasonInsideTheWindow) {
  for (const char* champ : {Champs[2], Champs[4], Champs[1]}) {
    Ouvre<ui::DialogPeau>([&](QDialog& d) {
      Tape(d, champ, "0");
      Clique(d, "PushButton1");
      // An ASSERT leaves only this lambda, so the loop still goes on to the next field.
      QLabel* l = ui::Ligne_Refus(&d);
      ASSERT_TRUE(l && l->isVisible()) << champ;
      EXPECT_TRUE(l->text().endsWith(QString::fromUtf8("nombre entier"))) << l->text().toStdString();
      // Every line of it within the label, and the label beside its field, on the screen.
      const int largeur = QFontMetrics(l->font()).horizontalAdvance(l->text());
      // A wrapped label can lose its last lines, so its height is checked; a single line can only
      // be cut at the side, so its width is.
      if (l->wordWrap())
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << champ;
      else
        EXPECT_LE(largeur, l->contentsRect().width()) << champ;
      EXPECT_TRUE(Refus_A_Cote(d, champ)) << champ;
      d.reject();
    });
  }
}

}  // namespace
