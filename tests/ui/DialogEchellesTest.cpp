// The scales of the moment and shear curves: shown whole, stored as typed, both together.

#include "tests/ui/Dialogues.h"
#include "ui/DialogEchelles.h"

using namespace testui;

namespace {

using DialogEchellesTest = Dialogues;

TEST_F(DialogEchellesTest, StoresAsTypedAndShowsWholeNumbers) {
  QString m, t;
  Ouvre<ui::DialogEchelles>([&](QDialog& d) {
    m = Texte(d, "EditField1");
    t = Texte(d, "EditField2");
    Tape(d, "EditField1", "7.6");
    Tape(d, "EditField2", "20");
    Touche(d, "EditField2", Qt::Key_Return);
  });
  EXPECT_EQ(m, "10");
  EXPECT_EQ(t, "10");
  EXPECT_DOUBLE_EQ(SubDessin::EchM, 7.6);
  EXPECT_DOUBLE_EQ(SubDessin::EchT, 20);
  // Shown rounded; the field left untouched keeps the scale it stands for, not the rounding.
  Ouvre<ui::DialogEchelles>([&](QDialog& d) {
    m = Texte(d, "EditField1");
    Tape(d, "EditField2", "5");
    Clique(d, "PushButton1");
  });
  EXPECT_EQ(m, "8");
  EXPECT_DOUBLE_EQ(SubDessin::EchM, 7.6);
  EXPECT_DOUBLE_EQ(SubDessin::EchT, 5);
}

TEST_F(DialogEchellesTest, CancelAndTheCloseBoxWriteNothing) {
  SubDessin::EchM = 0.5;
  SubDessin::EchT = 12;
  for (auto sortie : {+[](QDialog& d) { Clique(d, "PushButton2"); },
                      +[](QDialog& d) { d.close(); }}) {
    Ouvre<ui::DialogEchelles>([&](QDialog& d) {
      Tape(d, "EditField1", "3");
      Tape(d, "EditField2", "4");
      sortie(d);
    });
    EXPECT_DOUBLE_EQ(SubDessin::EchM, 0.5);
    EXPECT_DOUBLE_EQ(SubDessin::EchT, 12);
  }
}

}  // namespace
