// Every number field of the option dialogs, typed as a user types: the comma and the point
// read alike whatever the display separator, a text that is no number is refused beside its
// field, and each dialog refuses what the calculation or the drawing cannot use.

#include <QApplication>
#include <QLabel>

#include "base/NumberFormat.h"
#include "tests/ui/Dialogues.h"
#include "ui/DialogAciers.h"
#include "ui/DialogEchelles.h"
#include "ui/DialogPeau.h"
#include "ui/DialogValeur.h"
#include "ui/Saisie.h"
#include "ui/WParaLevages.h"

using namespace testui;

namespace {

// What the program keeps of the option dialogs, to see that a refusal stores nothing.
struct Etat {
  // A copy of the whole record, so what a dialog writes to Module1::Entet later does not reach it.
  // Only the fields named in operator== are compared.
  TEntet e;
  // The settings held outside the record, in the fixed order Photo lists them; the vectors are
  // compared position by position.
  std::vector<double> reels;
  // Doubles are compared exactly, since a refusal must leave them untouched and not merely close.
  // A setting that a dialog gains has to be added here or in Photo, or a change to it goes
  // unnoticed.
  bool operator==(const Etat& o) const {
    return reels == o.reels && e.Caq == o.e.Caq && e.CK == o.e.CK && e.Apprefa == o.e.Apprefa &&
           e.Armapo == o.e.Armapo && e.Barmin_utilisateur == o.e.Barmin_utilisateur &&
           e.Lipref_utilisateur == o.e.Lipref_utilisateur &&
           e.Fimax_utilisateur == o.e.Fimax_utilisateur &&
           e.Fimin_utilisateur == o.e.Fimin_utilisateur &&
           e.Espact_utilisateur == o.e.Espact_utilisateur &&
           e.Inc_Espact_utilisateur == o.e.Inc_Espact_utilisateur &&
           e.FlEspac_cadre_libre == o.e.FlEspac_cadre_libre;
  }
};

// Reads the globals as they stand, so it is taken after SetUp and before the dialog opens; a
// second call after the dialog gives the state to compare.
Etat Photo() {
  return {
      *Module1::Entet,
      {Module1::PLevage_Lap, Module1::PLevage_Lap_mini, Module1::PLevage_Lap_maxi,
       Module1::PLevage_Long_maxi, Module1::PLevage_Larg_maxi, SubDessin::EchM, SubDessin::EchT}};
}

// Each value needs its case in SaisieTest::Saisit, which turns it into a dialog class.
enum class D { Caquot, K, Appui, Aciers, Peau, Levages, Echelles };

// One field and what typing in it must store. `stocke` is a function because the table is built
// before any test runs: the value has to be read from the globals after the dialog has closed.
struct Champ {
  const char* name;
  D dialogue;
  const char* champ;
  std::function<double()> stocke;
  const char* texte;  // typed with a comma, then with a point
  double attendu;     // as stored: whole numbers lose their fraction
};

class SaisieTest : public Dialogues {
 protected:
  // The separator is a global of the whole program: left at ',' by one test, it would change what
  // the next one sees displayed.
  void TearDown() override { NumberFormat::DecimalSeparator = '.'; }

