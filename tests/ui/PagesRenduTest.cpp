// The two data-entry pages at their sizes, each control at its place with its caption, the
// keyboard's order; the pictures go to $CORVANE_RENDU (else the temporary folder).

#include <QGroupBox>

#include <filesystem>

#include "tests/ui/Pages.h"

using namespace testui;

namespace {

using PagesRendu = Pages;

// One expected control: its object name, its rectangle in the dialog's own coordinates, and its
// caption in UTF-8.
struct Place {
  const char* nom;
  QRect r;
  const char* texte;  // null: not checked
};

// `fermeture`: the window has a close box.
void Verifie(QDialog& d, QSize taille, std::initializer_list<Place> places, const char* fichier,
             bool fermeture) {
  // Shown without a modal loop, so control comes straight back and the checks below run on a
  // visible page. Page() works the other way, acting from inside the seam's callback.
  d.show();
  EXPECT_EQ(d.size(), taille);
  // Minimum and maximum both equal to the size mean the user cannot resize the window.
  EXPECT_EQ(d.minimumSize(), taille);
  EXPECT_EQ(d.maximumSize(), taille);
  EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(bool(d.windowFlags() & Qt::WindowCloseButtonHint), fermeture);
  for (const Place& p : places) {
    QWidget* w = Controle(d, p.nom);
    // A name that yields no control skips its row only; the remaining rows are still checked.
    if (!w) continue;
    // A widget's own position is relative to its parent, so it is mapped to the dialog first. For
    // a button at (221, 40) held by a box at (217, 22), pos() would give (4, 18).
    EXPECT_EQ(QRect(w->mapTo(&d, QPoint(0, 0)), w->size()), p.r) << p.nom;
    if (!p.texte) continue;
    QString t;
    // Push, tool and radio buttons and check boxes all derive from QAbstractButton, so this one
    // branch covers them. A control of none of the four kinds leaves the text empty and matches
    // only "".
    if (auto* b = qobject_cast<QAbstractButton*>(w)) t = b->text();
    else if (auto* l = qobject_cast<QLabel*>(w)) t = l->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w)) t = g->title();
    else if (auto* e = qobject_cast<QLineEdit*>(w)) t = e->text();
    EXPECT_EQ(t.toStdString(), p.texte) << p.nom;
  }
  // save() returns false when the picture cannot be written, so an unwritable folder fails the
  // test.
  EXPECT_TRUE(d.grab().toImage().save(QString::fromStdString((Dossier_Rendu() / fichier).string())));
}

// The names of the controls Tab visits from `debut`, once round.
std::vector<std::string> Ordre(QWidget& d, QWidget* debut) {
  std::vector<std::string> v;
  QWidget* w = debut;
  do {
    // Disabled controls and those without the Tab policy are left out, as Tab skips them; unnamed
    // ones are left out because they could not be listed. Visibility and position are not
    // considered: EditFieldCache, at y 350 on a page 305 high, is still listed.
    if (w->focusPolicy() & Qt::TabFocus && w->isEnabled() && !w->objectName().isEmpty())
      v.push_back(w->objectName().toStdString());
    // The focus chain is a ring, so the walk normally ends back at its start. The limit of 200
    // counts recorded names, not widgets passed.
    w = w->nextInFocusChain();
  } while (w != debut && v.size() < 200);
  (void)d;
  return v;
}

TEST_F(PagesRendu, HeaderPage) {
  // Set before the page is built. SetUp puts the flag back to false for the next test.
  Module1::FlCorrig = true;
  ui::Page1 d;
  Verifie(d, {465, 300},
          {{"PushButton1", {339, 60, 104, 20}, "Suite"},
           {"PushButton2", {339, 92, 104, 20}, "Fin correction"},
           {"StaticText1", {18, 14, 145, 20}, "Nom du chantier"},
           {"StaticText7", {18, 172, 145, 20}, "Fissuration"},
           {"StaticText9", {18, 227, 145, 20}, "Enrobage latéral (m)"},
           {"StaticText11", {18, 269, 250, 20}, "dans les valeurs d'enrobage."},
           {"EditField1", {162, 13, 141, 22}, nullptr},
           {"EditField8", {162, 226, 141, 22}, "0.025"},
           {"GroupBox2", {162, 167, 141, 31}, ""},
           {"RadioButtonFis(0)", {167, 173, 42, 18}, "PP"},
           {"RadioButtonFis(2)", {260, 173, 42, 18}, "TP"},
           {"GroupBox1", {339, 142, 109, 100}, "Charges en"},
           {"RadioButton5", {351, 189, 80, 20}, "kNewton"}},
          "Page1.png", false);
  EXPECT_EQ(d.windowTitle(), "Corvane Version 4.40");
  EXPECT_EQ(Controle<QRadioButton>(d, "RadioButtonFis(1)")->toolTip(), QString::fromUtf8("préjudiciable"));
  // Reading order: down the fields, the cracking case where it stands, then the right column.
  const std::vector<std::string> attendu = {
      "EditField1",        "EditField2",        "EditField3",        "EditField4",
      "EditField5",        "EditField6",        "RadioButtonFis(0)", "RadioButtonFis(1)",
      "RadioButtonFis(2)", "EditField7",        "EditField8",        "PushButton1",
      "PushButton2",       "RadioButton4",      "RadioButton5",      "RadioButton6"};
  // The start matters: beginning at another control would give the same ring, but rotated.
  EXPECT_EQ(Ordre(d, d.EditField[1]), attendu);
}

