// The project header page: its fields shown from the header and read back, its refusals, and
// its two buttons.

#include "tests/Restaure.h"
#include "tests/ui/Pages.h"

using namespace testui;

namespace {

using Page1Test = Pages;

TEST_F(Page1Test, MaterialsAreTruncatedCappedAndImpossibleOnesRefused) {
  struct Cas {
    const char* champ;
    const char* texte;
    int stocke;  // 0: refused
    bool message;  // refused by a message box, else by the line beside the field
  } const cas[] = {
      {"EditField4", "65", 60, false},   {"EditField4", "60", 60, false},
      {"EditField4", "25.9", 25, false}, {"EditField4", "25,9", 25, false},
      {"EditField4", "", 0, true},       {"EditField4", "0", 0, true},
      {"EditField4", "-3.7", 0, true},   {"EditField4", "0.5", 0, true},
      {"EditField4", "abc", 0, false},   {"EditField5", "-400", 0, true},
      {"EditField6", "235.5", 235, false}, {"EditField6", "12 m", 0, false},
  };
  for (const Cas& c : cas) {
    Module1::Entet = std::make_shared<TEntet>();
    seam.log.clear();
    bool ouvert = true;
    Ouvre<ui::Page1>([&](QDialog& d) {
      Tape(d, c.champ, c.texte);
      Tape(d, "EditField1", "Chantier");
      Touche(d, "EditField1", Qt::Key_Return);
      ouvert = d.isVisible();
    });
    const TEntet& e = *Module1::Entet;
    const int lu = std::string(c.champ) == "EditField4" ? e.Fc28 : std::string(c.champ) == "EditField5" ? e.Fel : e.Fet;
    if (c.stocke) {
      EXPECT_FALSE(ouvert) << c.texte;
      EXPECT_EQ(lu, c.stocke) << c.texte;
      EXPECT_EQ(e.Nomchan, "Chantier");
      EXPECT_TRUE(Module1::FlBoolean);
    } else {
      // Refused: the page stays, nothing of it is stored.
      EXPECT_TRUE(ouvert) << c.texte;
      EXPECT_EQ(e.Nomchan, "") << c.texte;
      EXPECT_EQ(seam.count("beep"), 1) << c.texte;
      EXPECT_EQ(seam.count("message: "), c.message ? 1 : 0) << c.texte;
    }
  }
}

TEST_F(Page1Test, ShowsTheHeaderAndKeepsWhatIsLeftUntouched) {
  TEntet& e = *Module1::Entet;
  e.Enr_vertical = 0.025;
  e.Enr_lateral = 0.0255;  // shown "0.026"
  e.Fis = 2;
  e.Nomchan = "Halle";
  for (auto [mn, bouton] : {std::pair{1000, "RadioButton5"}, std::pair{100, "RadioButton6"},
                            std::pair{1, "RadioButton4"}, std::pair{50, ""}}) {
    e.Mn = mn;
    Ouvre<ui::Page1>([&](QDialog& d) {
      EXPECT_EQ(Texte(d, "EditField7"), "0.025");
      EXPECT_EQ(Texte(d, "EditField8"), "0.026");
      EXPECT_EQ(Texte(d, "EditField4"), "25");
      EXPECT_TRUE(Controle<QRadioButton>(d, "RadioButtonFis(2)")->isChecked());
      for (const char* r : {"RadioButton4", "RadioButton5", "RadioButton6"})
        EXPECT_EQ(Controle<QRadioButton>(d, r)->isChecked(), std::string(r) == bouton) << mn;
      EXPECT_EQ(Controle<QLineEdit>(d, "EditField1")->selectedText(), "Halle");
      Touche(d, "EditField1", Qt::Key_Return);
    });
    EXPECT_EQ(e.Mn, mn);
    EXPECT_DOUBLE_EQ(e.Enr_vertical, 0.025);
    EXPECT_DOUBLE_EQ(e.Enr_lateral, 0.0255);
    EXPECT_EQ(e.Fis, 2);
  }
  // Typed, a cover keeps all its decimals; a unit chosen is stored.
  Ouvre<ui::Page1>([&](QDialog& d) {
    Tape(d, "EditField8", "0,0275");
    Clique(d, "RadioButton6");
    Clique(d, "RadioButtonFis(0)");
    Clique(d, "PushButton1");
  });
  EXPECT_DOUBLE_EQ(e.Enr_lateral, 0.0275);
  EXPECT_EQ(e.Mn, 100);
  EXPECT_EQ(e.Fis, 0);
}

// A site name longer than its field opens selected whole and shown from its first word.
TEST_F(Page1Test, TheSiteFieldOpensAtItsStart) {
  Module1::Entet->Nomchan = "Groupe scolaire des Tilleuls, extension et réhabilitation du bâtiment B";
  Ouvre<ui::Page1>([&](QDialog& d) {
    auto* champ = Controle<QLineEdit>(d, "EditField1");
    QApplication::processEvents();
    ASSERT_GT(champ->fontMetrics().horizontalAdvance(champ->text()), champ->width());
    EXPECT_EQ(champ->selectedText(), champ->text());
    EXPECT_EQ(champ->cursorPosition(), 0);
    // The cursor, and so the text's first letter, at the field's left edge.
    EXPECT_LT(champ->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), champ->fontMetrics().averageCharWidth() + 6);
    QTest::keyClicks(champ, "Halle");
    EXPECT_EQ(champ->text(), "Halle");
    d.reject();
  });
}

