// The windows around a calculation run: the options reminder, the range, the error list and the
// total weights, driven as a user would with the seam answering.

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <optional>

#include "calc/SubCalcul.h"
#include "records/Module1.h"
#include "tests/ui/Dialogues.h"
#include "ui/DialogCalculPartiel.h"
#include "ui/DialogImpression.h"
#include "ui/DialogErreurs.h"
#include "ui/DialogPoidsTotaux.h"
#include "ui/DialogRappelOptions.h"
#include "ui/Saisie.h"

using namespace testui;

namespace {

using DialogsCalculTest = Dialogues;

// Checks the windows around a calculation run against the static state they share with it:
// Module1::FlBoolean says whether the run goes on, and the SubCalcul members hold the choices, the
// range, the error flags and the totals. Each test sets those statics, drives a window from the
// seam's callback and reads them back. The fixture renews the header but not these statics, so
// several tests put them back at their end.
QString Libelle(QDialog& d, const std::string& nom) { return Controle<QLabel>(d, nom.c_str())->text(); }

// Does the work of Ouvre for a dialog whose constructor needs an argument: Ouvre calls Affiche
// with none, while this one passes the choices on. The seam is a parameter because a free function
// cannot reach the fixture's member.
void Rappel(platform::ScriptedSeam& seam, ui::Choix_Sortie choix, std::function<void(QDialog&)> utilisateur) {
  seam.onDialog = std::move(utilisateur);
  ui::Affiche<ui::DialogRappelOptions>(choix);
}

// ----- options reminder -----

TEST_F(DialogsCalculTest, OptionsReminderShowsWhatTheRunProduces) {
  // The third flag overrides the other two: with all three set, only Courbes reads "Oui". With
  // none set, Calculs alone does.
  struct Cas {
    const char* name;
    ui::Choix_Sortie choix;
    std::vector<QString> oui_non;  // Calculs, Courbes, Dessin, Notes de calcul
  } cases[] = {
      {"curves", {true, true, true}, {"Non", "Oui", "Non", "Non"}},
      {"nothing ticked", {false, false, false}, {"Oui", "Non", "Non", "Non"}},
      {"beams and notes", {true, true, false}, {"Oui", "Non", "Oui", "Oui"}},
  };
  Module1::Entet->Caq = 8.5;
  for (const Cas& c : cases) {
    std::vector<QString> lus;
    QString caquot;
    Module1::FlBoolean = false;
    Rappel(seam, c.choix, [&](QDialog& d) {
      caquot = Libelle(d, "Option0");
      // Option3 to Option6 are read in the order of oui_non.
      for (int i = 3; i <= 6; ++i) lus.push_back(Libelle(d, "Option" + std::to_string(i)));
      Clique(d, "PushButton1");
    });
    EXPECT_EQ(lus, c.oui_non) << c.name;
    EXPECT_EQ(caquot, "8.50") << c.name;
    // The flag was set to false before the opening, so true can only come from the confirm button.
    EXPECT_TRUE(Module1::FlBoolean) << c.name << ": the run goes on";
  }
}

TEST_F(DialogsCalculTest, OptionsReminderKeepsItsChoicesOnlyOnConfirm) {
  // Known starting values, since these statics outlive a test.
  SubCalcul::Intitule_elements = 0;
  SubCalcul::FL_Edit_Aciers = false;
  Rappel(seam, {}, [&](QDialog& d) {
    EXPECT_TRUE(Controle<QRadioButton>(d, "RadioButtonIntitule0")->isChecked());
    Clique(d, "RadioButtonIntitule2");
    Clique(d, "CheckBox1");
    Clique(d, "PushButton1");
  });
  EXPECT_EQ(SubCalcul::Intitule_elements, 2);
  EXPECT_TRUE(SubCalcul::FL_Edit_Aciers);

  // "Annuler", then the close box: the earlier choices stay and the run does not start.
  for (bool boite : {false, true}) {
    // Starts at true, so the false expected below has to be written by the way out itself.
    Module1::FlBoolean = true;
    Rappel(seam, {}, [&](QDialog& d) {
      // The window opens on what the confirm above stored, 2 and ticked; both are then changed so
      // that a wrong store would be seen.
      EXPECT_TRUE(Controle<QRadioButton>(d, "RadioButtonIntitule2")->isChecked());
      EXPECT_TRUE(Controle<QCheckBox>(d, "CheckBox1")->isChecked());
      Clique(d, "RadioButtonIntitule1");
      Clique(d, "CheckBox1");
      if (boite)
        d.close();
      else
        Clique(d, "PushButton2");
    });
    EXPECT_FALSE(Module1::FlBoolean) << boite;
    EXPECT_EQ(SubCalcul::Intitule_elements, 2) << boite;
    EXPECT_TRUE(SubCalcul::FL_Edit_Aciers) << boite;
  }
  // Puts the choices back for the tests that follow.
  SubCalcul::Intitule_elements = 0;
  SubCalcul::FL_Edit_Aciers = false;
}

// ----- range -----

TEST_F(DialogsCalculTest, RangeStoresTheChoiceAsTyped) {
  // An open end is stored as -1 in Preum or 32767 in Der, but as an empty optional in Plage. The
  // last row shows why both are checked: a typed 32767 gives the same Der as no upper limit, and
  // only Plage.Derniere tells them apart. Numbers are truncated and lose their sign, 3.9 to 3 and
  // -4 to 4, and a range from 8 to 5 is kept in that order.
  struct Cas {
    const char* name;
    const char* choix;
    std::vector<std::pair<const char*, const char*>> champs;
    int zone, preum, der;
    std::optional<int> premiere, derniere;  // the range the run reads
  } cases[] = {
      {"all", "RadioButtonChoix0", {}, 0, -1, 32767, {}, {}},
      {"from", "RadioButtonChoix1", {{"EditFieldNumero1", "3.9"}}, 1, 3, 32767, 3, {}},
      {"up to, negative", "RadioButtonChoix2", {{"EditFieldNumero2", "-4"}}, 2, -1, 4, {}, 4},
      {"from 8 to 5", "RadioButtonChoix3", {{"EditFieldNumero3", "8"}, {"EditFieldNumero4", "5"}}, 3, 8, 5, 8, 5},
      {"one beam", "RadioButtonChoix5", {{"EditFieldNumero5", "4"}}, 4, 4, 4, 4, 4},
      {"beam 0 alone", "RadioButtonChoix5", {{"EditFieldNumero5", "0"}}, 4, 0, 0, 0, 0},
      {"up to the largest number", "RadioButtonChoix2", {{"EditFieldNumero2", "32767"}}, 2, -1, 32767, {}, 32767},
  };
  for (const Cas& c : cases) {
    SubCalcul::ZoneCalcul = 0;
    Ouvre<ui::DialogCalculPartiel>([&](QDialog& d) {
      // The choice comes before the typing, because a field that belongs to another choice is
      // disabled.
      Clique(d, c.choix);
      for (auto [champ, texte] : c.champs) Tape(d, champ, texte);
      Clique(d, "PushButton1");
    });
    // The zone is not the suffix of the radio button: RadioButtonChoix5 stores 4.
    EXPECT_EQ(SubCalcul::ZoneCalcul, c.zone) << c.name;
    EXPECT_EQ(SubCalcul::Preum, c.preum) << c.name;
    EXPECT_EQ(SubCalcul::Der, c.der) << c.name;
    EXPECT_EQ(SubCalcul::Plage.Premiere, c.premiere) << c.name;
    EXPECT_EQ(SubCalcul::Plage.Derniere, c.derniere) << c.name;
  }
}

TEST_F(DialogsCalculTest, RangeReopensWithItsNumberAndRefusesAnEmptyField) {
  SubCalcul::ZoneCalcul = 1;
  // Confirming without typing then stores the 3 that is shown, so the sign is gone from Preum as
  // well.
  SubCalcul::Preum = -3;  // shown as its absolute value
  Ouvre<ui::DialogCalculPartiel>([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Poutres à dessiner"));
    EXPECT_FALSE(d.windowFlags() & (Qt::FramelessWindowHint | Qt::WindowCloseButtonHint));
    EXPECT_EQ(Texte(d, "EditFieldNumero1"), "3");
    EXPECT_FALSE(Controle<QLineEdit>(d, "EditFieldNumero2")->isEnabled());
    Clique(d, "PushButton1");
  });
  EXPECT_EQ(SubCalcul::Preum, 3);

  // 32768 is one more than the largest number accepted. Preum holds 3 from the opening above,
  // which is what a refusal must leave.
  for (const char* texte : {"", "abc", "32768"}) {
    seam.log.clear();
    bool ouvert = false;
    Ouvre<ui::DialogCalculPartiel>([&](QDialog& d) {
      Tape(d, "EditFieldNumero1", texte);
      Clique(d, "PushButton1");
      // The refusal label may not exist, so it is tested for null before its visibility is asked
      // for.
      ouvert = d.isVisible() && ui::Ligne_Refus(&d) && ui::Ligne_Refus(&d)->isVisible();
      d.reject();
    });
    EXPECT_TRUE(ouvert) << '"' << texte << '"';
    EXPECT_EQ(seam.count("beep"), 1) << '"' << texte << '"';
    EXPECT_EQ(SubCalcul::Preum, 3) << "nothing stored";
  }
  SubCalcul::ZoneCalcul = 0;
}

// ----- error list -----

TEST_F(DialogsCalculTest, ErrorListLinesAndItsTwoWaysOut) {
  // The flags decide both the lines and the ways out: 1 and 3 still allow drawing, 6 and 8 forbid
  // it. Flags 6 and 8 give the same sentence, which appears once for each.
  struct Cas {
    const char* name;
    std::vector<int> drapeaux;
    QString debut;  // the list up to the advice
    bool dessin;
  } cases[] = {
      {"1 and 3", {1, 3},
       QString::fromUtf8("- Aciers comprimés sur appui\r- Appui droit trop petit : Contrainte bielle = "
                         "16.25 MPa.\r"),
       true},
      {"6 and 8", {6, 8}, QString::fromUtf8("- Mf2 > 0,4 Ms\r- Mf2 > 0,4 Ms\r"), false},
  };
  // The figure that the line of flag 3 prints with two decimals.
  SubCalcul::Sigma_bielle_droite = 16.25;
  for (const Cas& c : cases) {
    // Flags left by the previous case would add their lines to this list.
    SubCalcul::FlErcal.fill(false);
    for (int k : c.drapeaux) SubCalcul::FlErcal[static_cast<std::size_t>(k)] = true;
    const QString liste = ui::DialogErreurs::Liste();
    EXPECT_TRUE(liste.startsWith(c.debut)) << c.name << ": " << liste.toStdString();
    EXPECT_TRUE(liste.endsWith(QString::fromUtf8(c.dessin ? "nécessaires !" : "recalculez toute la file !")))
        << c.name;
    if (!c.dessin) {
      EXPECT_TRUE(liste.contains(QString::fromUtf8("Impossible de dessiner cette poutre.  Modifiez")));
    }

    // Escape: "Dessiner" when allowed; inert when refused, and only "suivante" leaves.
    seam.log.clear();
    // Starts at the opposite of the expected value, so the check below proves that the way out
    // wrote it.
    Module1::FlBoolean = !c.dessin;
    bool apres_echap = false;
    // Built here rather than through Affiche so that its buttons can still be read after Montre
    // returns; the flags must be set by then.
    ui::DialogErreurs d;
    seam.onDialog = [&](QDialog& fen) {
      QTest::keyClick(&fen, Qt::Key_Escape);
      apres_echap = fen.isVisible();
      // When drawing is refused Escape leaves the window open, and this click is what ends it.
      if (apres_echap) Clique(fen, "PushButton1");
    };
    d.Montre();
    EXPECT_EQ(d.PushButton2->isEnabled(), c.dessin) << c.name;
    EXPECT_EQ(apres_echap, !c.dessin) << c.name;
    EXPECT_EQ(Module1::FlBoolean, c.dessin) << c.name;
    EXPECT_EQ(seam.count("beep"), 1) << c.name;
  }
  SubCalcul::FlErcal.fill(false);
}

// ----- total weights -----

TEST_F(DialogsCalculTest, TotalWeights) {
  // The mean diameter is not the plain average: for equal lengths of 12 and 16 the squares average
  // (144 + 256) / 2 = 200, whose root is 14.14, not 14. With no bars the mean is 0.00, although
  // there is no length to divide by.
  struct Cas {
    const char* name;
    std::vector<std::pair<int, double>> barres;  // row, metres
    QString total, longueur, moyen;
  } cases[] = {
      {"20 m of 16", {{5, 20}}, "31.56", "20.00", "16.00"},
      {"12 and 16", {{3, 10}, {5, 10}}, "24.66", "20.00", "14.14"},
      {"nothing drawn", {}, "0.00", "0.00", "0.00"},
  };
  for (const Cas& c : cases) {
    // Clears the totals of the previous case, which the additions below would otherwise build on.
    SubCalcul::Initialise_Var_Calcul();
    for (auto [r, m] : c.barres) {
      // Stands in for a run: column 0 of the row gathers metres and column 2 gives the weight of
      // one metre, so 20 m in row 5 weigh 31.56.
      SubCalcul::Tab[static_cast<std::size_t>(r)][0] += m;
      SubCalcul::SomL += m;
      SubCalcul::SomP += m * SubCalcul::Tab[static_cast<std::size_t>(r)][2];
    }
    // The reference stays valid after the call, because this window remains open instead of
    // waiting for an answer.
    ui::DialogPoidsTotaux& w = ui::DialogPoidsTotaux::Montre_Totaux();
    EXPECT_EQ(w.StaticText17->text(), c.total) << c.name;
    EXPECT_EQ(w.StaticText21->text(), c.longueur) << c.name;
    EXPECT_EQ(w.StaticText23->text(), c.moyen) << c.name;
    EXPECT_EQ(w.StaticText19->text(), "0.00") << c.name << ": no concrete, no ratio";
    // The only case with a single bar uses row 5; row figures carry one decimal, so 31.56 shows as
    // 31.6.
    if (c.barres.size() == 1) {
      EXPECT_EQ(w.StaticTextLong[5]->text(), "20.0");
      EXPECT_EQ(w.StaticTextPoids[5]->text(), "31.6");
    }
    EXPECT_EQ(w.pos(), QPoint(300, 200));
    // The window of an earlier run, still open, shows this run's figures (next case).
  }
  // Stops the test before the pointer is used if no window is open.
  ASSERT_TRUE(ui::DialogPoidsTotaux::Ouverte());
  QTest::keyClick(ui::DialogPoidsTotaux::Ouverte(), Qt::Key_A);
  // An ordinary letter key is enough to close it, after which Ouverte gives null.
  EXPECT_FALSE(ui::DialogPoidsTotaux::Ouverte());
  // Opened again so that a mouse click can be tried as the other way out.
  ui::DialogPoidsTotaux::Montre_Totaux();
  QTest::mouseClick(ui::DialogPoidsTotaux::Ouverte(), Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_FALSE(ui::DialogPoidsTotaux::Ouverte());
}

// ----- printing from a run -----

TEST_F(DialogsCalculTest, ThePrintProgressNamesTheKeyThatStopsAndFitsItsLabel) {
  // The window is never shown: its label has its text and font as soon as it is built.
  DialogImpression fenetre;
  const QString texte = fenetre.StaticText1->text();
  EXPECT_EQ(texte, QString::fromUtf8("Pour stopper l'impression : Échap"));
  // Measured in the label's own font, since a longer wording or a wider font would be cut at 226
  // pixels.
  EXPECT_LE(fenetre.StaticText1->fontMetrics().horizontalAdvance(texte), 226);
}

}  // namespace