TEST_F(PagesRendu, BeamEntryPage) {
  // SetUp leaves PoutreEditee at 0, so the page shows the first beam: its numbers 1, 0, 2 give the
  // "1" and "2" expected in EditFieldNum(0) and EditFieldNum(2).
  Run({Poutre(1, 0, 2), Poutre(2, 1, 0)});
  Module1::FlCorrig = true;
  ui::Page2 d;
  Verifie(d, {510, 305},
          {{"Suite", {390, 34, 104, 20}, "Suite"},
           {"Supprimer", {390, 62, 104, 20}, "Supprimer"},
           {"FinCorrection", {390, 90, 104, 20}, "Fin correction"},
           {"FinFichier", {390, 118, 104, 20}, "Fin de fichier"},
           {"Supprimer_Inserer", {390, 146, 104, 20}, "Insérer"},
           {"ChPonctuelles", {219, 275, 160, 20}, "Charges concentrées..."},
           {"ChTrapezoidales", {384, 275, 115, 20}, "trapézoïdales..."},
           {"StaticText1", {9, 11, 130, 20}, "N° poutre en cours"},
           {"StaticText11", {9, 251, 130, 20}, "Poutres identiques"},
           {"StaticText12", {9, 275, 84, 20}, "Fruit gauche"},
           {"StaticText23", {138, 275, 38, 20}, "droit"},
           {"StaticText13", {218, 107, 58, 20}, "table (b)"},
           {"StaticText18", {218, 227, 58, 20}, "décalage"},
           {"StaticText20", {362, 227, 56, 20}, "prédalle"},
           {"StaticText22", {240, 78, 71, 20}, "En travée :"},
           {"StaticText26", {345, 79, 19, 20}, "%"},
           {"StaticText24", {218, 251, 58, 20}, "G (kN/ml)"},
           {"StaticText25", {362, 251, 56, 20}, "Q (kN/ml)"},
           {"EditFieldNum(0)", {143, 9, 63, 22}, "1"},
           {"EditFieldNum(2)", {143, 57, 63, 22}, "2"},
           {"EditFieldDon(6)", {143, 225, 63, 22}, nullptr},
           {"EditFieldDon(7)", {279, 105, 63, 22}, nullptr},
           {"EditFieldDon(12)", {420, 225, 63, 22}, nullptr},
           {"EditFieldDon(13)", {309, 78, 33, 22}, "0"},
           {"EditField13", {279, 153, 63, 22}, nullptr},
           {"EditField19", {143, 249, 63, 22}, "1"},
           {"EditField20", {92, 273, 40, 22}, nullptr},
           {"EditField21", {173, 273, 40, 22}, nullptr},
           {"EditField22", {279, 249, 63, 22}, "0.0"},
           {"EditField23", {420, 249, 63, 22}, nullptr},
           {"EditField25", {403, 5, 43, 22}, "2"},
           {"EditFieldCache", {278, 350, 80, 22}, ""},
           {"PrefaBox", {221, 3, 60, 16}, "Préfa."},
           {"CoupeBox", {289, 3, 70, 16}, "Coupe"},
           {"RemonteAGauche", {221, 40, 88, 16}, "à gauche"},
           {"DecalADroite", {310, 58, 67, 16}, "décaler"},
           {"GroupBox1", {217, 22, 165, 81}, "Remonter les charges"},
           {"LittleArrows1", {451, 4, 13, 23}, nullptr},
           {"LMenuEditer", {395, 174, 74, 22}, "Editer..."}},
          "Page2.png", true);
  EXPECT_EQ(d.windowTitle(), "Corvane");
  EXPECT_EQ(d.GroupBox1->font().pixelSize(), 12);
  // A font set on a group box passes down to its children unless they have their own, so the box's
  // 12 pixels must not have reached this one.
  EXPECT_EQ(d.RemonteAGauche->font(), d.Suite->font());
  // Without a focus policy the button is passed over by Tab, which is why it is absent from the
  // expected order.
  EXPECT_EQ(d.LMenuEditer->focusPolicy(), Qt::NoFocus);
  // Ordre drops disabled controls, so both boxes are enabled before the walk. This comes after
  // Verifie, so the picture keeps their initial state.
  d.DecalAGauche->setEnabled(true);
  d.DecalADroite->setEnabled(true);
  const std::vector<std::string> attendu = {
      "Suite", "Supprimer", "FinCorrection", "FinFichier", "Supprimer_Inserer", "ChPonctuelles",
      "ChTrapezoidales", "EditFieldNum(0)", "EditFieldNum(1)", "EditFieldNum(2)",
      "EditFieldDon(0)", "EditFieldDon(1)", "EditFieldDon(2)", "EditFieldDon(3)",
      "EditFieldDon(4)", "EditFieldDon(5)", "EditFieldDon(6)", "EditFieldDon(7)",
      "EditFieldDon(8)", "EditField13", "EditField14", "EditFieldDon(9)", "EditFieldDon(10)",
      "EditFieldDon(11)", "EditFieldDon(12)", "EditField19", "EditField20", "EditField21",
      "EditField22", "EditField23", "EditFieldDon(13)", "EditField25", "PrefaBox", "CoupeBox",
      "RemonteAGauche", "RemonteADroite", "DecalAGauche", "DecalADroite", "EditFieldCache"};
  const auto ordre = Ordre(d, d.Suite);
  EXPECT_EQ(ordre, attendu) << [&] {
    std::string s;
    // Evaluated only on a mismatch. Index 30 is EditFieldDon(13) in the expected list, so the
    // message shows the tail of the order; a list of 30 names or fewer prints nothing.
    for (std::size_t i = 30; i < ordre.size(); ++i) s += ordre[i] + " ";
    return s;
  }();
  // The "Editer..." menu through the seam: its rows in order.
  seam.menuAnswers.push_back(9);
  // The answer is queued before the click because the menu opens, and is logged, while the click
  // is handled.
  Appuie(d.LMenuEditer);
  EXPECT_EQ(seam.log.back(), "menu: Charges concentrées... | Charges trapézoïdales... | Attentes... | Options coupe... | Planelles...");
  d.Event_Close();
}

