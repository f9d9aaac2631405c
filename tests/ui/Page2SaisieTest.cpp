// The beam entry page: its opening and activation, showing a beam and reading it back, and
// the focus handlers that keep the current beam up to date.

#include "tests/ui/Saisie.h"

using namespace testui;

namespace {

using Page2Saisie = Saisie;

TEST_F(Page2Saisie, NewProjectOpensOnBeamZeroInEntryLayout) {
  Module1::Poutre.assign(1, std::make_shared<TPoutre>());
  Module1::Entet->Mn = 1000;
  Module1::nc = 0;
  Page([&](ui::Page2& p) {
    EXPECT_EQ(Module1::PoutreEditee, 0);
    EXPECT_EQ(Module1::NBPoutre, -1);
    EXPECT_EQ(p.FinCorrection->text(), "Fin");
    EXPECT_EQ(p.Supprimer_Inserer->text(), "Supprimer");
    EXPECT_TRUE(p.Supprimer->isHidden());
    EXPECT_TRUE(p.FinFichier->isHidden());
    EXPECT_TRUE(p.EditField25->isHidden());
    EXPECT_TRUE(p.CoupeBox->isChecked());
    EXPECT_EQ(p.EditFieldNum(1)->text(), "0");
    EXPECT_EQ(p.EditField19->text(), "1");
    EXPECT_EQ(Module1::nc, 1);
    EXPECT_EQ(p.StaticText(24)->text(), "G (kN/ml)");
    EXPECT_EQ(p.StaticText(25)->text(), "Q (kN/ml)");
    EXPECT_EQ(p.Bouton, -1);
    ASSERT_NE(Module1::FDessin, nullptr);
    EXPECT_EQ(p.pos(), QPoint(10, 50));
    // The first focus change stores beam 0.
    Saisit(p.EditFieldNum(0), "1");
    EXPECT_EQ(Module1::NBPoutre, 1);
    EXPECT_EQ(P(0).Num[0], 1);
    EXPECT_TRUE(P(0).FlCoupe);
    Appuie(p.Supprimer_Inserer);  // entry mode: ends the entry without the beam shown
  });
  EXPECT_EQ(Module1::NBPoutre, 0);
  EXPECT_EQ(Module1::FDessin, nullptr);
}

}  // namespace
