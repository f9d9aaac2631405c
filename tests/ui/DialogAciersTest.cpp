// The choice of bars: radio groups, whole-number fields and the fixed spacing's check.

#include <QCheckBox>
#include <QRadioButton>

#include "tests/ui/Dialogues.h"
#include "ui/DialogAciers.h"

using namespace testui;

namespace {

// Drives the bar-choice dialog as a user would and checks what it shows or leaves in the shared
// header, Module1::Entet. Each test passes Ouvre a callback that works the widgets by name while
// the dialog is open; what was stored is read from the header after that call. Confirming goes
// through PushButton1 or Return in a field, leaving through PushButton2, Escape or the close box.
// A refusal shows as one beep, a dialog still visible and a header unchanged.
bool Choisi(QDialog& d, const char* radio) { return Controle<QRadioButton>(d, radio)->isChecked(); }

using DialogAciersTest = Dialogues;

TEST_F(DialogAciersTest, OpensOnTheHeader) {
  TEntet& e = *Module1::Entet;
  e.Chm = 10;
  e.Cht = 8;
  // A false flag means fixed spacing, so RadioEspact(1) has to open checked.
  e.FlEspac_cadre_libre = false;
  e.Espact_utilisateur = 12;
  e.Inc_Espact_utilisateur = 3;
  e.Flsismique = true;
  Ouvre<ui::DialogAciers>([](QDialog& d) {
    EXPECT_TRUE(Choisi(d, "RadioMontage(2)"));
    EXPECT_EQ(Choisi(d, "RadioMontage(4)"), false);
    EXPECT_TRUE(Choisi(d, "RadioTrans(1)"));
    EXPECT_TRUE(Choisi(d, "RadioEspact(1)"));
    EXPECT_FALSE(Choisi(d, "RadioEspact(0)"));
    EXPECT_TRUE(Controle<QCheckBox>(d, "CheckBox1")->isChecked());
    const char* champs[] = {"EditFieldInf(0)", "EditFieldInf(1)", "EditFieldInf(2)",
                            "EditFieldInf(3)", "EditField1", "EditField2"};
    // The first four values are the header's own, since the test sets none of them; 12 and 3 are
    // the spacing and increment set above.
    const char* attendus[] = {"0", "2", "20", "10", "12", "3"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Texte(d, champs[i]), attendus[i]) << champs[i];
    // The first field opens with its whole text selected, so typing at once replaces the 0 instead
    // of adding to it.
    EXPECT_EQ(Controle<QLineEdit>(d, "EditFieldInf(0)")->selectedText(), "0");
  });
}

TEST_F(DialogAciersTest, AFixedSpacingIsCheckedAsItWillBeStored) {
  struct Cas {
    const char* texte;
    int stocke;  // 0: refused
  };
  // 0.5 would be stored as 0 cm, which the stirrup layout cannot step by: refused as 0 is.
  const Cas table[] = {{"", 0},    {"0", 0},     {"-5", 0},     {"abc", 0},
                       {"0.5", 0}, {"0.99", 0},  {"12.8", 12},  {"1", 1}};
  for (const Cas& c : table) {
    // A new header for each case keeps a value stored by one case from passing for the result of
    // the next, and the cleared log makes the beep count that of this case alone.
    Module1::Entet = std::make_shared<TEntet>();
    seam.log.clear();
    bool ouvert = false;
    const int r = Ouvre<ui::DialogAciers>([&](QDialog& d) {
      Clique(d, "RadioEspact(1)");
      Tape(d, "EditField1", c.texte);
      // This valid entry shows that a refusal is all or nothing: when 0.5 is refused, the 4 must
      // not reach Barmin_utilisateur, which stays 0.
      Tape(d, "EditFieldInf(0)", "4");
      Touche(d, "EditField1", Qt::Key_Return);
      ouvert = d.isVisible();
    });
    const bool admis = c.stocke != 0;
    EXPECT_EQ(r == QDialog::Accepted, admis) << c.texte;
    EXPECT_EQ(ouvert, !admis) << c.texte;
    EXPECT_EQ(seam.count("beep"), admis ? 0 : 1) << c.texte;
    const TEntet& e = *Module1::Entet;
    // A refused case keeps the new header's free spacing although the fixed button was clicked;
    // 12.8 is admitted, clears the flag and is stored as 12.
    EXPECT_EQ(e.FlEspac_cadre_libre, !admis) << c.texte;
    EXPECT_EQ(e.Espact_utilisateur, c.stocke) << c.texte;
    EXPECT_EQ(e.Barmin_utilisateur, admis ? 4 : 0) << c.texte;
  }
}

// Truncation goes toward zero: -3.7 gives -3 and -2.9 gives -2, where rounding would give -4 and
// -3.
TEST_F(DialogAciersTest, WholeNumbersAreTruncatedAndFreeSpacingTakesAnyNumber) {
  Ouvre<ui::DialogAciers>([](QDialog& d) {
    // The check for a positive spacing applies to the fixed choice only, so -3.7 is confirmed here
    // without a beep.
    Clique(d, "RadioEspact(0)");
    Tape(d, "EditField1", "-3.7");
    Tape(d, "EditField2", "-2.9");
    Tape(d, "EditFieldInf(0)", "3.9");
    Tape(d, "EditFieldInf(1)", "3,9");
    Tape(d, "EditFieldInf(2)", "12");
    Tape(d, "EditFieldInf(3)", "8");
    Clique(d, "CheckBox1");
    Clique(d, "PushButton1");
  });
  const TEntet& e = *Module1::Entet;
  EXPECT_TRUE(e.FlEspac_cadre_libre);
  EXPECT_EQ(e.Espact_utilisateur, -3);
  EXPECT_EQ(e.Inc_Espact_utilisateur, -2);
  EXPECT_EQ(e.Barmin_utilisateur, 3);
  EXPECT_EQ(e.Lipref_utilisateur, 3);
  EXPECT_EQ(e.Fimax_utilisateur, 12);
  EXPECT_EQ(e.Fimin_utilisateur, 8);
  EXPECT_TRUE(e.Flsismique);
  EXPECT_EQ(seam.count("beep"), 0);
}

// 14 and 12 match no button of their group, so each group opens on its button for 0, and
// confirming overwrites the old diameter.
TEST_F(DialogAciersTest, DiametersThatAreNoChoiceOpenAsLibreAndStoreZero) {
  Module1::Entet->Chm = 14;
  Module1::Entet->Cht = 12;
  Ouvre<ui::DialogAciers>([](QDialog& d) {
    EXPECT_TRUE(Choisi(d, "RadioMontage(4)"));
    EXPECT_TRUE(Choisi(d, "RadioTrans(3)"));
    Clique(d, "PushButton1");
  });
  EXPECT_EQ(Module1::Entet->Chm, 0);
  EXPECT_EQ(Module1::Entet->Cht, 0);

  const std::pair<const char*, int> montage[] = {
      {"RadioMontage(0)", 6}, {"RadioMontage(1)", 8}, {"RadioMontage(2)", 10},
      {"RadioMontage(3)", 12}, {"RadioMontage(4)", 0}};
  // The header is not renewed between passes, so each one opens on the diameter stored before it
  // and has to change it; the last goes from 12 back to 0.
  for (auto [radio, chm] : montage) {
    Ouvre<ui::DialogAciers>([&](QDialog& d) {
      Clique(d, radio);
      Clique(d, "PushButton1");
    });
    EXPECT_EQ(Module1::Entet->Chm, chm) << radio;
  }
}

// Qt makes radio buttons under one parent exclusive by default, so without separate groups a click
// on a diameter would clear the spacing choice.
TEST_F(DialogAciersTest, TheThreeRadioGroupsAreChosenApart) {
  Ouvre<ui::DialogAciers>([](QDialog& d) {
    Clique(d, "RadioTrans(1)");
    EXPECT_TRUE(Choisi(d, "RadioEspact(0)"));  // the spacing stays as it was
    EXPECT_TRUE(Choisi(d, "RadioMontage(0)"));
    EXPECT_FALSE(Choisi(d, "RadioTrans(3)"));
    Clique(d, "RadioEspact(1)");
    EXPECT_TRUE(Choisi(d, "RadioTrans(1)"));   // and the diameter too
    EXPECT_FALSE(Choisi(d, "RadioEspact(0)"));
    Clique(d, "RadioMontage(3)");
    EXPECT_TRUE(Choisi(d, "RadioTrans(1)"));
    EXPECT_TRUE(Choisi(d, "RadioEspact(1)"));
    EXPECT_FALSE(Choisi(d, "RadioMontage(0)"));
  });
}

TEST_F(DialogAciersTest, LeavingWithoutConfirmingWritesNothing) {
  const std::function<void(QDialog&)> sorties[] = {
      [](QDialog& d) { Clique(d, "PushButton2"); },
      [](QDialog& d) { Touche(d, "EditFieldInf(1)", Qt::Key_Escape); },
      [](QDialog& d) { d.close(); },
  };
  for (const auto& sortie : sorties) {
    Ouvre<ui::DialogAciers>([&](QDialog& d) {
      Clique(d, "RadioMontage(3)");
      Clique(d, "RadioTrans(2)");
      Tape(d, "EditFieldInf(1)", "5");
      Clique(d, "CheckBox1");
      sortie(d);
    });
    // A default header is the reference for all three exits, which holds because none of them may
    // write.
    const TEntet e;
    EXPECT_EQ(Module1::Entet->Chm, e.Chm);
    EXPECT_EQ(Module1::Entet->Cht, e.Cht);
    EXPECT_EQ(Module1::Entet->Lipref_utilisateur, e.Lipref_utilisateur);
    EXPECT_FALSE(Module1::Entet->Flsismique);
  }
}

TEST_F(DialogAciersTest, AfterARefusalTheCorrectedDialogStoresEveryEntry) {
  const int r = Ouvre<ui::DialogAciers>([](QDialog& d) {
    Tape(d, "EditFieldInf(2)", "25");
    Clique(d, "RadioMontage(1)");
    Clique(d, "RadioEspact(1)");
    Tape(d, "EditField1", "");
    Clique(d, "PushButton1");
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(Texte(d, "EditFieldInf(2)"), "25");
    Tape(d, "EditField1", "15");
    // The second confirmation must store the 25 and the diameter chosen before the refusal along
    // with the corrected 15.
    Clique(d, "PushButton1");
  });
  EXPECT_EQ(r, QDialog::Accepted);
  EXPECT_EQ(seam.count("beep"), 1);
  EXPECT_EQ(Module1::Entet->Fimax_utilisateur, 25);
  EXPECT_EQ(Module1::Entet->Chm, 8);
  EXPECT_EQ(Module1::Entet->Espact_utilisateur, 15);
  EXPECT_FALSE(Module1::Entet->FlEspac_cadre_libre);
}

}  // namespace