// The strengths and covers typed take the desktop's separator once left; the site's texts stay
// as typed, whatever they hold.
TEST_F(Page1Test, TypedNumbersTakeTheDesktopsSeparatorAndTextsStay) {
  const essais::Restaure separateur(NumberFormat::DecimalSeparator);
  struct Cas {
    char separateur;
    const char *champ, *texte, *montre;
  } const cas[] = {{'.', "EditField7", "0,03", "0.03"}, {',', "EditField8", "0.025", "0,025"},
                   {',', "EditField4", "25.5", "25,5"}, {'.', "EditField2", "1,5", "1,5"}};
  for (const Cas& c : cas) {
    NumberFormat::DecimalSeparator = c.separateur;
    Module1::Entet = std::make_shared<TEntet>();
    QString montre;
    Ouvre<ui::Page1>([&](QDialog& d) {
      Tape(d, c.champ, c.texte);
      Touche(d, c.champ, Qt::Key_Return);  // the field is left, and the page with it
      montre = Controle<QLineEdit>(d, c.champ)->text();
    });
    EXPECT_EQ(montre.toStdString(), c.montre) << c.champ << " " << c.texte;
  }
}

// A cover typed is checked against the sections of the beams typed so far, the design height
// where a beam has one; the first beam without room is named beside the field.
TEST_F(Page1Test, ACoverTypedLeavesRoomInEveryBeamTyped) {
  struct Cas {
    const char* champ;
    const char* texte;
    const char* refus;  // nullptr: stored
  } const cas[] = {
      {"EditField7", "0.25", "Enrobage vertical inférieur à la moitié de la hauteur de la poutre 1, 0.250 m"},
      {"EditField7", "0.2", "Enrobage vertical inférieur à la moitié de la hauteur de la poutre 2, 0.200 m"},
      {"EditField7", "0.19", nullptr},
      {"EditField8", "0.1", "Enrobage latéral inférieur à la moitié de la largeur b0 de la poutre 1, 0.100 m"},
      {"EditField8", "0,099", nullptr},
  };
  for (const Cas& c : cas) {
    auto b2 = Poutre(2, 1, 0);
    b2->Don[2] = 0.6;
    b2->Don[8] = 0.4;  // the design height rules
    Run({Poutre(1, 0, 2), b2});
    Module1::Entet = std::make_shared<TEntet>();
    seam.log.clear();
    QString refus;
    Ouvre<ui::Page1>([&](QDialog& d) {
      Tape(d, c.champ, c.texte);
      Clique(d, "PushButton1");
      if (QLabel* l = ui::Ligne_Refus(&d); l && l->isVisible()) refus = l->text();
    });
    if (c.refus) {
      EXPECT_EQ(refus, QString::fromUtf8(c.refus)) << c.texte;
      EXPECT_DOUBLE_EQ(Module1::Entet->Enr_vertical, 0.03) << c.texte;
      EXPECT_DOUBLE_EQ(Module1::Entet->Enr_lateral, 0.025) << c.texte;
    } else {
      EXPECT_TRUE(refus.isEmpty()) << c.texte << ": " << refus.toStdString();
      EXPECT_EQ(seam.count("beep"), 0) << c.texte;
    }
  }
  // Not typed, a cover is the beams' business: the beam page says it.
  Run({Poutre(1, 0, 0)});
  Module1::Entet->Enr_lateral = 0.15;
  bool ouvert = true;
  Ouvre<ui::Page1>([&](QDialog& d) {
    Clique(d, "PushButton1");
    ouvert = d.isVisible();
  });
  EXPECT_FALSE(ouvert);
}

TEST_F(Page1Test, FinCorrectionOnlyInCorrectionModeAndEscapeFollowsIt) {
  for (bool corrig : {false, true}) {
    Module1::FlCorrig = corrig;
    Module1::FlBoolean = true;
    bool ouvert = false;
    Ouvre<ui::Page1>([&](QDialog& d) {
      EXPECT_EQ(Controle<QPushButton>(d, "PushButton2")->isVisible(), corrig);
      Tape(d, "EditField3", "Poutres");
      Touche(d, "EditField3", Qt::Key_Escape);
      ouvert = d.isVisible();
      d.close();
      if (!corrig) {
        EXPECT_TRUE(d.isVisible());
      }
    });
    EXPECT_EQ(ouvert, !corrig);
    if (corrig) {
      EXPECT_FALSE(Module1::FlBoolean);
      EXPECT_EQ(Module1::Entet->Intchan, "Poutres");  // stored as "Suite" does
    }
  }
}

}  // namespace
