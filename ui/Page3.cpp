/*
 * Edits the ten point loads of the current beam in a modal-style form. The constructor creates the
 * fields, then Event_Open fills them from the beam's table Ch; PushButton1_Action reads them into
 * a local table, checks each row and copies the result back before closing. Field arrays run from
 * 0 to 9 while the table's rows run from 1 to 10, hence the i + 1 on both paths. Columns 1 to 5
 * hold G, Q, x, L and H, and filling and reading must agree on that order.
 */
#include "ui/Page3.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

#include "records/Module1.h"
#include "ui/DialoguesPoutre.h"
#include "ui/Saisie.h"

namespace ui {

namespace {

// Nom("EditFieldG", 3) gives "EditFieldG(3)". The string is a temporary, so a c_str() taken from
// it holds only until the end of the calling statement.
std::string Nom(const char* base, int i) { return std::string(base) + "(" + std::to_string(i) + ")"; }

}  // namespace

Page3::Page3() : Fenetre("Charges concentrées", 518, 407) {
  // No "Annuler": Escape does not close it, the close box does without writing.
  escapeFerme_ = false;
  // The keyboard order of its Part, not reading order, and its labels where the Part puts them.
  miseEnPageAuto_ = false;
  Texte("StaticText1", QString::fromUtf8("Pour chaque charge, G et Q non pondérés."), 27, 6, 268, 20);
  Texte("StaticText2",
        QString::fromUtf8("Pour remonter les charges, indiquez la largeur (L) et la hauteur (H) "
                          "de la poutre secondaire."),
        27, 27, 312, 37);
  // Keyboard order: G, Q and x row by row, then L and H row by row.
  for (int i = 0; i < 10; ++i) {
    // Rows step by 26: row 0 starts at 74 and row 9 at 308, so its 22-high fields end at 330,
    // above the group box at 343.
    const int y = 74 + 26 * i;
    const auto k = static_cast<std::size_t>(i);
    StaticTextG[k] = Texte(Nom("StaticTextG", i).c_str(), QString(), 3, y + 1, 48, 20, Qt::AlignRight);
    EditFieldG[k] = Champ(Nom("EditFieldG", i).c_str(), 58, y, 47, 22);
    StaticTextQ[k] = Texte(Nom("StaticTextQ", i).c_str(), QString(), 113, y + 1, 48, 20, Qt::AlignRight);
    EditFieldQ[k] = Champ(Nom("EditFieldQ", i).c_str(), 165, y, 47, 22);
    Texte(Nom("StaticTextX", i).c_str(), QStringLiteral("x (m) ="), 221, y + 1, 48, 20, Qt::AlignRight);
    EditFieldX[k] = Champ(Nom("EditFieldX", i).c_str(), 273, y, 47, 22);
  }
  // A separate pass because Qt's default tab order follows creation order; merging it into the
  // first loop would put L and H between the rows of G, Q and x.
  for (int i = 0; i < 10; ++i) {
    const int y = 74 + 26 * i;
    const auto k = static_cast<std::size_t>(i);
    Texte(Nom("StaticTextL", i).c_str(), QStringLiteral("L ="), 328, y + 1, 34, 20, Qt::AlignRight);
    EditFieldL[k] = Champ(Nom("EditFieldL", i).c_str(), 367, y, 42, 22);
    Texte(Nom("StaticTextH", i).c_str(), QStringLiteral("H ="), 418, y + 1, 34, 20, Qt::AlignRight);
    EditFieldH[k] = Champ(Nom("EditFieldH", i).c_str(), 457, y, 42, 22);
  }
  QGroupBox* g = Groupe("GroupBox1", "Charges à remonter par :", 20, 343, 300, 50);
  RadioButton1 = Radio("RadioButton1", "Barres bateau", 27, 367, 113, 20, g);
  RadioButton2 = Radio("RadioButton2", "Aciers transversaux", 145, 367, 144, 20, g);
  for (QRadioButton* r : {RadioButton1, RadioButton2}) r->setAutoExclusive(true);
  BoutonAccord(367, 367, 104, 20);
  // Must stay last, as it dereferences the labels, fields and radio buttons created above.
  Event_Open();
}

void Page3::Event_Open() {
  move(10, 50);
  // With no Entet the unit falls back to 1, so the labels read MN; a value other than 1, 100 or
  // 1000 leaves them blank.
  const int mn = Module1::Entet ? Module1::Entet->Mn : 1;
  const char* g = mn == 1 ? "G (MN)" : mn == 1000 ? "G (kN)" : mn == 100 ? "G (T)" : "";
  const char* q = mn == 1 ? "Q (MN)" : mn == 1000 ? "Q (kN)" : mn == 100 ? "Q (T)" : "";
  const TPoutre& p = Poutre_Courante();
  for (std::size_t i = 0; i < 10; ++i) {
    const auto& ch = p.Ch[i + 1];
    StaticTextG[i]->setText(QString::fromUtf8(g));
    StaticTextQ[i]->setText(QString::fromUtf8(q));
    Montre_Facteur(EditFieldG[i], ch[1], mn, Module1::nc);
    Montre_Facteur(EditFieldQ[i], ch[2], mn, Module1::nc);
    Montre_Facteur(EditFieldX[i], ch[3], 1, 3);
    Montre_Facteur(EditFieldL[i], ch[4], 1, 3);
    Montre_Facteur(EditFieldH[i], ch[5], 1, 3);
  }
  Marque(EditFieldG[0]);
  (p.Fl_BarresBateaux ? RadioButton1 : RadioButton2)->setChecked(true);
}

void Page3::PushButton1_Action() {
  // Read whole before anything is written: a refused field leaves the beam as it was.
  double lu[10][6]{};
  const double mn = Unite_Charges();
  for (std::size_t i = 0; i < 10; ++i) {
    // The order here decides the storage column: index c goes to column c + 1, and c < 2 singles
    // out the two loads.
    QLineEdit* champs[] = {EditFieldG[i], EditFieldQ[i], EditFieldX[i], EditFieldL[i], EditFieldH[i]};
    for (int c = 0; c < 5; ++c) {
      const auto v = Lit_Facteur(champs[c], c < 2 ? mn : 1);
      if (!v) return;
      using C = Domaine::Champ;
      const C champ = c < 2 ? C::Charge_Ponctuelle : c == 2 ? C::Abscisse_Charge : C::Poutre_Secondaire;
      // Loads are judged by magnitude, so -5 is checked as 5 and then kept as 5; x, L and H are
      // checked with their sign.
      if (!Dans_Domaine(champs[c], champ, c < 2 ? std::fabs(*v) : *v, c < 2 ? mn : 1,
                        c < 2 ? Unite_Force() : nullptr))
        return;
      // The loads act downwards whatever sign is typed.
      lu[i][c + 1] = c < 2 ? std::fabs(*v) : *v;
    }
    // A load on its own span.
    const double portee = Poutre_Courante().Don[0];
    // The position is held against the span only when G or Q is nonzero, so a row without load may
    // keep an x outside it.
    if ((lu[i][1] != 0 || lu[i][2] != 0) && !Domaine::Abscisse_Charge_Admise(lu[i][3], portee)) {
      Refuse(EditFieldX[i],
             QString::fromStdString(Domaine::Refus("Abscisse de charge", Domaine::Texte_Abscisse_Charge(portee))));
      return;
    }
    // A secondary beam hangs within the beam's height.
    const double h = Poutre_Courante().Don[2];
    // With L at 0 the row has no secondary beam to check, and H is not compared with the beam's
    // height.
    if (lu[i][4] > 0 && !Domaine::Poutre_Secondaire_Admise(lu[i][5], h)) {
      Refuse(EditFieldH[i],
             QString::fromStdString(Domaine::Refus("Poutre secondaire", Domaine::Texte_Poutre_Secondaire(h))));
      return;
    }
  }
  TPoutre& p = Poutre_Courante();
  // Rows of zeros are copied too, replacing what the table held; column 0 is left untouched.
  for (std::size_t i = 0; i < 10; ++i)
    for (int c = 1; c <= 5; ++c) p.Ch[i + 1][c] = lu[i][c];
  p.Fl_BarresBateaux = RadioButton1->isChecked();
  accept();
}

}  // namespace ui
