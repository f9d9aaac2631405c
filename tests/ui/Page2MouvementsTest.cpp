// The beam entry page's continuity checks, its moves between beams, insertion and deletion,
// and the end-of-file alert.

#include "tests/ui/Pages.h"

using namespace testui;

namespace {

using Page2Checks = Pages;

// A page made but not shown: the checks read the stored beams only.
struct PageHorsEcran {
  // With Bouton at 0 the page acts as it does while a button is at work: a focus change does not
  // read the page, so its blank fields cannot overwrite the beam under test.
  PageHorsEcran() { page.Bouton = 0; }
  // No user closes a page that was never shown, so the close handler is called by hand. It runs in
  // the destructor's body, before the member page is itself destroyed.
  ~PageHorsEcran() { page.Event_Close(); }
  ui::Page2 page;
};

TEST_F(Page2Checks, EachCheckRefusesWithItsMessageAndFieldAction) {
  // Indexed by the check's number. Entry 0 is empty so that check 1 finds its message at index 1;
  // a message added or moved here must keep in step with the numbers in the table below.
  const char* const M[] = {
      "",
      "Le numéro de cette poutre doit être identique au numéro de poutre suivante de la poutre "
      "précédente !",
      "Le numéro de poutre précédente doit être identique au numéro de la poutre précédente !",
      "L'appui gauche de cette poutre doit être égal à l'appui droit de la poutre précédente !",
      "L'appui droit de cette poutre ne peut pas être nul !",
      "Le numéro de poutre précédente doit être nul !",
      "L'appui gauche ne peut pas être nul sans continuité avec la poutre suivante !",
      "L'appui droit ne peut pas être nul sans continuité avec la poutre précédente !",
      "Il faut terminer par une poutre n'ayant pas de suivante !"};
  struct Cas {
    const char* nom;
    std::vector<std::shared_ptr<TPoutre>> run;  // the last is the current beam
    // As the rows use it: 0 for "Suite", 1 for the end of file, 2 for "Fin", 3 for the insertion.
    // Only 1, and 2 outside correction mode, demand that the last beam name no next.
    int bouton;
    bool corrig;
    int check;  // 0: passes
    const char* champ = nullptr;  // the field the check writes, and its text
    const char* texte = nullptr;
  };
  // A beam continues the one before when that one names a next above 0; 0 and -2 both end the run,
  // and a previous number is then refused by check 5. For check 3 the page takes the neighbour's
  // value: 0.25 on the right against 0.26 on the left writes "0.250". A right support of 0 passes
  // only for a beam with a previous and no next, a left one of 0 only when a next follows.
  const Cas cas[] = {
      {"continues, number differs", {Poutre(3, 0, 4), Poutre(5, 3, 0)}, 0, false, 1, "EditFieldNum(0)", "4"},
      {"continues, previous differs", {Poutre(3, 0, 5), Poutre(5, 2, 0)}, 0, false, 2, "EditFieldNum(1)", "3"},
      {"continues, supports differ", {Poutre(3, 0, 5, 5, 0.2, 0.25), Poutre(5, 3, 0, 5, 0.26)}, 0, false, 3, "EditFieldDon(3)", "0.250"},
      {"continues with a next, right support 0", {Poutre(3, 0, 5), Poutre(5, 3, 6, 5, 0.25, 0)}, 0, false, 4},
      {"continues, cantilever end", {Poutre(3, 0, 5), Poutre(5, 3, 0, 5, 0.25, 0)}, 0, false, 0},
      {"first beam with a previous", {Poutre(1, 2, 0)}, 0, false, 5, "EditFieldNum(1)", "0"},
      {"after a run's end, with a previous", {Poutre(1, 0, 0), Poutre(2, 1, 0)}, 0, false, 5, "EditFieldNum(1)", "0"},
      {"after a negative next", {Poutre(1, 0, -2), Poutre(2, 1, 0)}, 0, false, 5, "EditFieldNum(1)", "0"},
      {"single span, left 0", {Poutre(1, 0, 0, 5, 0, 0.2)}, 0, false, 6},
      {"starts a run, left 0", {Poutre(1, 0, 2, 5, 0, 0.2)}, 0, false, 0},
      {"single span, right 0", {Poutre(1, 0, 0, 5, 0.2, 0)}, 0, false, 7},
      {"starts a run, right 0", {Poutre(1, 0, 2, 5, 0.2, 0)}, 0, false, 7},
      {"two faults, the first told", {Poutre(3, 0, 4), Poutre(5, 2, 0, 5, 0.3)}, 0, false, 1, "EditFieldNum(0)", "4"},
      {"end of file with a next", {Poutre(1, 0, 3)}, 1, true, 8, "EditFieldNum(2)", "0"},
      {"Suite with a next", {Poutre(1, 0, 3)}, 0, false, 0},
      {"insert with a next", {Poutre(1, 0, 3)}, 3, true, 0},
      {"Fin with a next", {Poutre(1, 0, 3)}, 2, false, 8, "EditFieldNum(2)", "0"},
      {"Fin correction with a next", {Poutre(1, 0, 3)}, 2, true, 0},
  };
  for (const Cas& c : cas) {
    seam.log.clear();
    Run(c.run);
    // Made anew for each case, so the field texts compared below start from a fresh page and owe
    // nothing to the case before.
    PageHorsEcran h;
    ui::Page2& p = h.page;
    Module1::PoutreEditee = Module1::NBPoutre - 1;
    Module1::FlCorrig = c.corrig;
    p.Bouton = c.bouton;
    // A copy, not a reference: it must keep the beam as it was before the check so that the
    // comparison afterwards means something.
    const auto avant = P(Module1::PoutreEditee);
    const bool ok = p.Verifie_Donnees();
    EXPECT_EQ(ok, c.check == 0) << c.nom;
    EXPECT_EQ(seam.count("beep"), c.check ? 1 : 0) << c.nom;
    // The whole list is compared, so a second message would fail the case. That is how the row
    // with two faults proves that the checks stop at the first one.
    if (c.check) {
      EXPECT_EQ(Messages(), std::vector<std::string>{M[c.check]}) << c.nom;
    } else {
      EXPECT_TRUE(Messages().empty()) << c.nom;
    }
    for (const char* nom : {"EditFieldNum(0)", "EditFieldNum(1)", "EditFieldNum(2)", "EditFieldDon(3)"}) {
      const QString t = Texte(p, nom);
      if (c.champ && std::string(nom) == c.champ) {
        EXPECT_EQ(t.toStdString(), c.texte) << c.nom;
      } else {
        // The page was never filled from the beam, so these are its starting texts: "0" for the
        // previous number, nothing elsewhere. Any other text means a check wrote to a field that
        // is not its own.
        EXPECT_EQ(t.toStdString(), std::string(nom) == "EditFieldNum(1)" ? "0" : "") << c.nom << " " << nom;
      }
    }
    if (c.check == 4) {
      // Check 4 writes no field and only moves the focus to the right support. Qt's focusWidget()
      // remembers the child last given the focus even in a window that is not shown, so this can
      // be tested off screen.
      EXPECT_EQ(p.focusWidget(), p.EditFieldDon(4));
    }
    // Nothing else changes: the beam, the run, the action.
    EXPECT_EQ(P(Module1::PoutreEditee).Num, avant.Num) << c.nom;
    EXPECT_EQ(p.Bouton, c.bouton) << c.nom;
  }
}

using Page2Moves = Pages;


// The number typed is cut to a whole one, so 2.9 leads to beam 2 at index 1, not to beam 3. A
// number behind the current beam, or borne by none, beeps and lands on the last beam, index 4;
// typing 5 lands there too, and still beeps.
TEST_F(Page2Moves, TheUpArrowGoesToTheNumberTypedOrBeepsOntoTheLast) {
  struct Cas {
    const char* nom;
    char separateur;
    const char* cible;
    int index;
    bool bip;
  } const cas[] = {
      {"next-but-two", '.', "4", 3, false},
      {"two and nine tenths", '.', "2.9", 1, false},
      {"two and nine tenths, French", ',', "2,9", 1, false},
      {"behind", '.', "1", 4, true},
      {"nobody", '.', "17", 4, true},
      {"the last beam's own number", '.', "5", 4, true},
  };
  for (const Cas& c : cas) {
    NumberFormat::DecimalSeparator = c.separateur;
    Run({Poutre(1, 0, 0), Poutre(2, 0, 0), Poutre(3, 0, 0), Poutre(4, 0, 0), Poutre(5, 0, 0)});
    Module1::FlCorrig = true;
    seam.log.clear();
    Page([&](ui::Page2& p) {
      EXPECT_EQ(p.EditField25->text(), "2");
      Saisit(p.EditField25, c.cible, false);
      Appuie(p.LittleArrows1->Haut());
      EXPECT_EQ(Module1::PoutreEditee, c.index) << c.nom;
      EXPECT_EQ(seam.count("beep"), c.bip ? 1 : 0) << c.nom;
      // The beams are numbered 1 to 5 at indexes 0 to 4, so index + 1 is the number the page must
      // show. This proves the fields were refreshed and not only the index moved.
      EXPECT_EQ(p.EditFieldNum(0)->text().toInt(), c.index + 1) << c.nom;
      Appuie(p.FinCorrection);
    });
  }
  // From the last beam, and below the first, the arrows do nothing.
  Run({Poutre(1, 0, 0), Poutre(2, 0, 0)});
  Module1::FlCorrig = true;
  Page([&](ui::Page2& p) {
    Appuie(p.LittleArrows1->Bas());
    EXPECT_EQ(Module1::PoutreEditee, 0);
    Appuie(p.LittleArrows1->Haut());
    EXPECT_EQ(Module1::PoutreEditee, 1);
    Appuie(p.LittleArrows1->Haut());
    EXPECT_EQ(Module1::PoutreEditee, 1);
    Appuie(p.LittleArrows1->Bas());
    EXPECT_EQ(Module1::PoutreEditee, 0);
    Appuie(p.FinCorrection);
  });
}

TEST_F(Page2Moves, EndOfFileCutsTheRunOnceConfirmed) {
  // Rebuilds the run and clears the log before each part, since a confirmed end of file shortens
  // the run for good.
  auto cinq = [&] {
    Run({Poutre(1, 0, 0), Poutre(2, 0, 0), Poutre(3, 0, 0), Poutre(4, 0, 0), Poutre(5, 0, 0)});
    Module1::FlCorrig = true;
    seam.log.clear();
  };
  cinq();
  Page([&](ui::Page2& p) {
    Appuie(p.Suite);
    ASSERT_EQ(Module1::PoutreEditee, 1);
    Appuie(p.FinFichier);
    EXPECT_FALSE(p.isVisible());
  });
  // The cut falls just after the beam shown: at index 1, beams 1 and 2 stay. The count and the
  // vector's size are kept equal.
  EXPECT_EQ(Module1::NBPoutre, 2);
  EXPECT_EQ(Module1::Poutre.size(), 2u);
  EXPECT_EQ(seam.count("dialog: AlertFinFichier"), 1);
  EXPECT_EQ(seam.count("beep"), 2);  // the alert's two

  cinq();
  alerte = false;
  Page([&](ui::Page2& p) {
    Appuie(p.FinFichier);
    EXPECT_TRUE(p.isVisible());
    Appuie(p.FinCorrection);  // in correction mode, ends without the end check
  });
  EXPECT_EQ(Module1::NBPoutre, 5);

  // The beam as the page holds it is checked: a next of 7 is refused and set to 0 on the
  // page, which the next press reads.
  cinq();
  // The refusal set for the part above would otherwise last into this one, where the second press
  // has to be confirmed.
  alerte = true;
  P(0).Num[2] = 7;
  Page([&](ui::Page2& p) {
    p.Bouton = 0;  // keeps the focus changes from reading the page
    Appuie(p.FinFichier);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.EditFieldNum(2)->text(), "0");
    EXPECT_EQ(Messages().back(), "Il faut terminer par une poutre n'ayant pas de suivante !");
    EXPECT_EQ(Module1::NBPoutre, 5);
    Appuie(p.FinFichier);
    EXPECT_FALSE(p.isVisible());
  });
  EXPECT_EQ(Module1::NBPoutre, 1);
  EXPECT_EQ(P(0).Num[2], 0);
}