TEST_F(PagesRendu, TabWalksTheFieldsAndReadsEachAsItIsLeft) {
  // Assigned directly rather than through Run, so NBPoutre stays at the -1 set by SetUp instead of
  // becoming 1.
  Module1::Poutre.assign(1, std::make_shared<TPoutre>());
  Page([&](ui::Page2& p) {
    p.EditFieldNum(0)->setFocus();
    // One text per field in Tab order: three for EditFieldNum(0) to (2), then five for
    // EditFieldDon(0) to (4). The "0,2" falls on EditFieldDon(1) and uses a comma although the
    // separator is '.'.
    const char* textes[] = {"1", "0", "0", "5", "0,2", "0.5", "0.2", "0.2"};
    QLineEdit* c = p.EditFieldNum(0);
    for (const char* t : textes) {
      // Nothing is cleared first, unlike in Saisit: a line edit reached by Tab has its whole text
      // selected, so typing replaces it.
      QTest::keyClicks(c, QString::fromUtf8(t));
      QTest::keyClick(c, Qt::Key_Tab);
      // The next field is taken from the real focus, not from a list, so a wrong Tab order sends
      // the texts elsewhere. Focus on anything but a line edit gives null and ends the lambda.
      c = qobject_cast<QLineEdit*>(p.focusWidget());
      ASSERT_NE(c, nullptr);
    }
    EXPECT_EQ(c, p.EditFieldDon(5));
    // Read while the page is still open: leaving the field with the eighth Tab is enough to store
    // its value in the beam.
    EXPECT_DOUBLE_EQ(P(0).Don[4], 0.2);
    EXPECT_DOUBLE_EQ(P(0).Don[1], 0.2);
    // Clicked last, so that nothing it does can affect the values checked above.
    Appuie(p.Supprimer_Inserer);
  });
}

}  // namespace