  // Opens the dialog, lets `avant` prepare it, types `texte` in the field and presses Return.
  int Saisit(D d, const char* champ, const char* texte, const std::function<void(QDialog&)>& apres,
             const std::function<void(QDialog&)>& avant = {}) {
    // The order matters: `avant` puts the other controls in place first, and `apres` runs after
    // Return, when the dialog has either accepted the text or stayed open with its refusal.
    auto u = [&](QDialog& f) {
      if (avant) avant(f);
      Tape(f, champ, texte);
      Touche(f, champ, Qt::Key_Return);
      apres(f);
    };
    // Ouvre takes the dialog's class as a template argument, fixed at compile time, so the choice
    // made by a table row at run time needs this switch.
    switch (d) {
      case D::Caquot:
        return Ouvre<ui::DialogCaquot>(u);
      case D::K:
        return Ouvre<ui::DialogK>(u);
      case D::Appui:
        return Ouvre<ui::DialogAppui>(u);
      case D::Aciers:
        return Ouvre<ui::DialogAciers>(u);
      case D::Peau:
        return Ouvre<ui::DialogPeau>(u);
      case D::Levages:
        return Ouvre<ui::WParaLevages>(u);
      case D::Echelles:
        return Ouvre<ui::DialogEchelles>(u);
    }
    // Reached only by a value outside the enumeration; -1 is neither QDialog::Accepted nor
    // QDialog::Rejected.
    return -1;
  }
};

// Each text lies within its field's own limits, hence 0.85 for K, which stops at 1, and 2.5 for
// the layers, which stop at 4. The smallest lifting length is 1.5 because it may not pass the
// largest, 1.5 at the start. The first lifting is typed as a percentage: 8.5 is stored as 0.085.
const Champ Champs[] = {
    {"Caquot", D::Caquot, "EditField1", [] { return Module1::Entet->Caq; }, "8.5", 8.5},
    {"K", D::K, "EditField1", [] { return Module1::Entet->CK; }, "0.85", 0.85},
    {"appui", D::Appui, "EditField1", [] { return Module1::Entet->Apprefa; }, "8.5", 8.5},
    {"barres par lit", D::Aciers, "EditFieldInf(0)",
     [] { return double(Module1::Entet->Barmin_utilisateur); }, "8.5", 8},
    {"lits", D::Aciers, "EditFieldInf(1)",
     [] { return double(Module1::Entet->Lipref_utilisateur); }, "2.5", 2},
    {"diamètre maxi", D::Aciers, "EditFieldInf(2)",
     [] { return double(Module1::Entet->Fimax_utilisateur); }, "24.5", 24},
    {"diamètre mini", D::Aciers, "EditFieldInf(3)",
     [] { return double(Module1::Entet->Fimin_utilisateur); }, "8.5", 8},
    {"espacement", D::Aciers, "EditField1",
     [] { return double(Module1::Entet->Espact_utilisateur); }, "8.5", 8},
    {"pas", D::Aciers, "EditField2", [] { return double(Module1::Entet->Inc_Espact_utilisateur); },
     "8.5", 8},
    {"hauteur sans peau", D::Peau, "EditFieldPeau(0)",
     [] { return double(Module1::Entet->Armapo[1]); }, "8.5", 8},
    {"diamètre peau", D::Peau, "EditFieldPeau(1)", [] { return double(Module1::Entet->Armapo[2]); },
     "8.5", 8},
    {"espacement peau", D::Peau, "EditFieldPeau(2)",
     [] { return double(Module1::Entet->Armapo[3]); }, "8.5", 8},
    {"diamètre épingles", D::Peau, "EditFieldPeau(3)",
     [] { return double(Module1::Entet->Armapo[4]); }, "8.5", 8},
    {"espacement épingles", D::Peau, "EditFieldPeau(4)",
     [] { return double(Module1::Entet->Armapo[5]); }, "8.5", 8},
    {"premier levage", D::Levages, "EditField1", [] { return Module1::PLevage_Lap; }, "8.5", 0.085},
    {"minimum", D::Levages, "EditField2", [] { return Module1::PLevage_Lap_mini; }, "1.5", 1.5},
    {"maximum", D::Levages, "EditField3", [] { return Module1::PLevage_Lap_maxi; }, "8.5", 8.5},
    {"entre levages", D::Levages, "EditField4", [] { return Module1::PLevage_Long_maxi; }, "8.5",
     8.5},
    {"largeur une file", D::Levages, "EditField5", [] { return Module1::PLevage_Larg_maxi; }, "8.5",
     8.5},
    {"moments", D::Echelles, "EditField1", [] { return SubDessin::EchM; }, "8.5", 8.5},
    {"tranchants", D::Echelles, "EditField2", [] { return SubDessin::EchT; }, "8.5", 8.5},
};

// Gives the text with its decimal mark replaced: "8.5" with ',' becomes "8,5". The text must
// contain a point, as the position found is used without a test. It serves both for what is typed
// and for what the field must then show.
std::string Texte_Pour(const Champ& c, char marque) {
  std::string t = c.texte;
  t[t.find('.')] = marque;
  return t;
}

// Opens a dialog for each of the 21 fields under both display separators and with both typed
// marks, 84 times in all, and checks the stored value apart from the text shown.
TEST_F(SaisieTest, CommaAndPointReadAlikeWhateverTheDesktopsSeparator) {
  for (char affichage : {',', '.'}) {
    // Set once for the whole pass: the text expected at the end of each case relies on it still
    // holding after the SetUp calls below.
    NumberFormat::DecimalSeparator = affichage;
    for (const Champ& c : Champs)
      for (char marque : {',', '.'}) {
        // An accepted dialog changes the program's globals, so the fixture's setup runs again for
        // each combination; otherwise the second mark could find its expected value already stored
        // by the first.
        SetUp();
        // Emptied so that the last entry, printed when the acceptance check fails, belongs to this
        // case.
        seam.log.clear();
        const std::string texte = Texte_Pour(c, marque);
        // The fixed spacing is checked with "fixé à" chosen.
        const bool fixe = std::string(c.name) == "espacement";
        // Filled inside the callback, while the dialog and its field still exist.
        QString montre;
        const int r = Saisit(
            c.dialogue, c.champ, texte.c_str(), [&](QDialog& d) { montre = Texte(d, c.champ); },
            [&](QDialog& d) {
              if (fixe) Clique(d, "RadioEspact(1)");
            });
        const std::string cas =
            std::string(c.name) + " \"" + texte + "\", display '" + affichage + "'";
        EXPECT_EQ(r, QDialog::Accepted) << cas << " " << (seam.log.empty() ? "" : seam.log.back());
        // The tolerance is for the percentage, where dividing 8.5 by 100 need not give the very
        // double written 0.085; the other expected values need none.
        EXPECT_NEAR(c.stocke(), c.attendu, 1e-12) << cas;
        // Once left, the field shows what was typed with the desktop's separator.
        EXPECT_EQ(montre.toStdString(), Texte_Pour(c, affichage)) << cas;
      }
  }
}

// The three texts fail differently: no digit at all, two decimal marks, and a number followed by a
// unit, which a reader stopping at the first odd character would take for 12.
TEST_F(SaisieTest, ATextThatIsNoNumberIsRefusedBesideItsField) {
  for (const Champ& c : Champs)
    for (const char* texte : {"abc", "1,2,3", "12 m"}) {
      SetUp();
      seam.log.clear();
      const Etat avant = Photo();
      bool ouvert = false, marque = false;
      QString ligne;
      const int r = Saisit(c.dialogue, c.champ, texte, [&](QDialog& d) {
        // Read in the callback, right after Return: once Saisit has returned, the dialog is over
        // whatever the refusal did.
        ouvert = d.isVisible();
        auto* f = Controle<QLineEdit>(d, c.champ);
        // The refused field must keep the focus with its whole text selected, so that the next
        // keystrokes replace it.
        marque = d.focusWidget() == f && f->selectedText() == QString::fromUtf8(texte);
        // There may be no line at all, so the pointer is tested first; a missing or hidden line
        // leaves `ligne` empty and fails the check below.
        if (QLabel* l = ui::Ligne_Refus(&d); l && l->isVisible()) ligne = l->text();
      });
      const std::string cas = std::string(c.name) + " \"" + texte + "\"";
      EXPECT_EQ(r, QDialog::Rejected) << cas;
      EXPECT_TRUE(ouvert) << cas;
      EXPECT_TRUE(marque) << cas;
      EXPECT_FALSE(ligne.isEmpty()) << cas;
      // Exactly one: a text judged both on leaving the field and on Return would beep twice.
      EXPECT_EQ(seam.count("beep"), 1) << cas;
      EXPECT_TRUE(Photo() == avant) << cas;
    }
}

// What the calculation or the drawing cannot use, and its neighbours that they can.
struct Regle {
  const char* name;
  D dialogue;
  const char* champ;
  const char* texte;
  const char* refus;  // the line shown; null: accepted
  // Prepares the dialog's other controls before the text is typed; when empty, Saisit skips it.
  std::function<void(QDialog&)> avant = {};
};

// A refused row must show its exact line, keep the field marked and store nothing; an accepted row
// is checked for its result only. Neighbours fix a limit from both sides: 5 layers are refused and
// 4 accepted, a support width of -5 is refused and 0 accepted.
TEST_F(SaisieTest, EachDialogRefusesWhatTheCalculationCannotUse) {
  const auto fixe = [](QDialog& d) { Clique(d, "RadioEspact(1)"); };
  // Some texts pass one rule to meet another: 25 is within 0 to 40 for the smallest diameter but
  // above the largest in force, so the line names the largest instead of the range. A spacing of
  // 0.5 is refused, where 8.5 is accepted and stored as 8. 99999999999 does not fit a 32-bit
  // integer, so it has to be judged before any such conversion.
  const Regle regles[] = {
      {"Caquot 0 divides", D::Caquot, "EditField1", "0", "Coefficient de Caquot entre 1 et 20"},
      {"K above 1", D::K, "EditField1", "1,5", "Coefficient K entre 0 et 1"},
      {"negative support width", D::Appui, "EditField1", "-5", "Largeur de 0 à 100 cm"},
      {"zero support width", D::Appui, "EditField1", "0", nullptr},
      {"negative bars per layer", D::Aciers, "EditFieldInf(0)", "-1",
       "Nombre de barres par lit entre 0 et 200, nombre entier"},
      {"more bars per layer than a 10 m web holds", D::Aciers, "EditFieldInf(0)", "201",
       "Nombre de barres par lit entre 0 et 200, nombre entier"},
      {"no layer", D::Aciers, "EditFieldInf(1)", "-1", "Nombre de lits 0 (3 lits) ou entre 1 et 4, nombre entier"},
      {"five layers", D::Aciers, "EditFieldInf(1)", "5", "Nombre de lits 0 (3 lits) ou entre 1 et 4, nombre entier"},
      {"four layers", D::Aciers, "EditFieldInf(1)", "4", nullptr},
      {"0 layers, as older files hold", D::Aciers, "EditFieldInf(1)", "0", nullptr},
      {"negative largest diameter", D::Aciers, "EditFieldInf(2)", "-5", "Diamètre maxi. entre 6 et 40 mm, nombre entier"},
      {"largest beyond the table", D::Aciers, "EditFieldInf(2)", "41", "Diamètre maxi. entre 6 et 40 mm, nombre entier"},
      {"huge smallest diameter", D::Aciers, "EditFieldInf(3)", "99999999999",
       "Diamètre mini. entre 0 et 40 mm, nombre entier"},
      {"smallest above largest", D::Aciers, "EditFieldInf(3)", "25",
       "Diamètre au plus égal au diamètre maxi."},
      {"largest below smallest", D::Aciers, "EditFieldInf(2)", "8",
       "Diamètre au moins égal au diamètre mini."},
      {"fixed spacing of half a cm", D::Aciers, "EditField1", "0.5",
       "Espacement fixé des cadres entre 1 et 100 cm, nombre entier", fixe},
      {"fixed spacing beyond a metre", D::Aciers, "EditField1", "101",
       "Espacement fixé des cadres entre 1 et 100 cm, nombre entier", fixe},
      {"negative step of a fixed spacing", D::Aciers, "EditField2", "-1",
       "Pas de l'espacement des cadres entre 0 et 100 cm, nombre entier",
       [](QDialog& d) {
         Clique(d, "RadioEspact(1)");
         // 10 is within the 1 to 100 allowed, so the refusal can only concern the step, typed next
         // in EditField2.
         Tape(d, "EditField1", "10");
       }},
      {"skin spacing of half a cm", D::Peau, "EditFieldPeau(2)", "0.5",
       "Espacement de peau entre 1 et 100 cm, nombre entier"},
      {"skin spacing of minus a million cm", D::Peau, "EditFieldPeau(2)", "-1000000",
       "Espacement de peau entre 1 et 100 cm, nombre entier"},
      {"height without skin bars below nothing", D::Peau, "EditFieldPeau(0)", "-2147483648",
       "Hauteur maximum sans armature de peau entre 1 et 1000 cm, nombre entier"},
      {"pin diameter beyond the largest bar", D::Peau, "EditFieldPeau(3)", "51",
       "Diamètre de peau entre 1 et 50 mm, nombre entier"},
      {"negative first lifting", D::Levages, "EditField1", "-20", "Pourcentage de 0 à 50"},
      {"minimum above maximum", D::Levages, "EditField2", "5", "Longueur au plus égale au maximum"},
      {"maximum below minimum", D::Levages, "EditField3", "0.4",
       "Longueur au moins égale au minimum"},
      {"no distance between hooks", D::Levages, "EditField4", "0", "Longueur de 0.1 à 100 m"},
      {"negative one-row width", D::Levages, "EditField5", "-1", "Largeur de 0 à 10 m"},
      {"moment scale 0", D::Echelles, "EditField1", "0", "Échelle des courbes entre 0 (exclu) et 1000 mm"},
      {"negative shear scale", D::Echelles, "EditField2", "-5", "Échelle des courbes entre 0 (exclu) et 1000 mm"},
      {"shear scale beyond a metre", D::Echelles, "EditField2", "1001", "Échelle des courbes entre 0 (exclu) et 1000 mm"},
  };
  for (const Regle& c : regles) {
    SetUp();
    seam.log.clear();
    const Etat avant = Photo();
    QString ligne;
    bool marque = false;
    const int r = Saisit(
        c.dialogue, c.champ, c.texte,
        [&](QDialog& d) {
          if (QLabel* l = ui::Ligne_Refus(&d); l && l->isVisible()) ligne = l->text();
          auto* f = Controle<QLineEdit>(d, c.champ);
          // Compared with the field's own text and not the typed one: a field shows a number with
          // the display separator once left, so "1,5" may read "1.5".
          marque = d.focusWidget() == f && f->selectedText() == f->text();
        },
        c.avant);
    // One check for both kinds of row: the dialog must be accepted exactly when no refusal line is
    // expected.
    EXPECT_EQ(r == QDialog::Accepted, c.refus == nullptr) << c.name;
    if (c.refus) {
      EXPECT_EQ(ligne, QString::fromUtf8(c.refus)) << c.name;
      EXPECT_TRUE(marque) << c.name;
      EXPECT_TRUE(Photo() == avant) << c.name;
    }
  }
}

TEST_F(SaisieTest, ARefusalSaysItsDecimalsWithTheDesktopsSeparator) {
  const struct {
    char separateur;
    const char* refus;
  } cas[] = {{',', "Longueur de 0,1 à 100 m"}, {'.', "Longueur de 0.1 à 100 m"}};
  for (const auto& c : cas) {
    SetUp();
    NumberFormat::DecimalSeparator = c.separateur;
    QString ligne;
    Saisit(D::Levages, "EditField4", "0", [&](QDialog& d) { ligne = ui::Ligne_Refus(&d)->text(); });
    EXPECT_EQ(ligne, QString::fromUtf8(c.refus)) << c.separateur;
  }
}

// The refusal stands beside its field and leaves the window's buttons to answer it: past the
// window's edge where the window has no free room beside the field.
TEST_F(SaisieTest, ARefusalStandsBesideItsFieldClearOfItsButtons) {
  const struct {
    const char* name;
    D dialogue;
    const char* champ;
    const char* texte;
  } cas[] = {
      {"Caquot", D::Caquot, "EditField1", "0"},
      {"K", D::K, "EditField1", "2"},
      {"support width", D::Appui, "EditField1", "-1"},
      {"skin bars", D::Peau, "EditFieldPeau(2)", "0"},
      {"steel, first row", D::Aciers, "EditFieldInf(1)", "abc"},
      {"lifting", D::Levages, "EditField4", "0"},
  };
  // Counts the refusals shown in a window of their own. Without it, the checks on moving the
  // dialog could be skipped for each row and the test would still pass.
  int dehors = 0;
  for (const auto& c : cas) {
    SetUp();
    Saisit(c.dialogue, c.champ, c.texte, [&](QDialog& d) {
      EXPECT_TRUE(Refus_A_Cote(d, c.champ)) << c.name;
      // Past the window's edge it would be left behind by the window moved.
      if (QLabel* l = ui::Ligne_Refus(&d); l && l->isWindow()) {
        ++dehors;
        d.move(d.pos() + QPoint(40, 0));
        // Lets the events caused by the move be handled before the line's visibility is read.
        QApplication::processEvents();
        EXPECT_FALSE(l->isVisible()) << c.name;
      }
      // The refusal left the dialog open; this ends it.
      d.reject();
    });
  }
  EXPECT_GT(dehors, 0);  // Caquot's, at least: its window has no room beside the field
}

// Goes through a refusal and its correction in one opening of the dialog: the line must vanish at
// the first edit, before Return judges the new text.
TEST_F(SaisieTest, TheLineGoesOnceTheRefusedFieldIsEditedAndItsCorrectionIsStored) {
  const int r = Ouvre<ui::DialogK>([](QDialog& d) {
    Tape(d, "EditField1", "abc");
    Touche(d, "EditField1", Qt::Key_Return);
    QLabel* l = ui::Ligne_Refus(&d);
    // A failed ASSERT leaves only the lambda, so the checks after the dialog still run.
    ASSERT_TRUE(l && l->isVisible());
    EXPECT_TRUE(Refus_A_Cote(d, "EditField1"));
    // Nothing is cleared first: the refusal left "abc" selected, so the keys replace it. Were it
    // not selected, the field would hold both texts.
    QTest::keyClicks(Controle<QLineEdit>(d, "EditField1"), "0,25");
    EXPECT_FALSE(l->isVisible());
    Touche(d, "EditField1", Qt::Key_Return);
  });
  EXPECT_EQ(r, QDialog::Accepted);
  EXPECT_DOUBLE_EQ(Module1::Entet->CK, 0.25);
}

// A field shows fewer digits than are stored, so reading each one back on acceptance would round
// it: 10.456 is shown as 10.5. In two of the dialogs another field is edited, which must not cause
// the untouched ones to be rewritten.
TEST_F(SaisieTest, AnUntouchedFieldKeepsItsExactValue) {
  Module1::Entet->Caq = 10.456;
  Module1::PLevage_Lap = 0.123456;
  Module1::PLevage_Larg_maxi = 0.1 + 0.2;  // more digits than the field shows
  SubDessin::EchT = 7.6;
  Ouvre<ui::DialogCaquot>([](QDialog& d) { Clique(d, "PushButton1"); });
  Ouvre<ui::WParaLevages>([](QDialog& d) {
    Tape(d, "EditField2", "0,7");
    Clique(d, "PushButton1");
  });
  Ouvre<ui::DialogEchelles>([](QDialog& d) {
    Tape(d, "EditField1", "12");
    Clique(d, "PushButton1");
  });
  EXPECT_EQ(Module1::Entet->Caq, 10.456);
  EXPECT_EQ(Module1::PLevage_Lap, 0.123456);
  // EXPECT_EQ is needed here: 0.1 + 0.2 differs from 0.3 by the last bit only, which
  // EXPECT_DOUBLE_EQ would let pass.
  EXPECT_EQ(Module1::PLevage_Larg_maxi, 0.1 + 0.2);
  EXPECT_DOUBLE_EQ(Module1::PLevage_Lap_mini, 0.7);
  EXPECT_EQ(SubDessin::EchT, 7.6);
  EXPECT_EQ(SubDessin::EchM, 12);
  // Typed over, even with the same text as shown, the field's text is what counts.
  Ouvre<ui::DialogCaquot>([](QDialog& d) {
    Tape(d, "EditField1", "10,5");
    Clique(d, "PushButton1");
  });
  EXPECT_EQ(Module1::Entet->Caq, 10.5);
}

}  // namespace