TEST_F(Page2Moves, FinOnTheLastBeamDemandsNoNextBeam) {
  Run({Poutre(1, 0, 0), Poutre(2, 0, 5)});
  Module1::FlCorrig = true;
  Page([&](ui::Page2& p) {
    Appuie(p.Suite);
    // Reaching the last beam turns "Fin correction" into "Fin", which applies the end check. The
    // next of 5 is refused and replaced by 0 on the page, so the second press passes.
    EXPECT_EQ(p.FinCorrection->text(), "Fin");
    Appuie(p.FinCorrection);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.EditFieldNum(2)->text(), "0");
    Appuie(p.FinCorrection);
    EXPECT_FALSE(p.isVisible());
  });
  EXPECT_EQ(P(1).Num[2], 0);
}

TEST_F(Page2Moves, DeleteMovesTheLaterBeamsDown) {
  for (int index : {0, 1}) {
    Run({Poutre(1, 0, 2), Poutre(2, 1, 3), Poutre(3, 2, 0)});
    Module1::FlCorrig = true;
    Page([&](ui::Page2& p) {
      if (index == 1) Appuie(p.Suite);
      Appuie(p.Supprimer);
      EXPECT_EQ(Module1::NBPoutre, 2);
      EXPECT_EQ(p.EditFieldNum(0)->text().toInt(), index == 0 ? 2 : 3);
      // Deleting the first of three leaves a beam after the one shown, and correction goes on.
      // Deleting the second shows beam 3, now the last, and the page falls back to entry mode.
      EXPECT_EQ(Module1::FlCorrig, index == 0);
      Appuie(p.FinCorrection);
    });
    ASSERT_EQ(Module1::Poutre.size(), 2u);
    if (index == 0) {
      EXPECT_EQ(P(0).Num[0], 2);
      EXPECT_EQ(P(1).Num[0], 3);
    } else {
      // Neighbours keep the numbers they named.
      EXPECT_EQ(P(0).Num[2], 2);
      EXPECT_EQ(P(1).Num[1], 2);
    }
  }
}

