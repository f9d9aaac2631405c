// Caquot's coefficient, the coefficient K and the precast support width: one real each.

#include "tests/ui/Dialogues.h"
#include "ui/DialogValeur.h"

using namespace testui;

namespace {

// Runs the three one-field dialogs, each of which edits one real of the header. Tables of typed
// texts go through Verifie, which takes the dialog as a template argument and the header field as
// a pointer to member, so one loop serves all three. The remaining tests cover what a table
// cannot: the value shown on opening, the ways out that write nothing, and a correction made
// within one opening. What the window shows is captured inside the callback, and the header is
// checked once Ouvre has returned.
struct Cas {
  const char* texte;
  bool admis;
  double stocke;  // when accepted
};

// Adds to the shared fixture the table check that the domain tests below call with their own
// dialog and field.
class DialogValeurTest : public Dialogues {
 protected:
  // Types each text and presses Return: an accepted value is stored and the window hides, a
  // refused one beeps once and leaves the window open with the text as typed.
  template <class D>
  void Verifie(double TEntet::*champ, std::initializer_list<Cas> table) {
    // The field restarts from 0.5, a value that no accepted row stores, so a refusal that wrote
    // something and an acceptance that wrote nothing both show up.
    for (const Cas& c : table) {
      (*Module1::Entet).*champ = 0.5;
      seam.log.clear();
      bool ouvert = false;
      QString reste;
      const int r = Ouvre<D>([&](QDialog& d) {
        Tape(d, "EditField1", c.texte);
        Touche(d, "EditField1", Qt::Key_Return);
        ouvert = d.isVisible();
        reste = Texte(d, "EditField1");
      });
      EXPECT_EQ(r == QDialog::Accepted, c.admis) << c.texte;
      EXPECT_EQ(!ouvert, c.admis) << c.texte;
      EXPECT_EQ(seam.count("beep"), c.admis ? 0 : 1) << c.texte;
      EXPECT_DOUBLE_EQ((*Module1::Entet).*champ, c.admis ? c.stocke : 0.5) << c.texte;
      if (!c.admis) {
        // A refused text is neither cleared nor reformatted, so the user can correct it in place.
        EXPECT_EQ(reste, QString::fromUtf8(c.texte));
      }
    }
  }
};

// The beams' domain: a divisor of the support moments from 1 to 20.
TEST_F(DialogValeurTest, CaquotTakesOneToTwentyAndRefusesTextThatIsNoNumber) {
  // 0.99 and 1 sit on either side of the lower bound, and 20 is still inside. An empty field is
  // refused here, whereas the other two dialogs store it as 0.
  Verifie<ui::DialogCaquot>(&TEntet::Caq, {{"0", false, 0},
                                           {"-1", false, 0},
                                           {"", false, 0},
                                           {"abc", false, 0},
                                           {"0.99", false, 0},
                                           {"1", true, 1},
                                           {"8.5", true, 8.5},
                                           {"20", true, 20},
                                           {"1e3", false, 0}});
}

TEST_F(DialogValeurTest, KTakesZeroToOneBothIncluded) {
  // The comma is read as a decimal separator too: "0,4" stores the same 0.4 as "0.4". 1.01 and
  // -0.01 fall just outside the two bounds.
  Verifie<ui::DialogK>(&TEntet::CK, {{"0", true, 0},
                                     {"1", true, 1},
                                     {"0.4", true, 0.4},
                                     {"1.01", false, 0},
                                     {"-0.01", false, 0},
                                     {"0,4", true, 0.4},
                                     {"", true, 0},
                                     {"abc", false, 0}});
}

TEST_F(DialogValeurTest, AppuiTakesEveryWidthInCentimetres) {
  // 100 passes but 1e300 does not, so a finite positive number can still be too large.
  Verifie<ui::DialogAppui>(&TEntet::Apprefa, {{"25", true, 25},
                                              {"0", true, 0},
                                              {"", true, 0},
                                              {"100", true, 100},
                                              {"1e300", false, 0},
                                              {"-5", false, 0},
                                              {"x", false, 0}});
}

TEST_F(DialogValeurTest, OpensOnTheStoredValueToItsDecimalsAndKeepsItUntouched) {
  Module1::Entet->Caq = 10.456;
  Module1::Entet->CK = 0.333;
  Module1::Entet->Apprefa = 2.25;
  QString caq, k, appui;
  // Builds the callback for one dialog. It keeps a reference to the caller's string, which must
  // therefore outlive the opening.
  auto accepte = [](QString& vu) {
    return [&vu](QDialog& d) {
      vu = Texte(d, "EditField1");
      // The first field is ready to be typed over.
      EXPECT_EQ(Controle<QLineEdit>(d, "EditField1")->selectedText(), vu);
      Clique(d, "PushButton1");
    };
  };
  Ouvre<ui::DialogCaquot>(accepte(caq));
  Ouvre<ui::DialogK>(accepte(k));
  Ouvre<ui::DialogAppui>(accepte(appui));
  EXPECT_EQ(caq, "10.46");
  EXPECT_EQ(k, "0.33");
  // One decimal here against two for the others; the tie 2.25 goes up to 2.3.
  EXPECT_EQ(appui, "2.3");
  // Compared exactly: confirming an untouched field must not write the rounded text back, which
  // would turn 10.456 into 10.46.
  EXPECT_EQ(Module1::Entet->Caq, 10.456);
  EXPECT_EQ(Module1::Entet->CK, 0.333);
  EXPECT_EQ(Module1::Entet->Apprefa, 2.25);
}

TEST_F(DialogValeurTest, CancelEscapeAndTheCloseBoxWriteNothing) {
  const std::function<void(QDialog&)> sorties[] = {
      [](QDialog& d) { Clique(d, "PushButton2"); },
      [](QDialog& d) { Touche(d, "EditField1", Qt::Key_Escape); },
      [](QDialog& d) { d.close(); },
  };
  for (const auto& sortie : sorties) {
    bool cache = false;
    const int r = Ouvre<ui::DialogCaquot>([&](QDialog& d) {
      // 3 lies within the accepted range, so only the way out can explain why it is not stored.
      Tape(d, "EditField1", "3");
      sortie(d);
      cache = !d.isVisible();
    });
    EXPECT_EQ(r, QDialog::Rejected);
    EXPECT_TRUE(cache);
    // 10.5 is the value a new header starts with.
    EXPECT_DOUBLE_EQ(Module1::Entet->Caq, 10.5);
  }
  // The next opening shows the stored value, not the one typed.
  QString vu;
  Ouvre<ui::DialogCaquot>([&](QDialog& d) { vu = Texte(d, "EditField1"); });
  EXPECT_EQ(vu, "10.50");
}

TEST_F(DialogValeurTest, ARefusedValueCorrectedIsStored) {
  const int r = Ouvre<ui::DialogK>([](QDialog& d) {
    Tape(d, "EditField1", "2");
    Clique(d, "PushButton1");
    // The second entry relies on the same window having stayed open after the refusal.
    ASSERT_TRUE(d.isVisible());
    Tape(d, "EditField1", "0.7");
    Clique(d, "PushButton1");
  });
  EXPECT_EQ(r, QDialog::Accepted);
  EXPECT_EQ(seam.count("beep"), 1);
  EXPECT_DOUBLE_EQ(Module1::Entet->CK, 0.7);
  // The opening is logged before the beep of the refusal, so the title is the first entry.
  EXPECT_EQ(seam.log.front(), "dialog: Coefficient K");
}

}  // namespace
