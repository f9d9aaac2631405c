// Nine detailing flags, one box each; the elevation's box shows the negation of its flag.

#include <QCheckBox>

#include "tests/ui/Dialogues.h"
#include "ui/DialogAutres.h"

using namespace testui;

namespace {

using DialogAutresTest = Dialogues;

// Ties a check box to its header flag through a pointer to member, so both tests walk one table.
// They open the dialog on Module1::Entet, click boxes by name and read the flags back once it is
// left. With inverse set, the box is checked when the flag is false.
struct Case {
  const char* boite;
  bool TEntet::*drapeau;
  bool inverse;
};

const Case Cases[] = {
    {"CheckBox1", &TEntet::FlCroise, false},
    {"CheckBox2", &TEntet::FlCadre, false},
    {"CheckBox3", &TEntet::FlAbais, false},
    {"CheckBox4", &TEntet::Fl015Mo, false},
    {"CheckBox5", &TEntet::FlEtriers, false},
    {"CheckBox6", &TEntet::FlFeu_chapeau_sur_un_lit, false},
    {"CheckBox7", &TEntet::FlAncrage_droit, false},
    {"CheckBox8", &TEntet::FlHauteur_Fixe, true},
    {"CheckBox9", &TEntet::FlAncrage_inter, false},
};

TEST_F(DialogAutresTest, EachBoxShowsAndSetsItsOwnFlag) {
  for (const Case& c : Cases) {
    Module1::Entet = std::make_shared<TEntet>();
    const TEntet avant = *Module1::Entet;
    Ouvre<ui::DialogAutres>([&](QDialog& d) {
      // The != negates the flag for an inverse row only: a true flag there expects an unchecked
      // box.
      EXPECT_EQ(Controle<QCheckBox>(d, c.boite)->isChecked(), avant.*c.drapeau != c.inverse)
          << c.boite;
      Clique(d, c.boite);
      Clique(d, "PushButton1");
    });
    // All the flags are compared on each pass, so a box that also changes another's flag fails.
    for (const Case& autre : Cases)
      EXPECT_EQ((*Module1::Entet).*autre.drapeau,
                &autre == &c ? !(avant.*autre.drapeau) : avant.*autre.drapeau)
          << c.boite << " changed " << autre.boite;
  }
}

TEST_F(DialogAutresTest, ConfirmingUnchangedKeepsTheFlagsAndCancelWritesNothing) {
  Module1::Entet->FlCadre = true;
  // This flag is negated twice: false opens as a checked box and must be stored as false again.
  Module1::Entet->FlHauteur_Fixe = false;
  const TEntet avant = *Module1::Entet;
  Ouvre<ui::DialogAutres>([](QDialog& d) { Clique(d, "PushButton1"); });
  Ouvre<ui::DialogAutres>([](QDialog& d) {
    for (const Case& c : Cases) Clique(d, c.boite);
    Clique(d, "PushButton2");
  });
  for (const Case& c : Cases)
    EXPECT_EQ((*Module1::Entet).*c.drapeau, avant.*c.drapeau) << c.boite;
}

}  // namespace