TEST_F(Page2Moves, InsertPutsAnEmptyBeamAfterTheCurrentOnePrefilled) {
  auto b1 = Poutre(1, 0, 2, 5, 0.2, 0.3);
  b1->AppuiD = "P2";
  b1->G = 0.02;
  Run({b1, Poutre(2, 1, 3, 5, 0.3), Poutre(3, 2, 0)});
  Module1::FlCorrig = true;
  Page([&](ui::Page2& p) {
    Appuie(p.Supprimer_Inserer);
    EXPECT_EQ(Module1::NBPoutre, 4);
    EXPECT_EQ(Module1::PoutreEditee, 1);
    // The prefill comes from the beam before: its next gives the number 2, its own number the
    // previous 1, its right support the left one of 0.300, and its right support's name the left
    // name "P2".
    EXPECT_EQ(p.EditFieldNum(0)->text(), "2");
    EXPECT_EQ(p.EditFieldNum(1)->text(), "1");
    EXPECT_EQ(p.EditFieldDon(3)->text(), "0.300");
    EXPECT_EQ(p.EditField13->text(), "P2");
    EXPECT_EQ(p.EditFieldDon(0)->text(), "");
    EXPECT_EQ(p.Supprimer_Inserer->text(), QString::fromUtf8("Insérer"));
    // The new beam is empty until the page is next stored, by a button.
    EXPECT_EQ(P(1).Num[0], 0);
    EXPECT_FALSE(P(1).FlCoupe);
    // Index 3 is skipped because the left support is already prefilled; the others are needed for
    // "Suite" to accept the beam.
    for (auto [i, texte] : {std::pair{0, "4"}, {1, "0.2"}, {2, "0.5"}, {4, "0.3"}}) Saisit(p.EditFieldDon(i), texte);
    Appuie(p.Suite);
    EXPECT_EQ(Module1::PoutreEditee, 2);
    Appuie(p.FinCorrection);
  });
  EXPECT_EQ(P(1).Num[0], 2);
  EXPECT_DOUBLE_EQ(P(1).Don[3], 0.3);
  EXPECT_DOUBLE_EQ(P(1).G, 0.02);  // the loads carried over from the page
  // Insertion renumbers nothing: the old beam 2 moves to index 2 with its number, so two beams
  // numbered 2 follow each other.
  EXPECT_EQ(P(2).Num[0], 2);
  EXPECT_EQ(P(3).Num[0], 3);

  // After a beam ending its run: only "0" as the previous number.
  Run({Poutre(1, 0, 0), Poutre(2, 0, 0)});
  Module1::FlCorrig = true;
  Page([&](ui::Page2& p) {
    Appuie(p.Supprimer_Inserer);
    EXPECT_EQ(p.EditFieldNum(1)->text(), "0");
    EXPECT_EQ(p.EditFieldNum(0)->text(), "");
    Appuie(p.FinCorrection);
  });

  // Refused by the checks: nothing of the run changes.
  Run({Poutre(1, 3, 0), Poutre(2, 0, 0)});
  Module1::FlCorrig = true;
  seam.log.clear();
  Page([&](ui::Page2& p) {
    Appuie(p.Supprimer_Inserer);
    EXPECT_EQ(Module1::NBPoutre, 2);
    EXPECT_EQ(Module1::PoutreEditee, 0);
    EXPECT_EQ(Messages().size(), 1u);
    Appuie(p.FinCorrection);
  });
}

TEST_F(Page2Moves, SupprimerInEntryModeEndsTheEntry) {
  // A new beam after k stored ones: cut back to them, the last no longer naming a next.
  Run({Poutre(1, 0, 2), Poutre(2, 1, 4)});
  Module1::FlCorrig = true;
  Page([&](ui::Page2& p) {
    Appuie(p.Suite);
    // The second press starts from the last stored beam and adds one, counted at once. On that
    // beam the button pressed next means "Supprimer", not "Insérer".
    Appuie(p.Suite);
    EXPECT_EQ(Module1::NBPoutre, 3);
    Appuie(p.Supprimer_Inserer);
    EXPECT_FALSE(p.isVisible());
  });
  EXPECT_EQ(Module1::NBPoutre, 2);
  EXPECT_EQ(Module1::Poutre.size(), 2u);
  EXPECT_EQ(P(1).Num[2], 0);
  // A single stored beam: the run ends empty.
  Run({Poutre(1, 0, 0)});
  // The only beam is also the last, so even with correction mode asked for, the button deletes
  // instead of inserting.
  Module1::FlCorrig = true;
  Page([&](ui::Page2& p) { Appuie(p.Supprimer_Inserer); });
  EXPECT_EQ(Module1::NBPoutre, 0);
  // A new project that never stored a beam: nothing dropped, the count stays.
  Module1::Poutre.assign(1, std::make_shared<TPoutre>());
  // -1 marks a project with no beam stored yet: the vector holds one blank beam that the count
  // leaves out. It differs from 0, the count after a stored beam is dropped.
  Module1::NBPoutre = -1;
  Module1::FlCorrig = false;
  Page([&](ui::Page2& p) { Appuie(p.Supprimer_Inserer); });
  EXPECT_EQ(Module1::NBPoutre, -1);
}

TEST_F(Page2Moves, TheAlertAnswersReturnAndEscapeAfterTwoBeeps) {
  for (auto [touche, fini] : {std::pair{Qt::Key_Return, true}, std::pair{Qt::Key_Escape, false}}) {
    seam.log.clear();
    ui::AlertFinFichier a;
    // Counted before the alert is run, so both beeps come from its construction.
    EXPECT_EQ(seam.count("beep"), 2);
    // Set before execModal, which returns only once the alert is closed: the key has to be sent
    // from within.
    seam.onDialog = [&](QDialog& d) { QTest::keyClick(&d, touche); };
    platform::execModal(a);
    EXPECT_EQ(a.Fini, fini);
    EXPECT_EQ(a.size(), QSize(310, 99));
    EXPECT_TRUE(a.windowFlags() & Qt::FramelessWindowHint);
  }
}

}  // namespace
