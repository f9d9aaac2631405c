// Each dialog at its size, every control inside the window and clear of its neighbours. The
// pictures are written to $CORVANE_RENDU (else the temporary folder) for a person to look at.

#include <QDir>
#include <QPainter>
#include <QRegularExpression>

#include <filesystem>

#include "tests/ui/Dialogues.h"
#include "ui/DialogAbout.h"
#include "ui/DialogAciers.h"
#include "ui/DialogAutres.h"
#include "ui/DialogEchelles.h"
#include "ui/DialogFeu.h"
#include "ui/DialogPeau.h"
#include "ui/DialogValeur.h"
#include "ui/Saisie.h"
#include "ui/WParaLevages.h"

using namespace testui;

namespace {

using RenduTest = Dialogues;

// The window's direct controls and those of its group boxes, in window coordinates.
std::vector<std::pair<QWidget*, QRect>> Places(QWidget& fenetre, QWidget* dans) {
  // Looks one level down, so the controls inside a group box are obtained by a second call with
  // that box as `dans`.
  std::vector<std::pair<QWidget*, QRect>> v;
  for (QWidget* w : dans->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->objectName().isEmpty()) continue;  // parts of Qt's own controls
    // Positions are mapped to the window, not to the direct parent, so that a control in a group
    // box can be compared with the window's own rectangle. `fenetre` must be an ancestor of the
    // control.
    v.push_back({w, QRect(w->mapTo(&fenetre, QPoint(0, 0)), w->size())});
  }
  return v;
}

// Equal size, minimum and maximum mean that the user cannot resize the dialog. The layout is then
// checked container by container: the window itself, then each group box directly in it. Controls
// are compared with others of the same container, so a group box is not reported as overlapping
// its own contents.
void Verifie(QDialog& d, QSize taille, const char* fichier) {
  d.show();
  EXPECT_EQ(d.size(), taille) << fichier;
  EXPECT_EQ(d.minimumSize(), taille) << fichier;
  EXPECT_EQ(d.maximumSize(), taille) << fichier;
  EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
  std::vector<QWidget*> conteneurs{&d};
  for (QWidget* g : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (g->inherits("QGroupBox")) conteneurs.push_back(g);
  for (QWidget* c : conteneurs) {
    const auto places = Places(d, c);
    for (std::size_t i = 0; i < places.size(); ++i) {
      const auto& [w, r] = places[i];
      EXPECT_TRUE(d.rect().contains(r)) << fichier << ": " << w->objectName().toStdString();
      // Labels are transparent: their boxes may overlap one another, not a control.
      for (std::size_t j = i + 1; j < places.size(); ++j)
        if (!w->inherits("QLabel") || !places[j].first->inherits("QLabel")) {
          // Touching edges pass: a control at x 10 with width 20 covers 10 to 29, and a neighbour
          // starting at 30 does not intersect it.
          EXPECT_FALSE(r.intersects(places[j].second))
              << fichier << ": " << w->objectName().toStdString() << " over "
              << places[j].first->objectName().toStdString();
        }
    }
  }
  const QImage image = d.grab().toImage();
  // A grabbed picture is measured in device pixels, so this equality holds at a scale factor of 1.
  EXPECT_EQ(image.size(), taille);
  EXPECT_TRUE(image.save(QString::fromStdString((Dossier_Rendu() / fichier).string())));
}

// Each dialog has its own block, so it is destroyed before the next one is built and shown.
TEST_F(RenduTest, EachDialogAtItsSizeWithItsControlsInPlace) {
  Module1::Entet->Feu = 2;
  {
    // Wider than designed where its title would be cut (checked in FenetresTest).
    ui::DialogCaquot d;
    // The expected width follows the font in use: a title needing 260 pixels gives 260, one
    // needing 200 leaves the 240 minimum.
    Verifie(d, {std::max(240, ui::Largeur_Titre(d.windowTitle(), d.font())), 93}, "DialogCaquot.png");
  }
  { ui::DialogK d; Verifie(d, {300, 205}, "DialogK.png"); }
  { ui::DialogAppui d; Verifie(d, {243, 98}, "DialogAppui.png"); }
  { ui::DialogAciers d; Verifie(d, {370, 300}, "DialogAciers.png"); }
  { ui::DialogPeau d; Verifie(d, {330, 152}, "DialogPeau.png"); }
  { ui::DialogAutres d; Verifie(d, {445, 237}, "DialogAutres.png"); }
  { ui::DialogEchelles d; Verifie(d, {370, 125}, "DialogEchelles.png"); }
  { ui::DialogFeu d; Verifie(d, {400, 220}, "DialogFeu.png"); }
  { ui::WParaLevages d; Verifie(d, {417, 249}, "WParaLevages.png"); }
  { ui::DialogAbout d; Verifie(d, {420, 300}, "DialogAbout.png"); }
}

// The controls Tab reaches, in order, from the first of `attendus` round to it again.
std::vector<std::string> Tabulation(QDialog& d, const std::string& premier) {
  // Presses Tab repeatedly and records the name of the control in focus before each press. The
  // walk ends when focus returns to `premier` or when nothing has it. The limit of 40 stops a walk
  // that never comes back; the resulting list of 40 names would then differ from the expected one.
  d.show();
  Controle<QWidget>(d, premier.c_str())->setFocus();
  std::vector<std::string> noms;
  for (int i = 0; i < 40; ++i) {
    QWidget* f = d.focusWidget();
    // On the first pass the focus is on `premier` itself, so the test for having come round starts
    // from the second.
    if (!f || (i > 0 && f->objectName().toStdString() == premier)) break;
    noms.push_back(f->objectName().toStdString());
    QTest::keyClick(f, Qt::Key_Tab);
  }
  return noms;
}

TEST_F(RenduTest, TabFollowsReadingOrderAndEntersAChoiceOnItsCheckedButton) {
  using V = std::vector<std::string>;
  // The three single-value dialogs share these control names and this order.
  const V valeur = {"EditField1", "PushButton1", "PushButton2"};
  { ui::DialogCaquot d; EXPECT_EQ(Tabulation(d, valeur[0]), valeur); }
  { ui::DialogK d; EXPECT_EQ(Tabulation(d, valeur[0]), valeur); }
  { ui::DialogAppui d; EXPECT_EQ(Tabulation(d, valeur[0]), valeur); }
  // The header is filled in before DialogAciers is built. The order expected below holds one
  // button from each radio group, the checked one.
  Module1::Entet->Chm = 8;
  Module1::Entet->Cht = 10;
  Module1::Entet->FlEspac_cadre_libre = false;
  {
    ui::DialogAciers d;
    EXPECT_EQ(Tabulation(d, "RadioMontage(1)"),
              (V{"RadioMontage(1)", "EditFieldInf(0)", "EditFieldInf(1)", "EditFieldInf(2)",
                 "EditFieldInf(3)", "RadioTrans(2)", "RadioEspact(1)", "EditField1", "EditField2",
                 "PushButton1", "PushButton2", "CheckBox1"}));
    // Another choice checked: Tab enters the group there.
    Clique(d, "RadioTrans(0)");
    // The same dialog is walked again from the same start. Finding button 0 and not button 2 shows
    // that Tab stops once in the group, and at the new choice.
    const V v = Tabulation(d, "RadioMontage(1)");
    EXPECT_NE(std::find(v.begin(), v.end(), "RadioTrans(0)"), v.end());
    EXPECT_EQ(std::find(v.begin(), v.end(), "RadioTrans(2)"), v.end());
    // The arrows move the choice within its group (they follow the application's focus).
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    Controle<QWidget>(d, "RadioMontage(1)")->setFocus();
    QTest::keyClick(Controle<QWidget>(d, "RadioMontage(1)"), Qt::Key_Down);
    EXPECT_EQ(d.focusWidget()->objectName(), "RadioMontage(2)");
  }
  {
    ui::DialogPeau d;
    EXPECT_EQ(Tabulation(d, "EditFieldPeau(0)"),
              (V{"EditFieldPeau(0)", "EditFieldPeau(1)", "EditFieldPeau(2)", "EditFieldPeau(3)",
                 "EditFieldPeau(4)", "PushButton1", "PushButton2"}));
  }
  {
    // The check boxes make one column, the buttons another beside it.
    ui::DialogAutres d;
    // The order follows the position on screen, not the numbering: CheckBox9 comes right after
    // CheckBox1.
    EXPECT_EQ(Tabulation(d, "CheckBox1"),
              (V{"CheckBox1", "CheckBox9", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5",
                 "CheckBox6", "CheckBox7", "CheckBox8", "PushButton1", "PushButton2"}));
  }
  {
    ui::DialogEchelles d;
    EXPECT_EQ(Tabulation(d, "EditField1"),
              (V{"EditField1", "EditField2", "PushButton1", "PushButton2"}));
  }
  {
    ui::WParaLevages d;
    EXPECT_EQ(Tabulation(d, "EditField1"), (V{"EditField1", "EditField2", "EditField3",
                                              "EditField4", "EditField5", "PushButton1",
                                              "PushButton2"}));
  }
}

// The top row of the text drawn in a box of the window's picture: its darkest pixels.
int Haut_Du_Texte(const QImage& image, const QRect& boite) {
  // Scans downwards, row by row, and stops at the first pixel darker than the threshold, so pale
  // smoothing around the letters does not count as their top. With no such pixel in the box the
  // result is -1.
  for (int y = boite.top(); y <= boite.bottom(); ++y)
    for (int x = boite.left(); x <= boite.right(); ++x)
      if (QColor(image.pixel(x, y)).lightness() < 110) return y;
  return -1;
}

TEST_F(RenduTest, LabelsShareOneFontAndSitOnTheirFieldsLine) {
  auto verifie = [](QDialog& d, const char* nom) {
    d.show();
    // Selection highlighting and the text cursor would alter the pixels that are measured, so
    // selections are cleared and the focus is moved from the fields to the dialog itself.
    for (QLineEdit* f : d.findChildren<QLineEdit*>()) f->deselect();
    d.setFocus();
    const QImage image = d.grab().toImage();
    std::vector<QLabel*> etiquettes;
    // Wrapped labels and those without a name are left out of both the font check and the
    // alignment check.
    for (QLabel* l : d.findChildren<QLabel*>())
      if (!l->wordWrap() && !l->objectName().isEmpty()) etiquettes.push_back(l);
    for (QLabel* l : etiquettes)
      EXPECT_EQ(l->font(), etiquettes.front()->font()) << nom << ": " << l->objectName().toStdString();
    // Counts the label and field pairs really compared. Without it, a dialog in which no label was
    // found near a field would pass with nothing checked.
    int paires = 0;
    for (QLineEdit* f : d.findChildren<QLineEdit*>()) {
      const QRect champ(f->mapTo(&d, QPoint()), f->size());
      for (QLabel* l : etiquettes) {
        const QRect r(l->mapTo(&d, QPoint()), l->size());
        // True when label and field overlap in height, even partly.
        const bool ligne = r.top() < champ.bottom() && champ.top() < r.bottom();
        // The horizontal gap, whichever side the label is on; the other difference is negative.
        // For a field from x 100 to 149 and a label ending at 92, the values are 8 and a negative
        // number, so the gap is 8 and the pair is kept. Above 12 pixels the label is taken to
        // belong elsewhere.
        const int ecart = std::max(champ.left() - r.right(), r.left() - champ.right());
        // Capitals and digits stand as high as one another: their tops meet when the baselines do.
        if (!ligne || ecart > 12 || !l->text().contains(QRegularExpression("[A-Z0-9Ø]"))) continue;
        const int haut = Haut_Du_Texte(image, r);
        // The box is shrunk by 4 pixels on each side so that the field's frame is not mistaken for
        // text.
        const int hautChamp = Haut_Du_Texte(image, champ.adjusted(4, 4, -4, -4));
        // One pixel of difference is accepted.
        EXPECT_NEAR(haut, hautChamp, 1) << nom << ": " << l->objectName().toStdString() << " beside "
                                        << f->objectName().toStdString();
        ++paires;
      }
    }
    EXPECT_GT(paires, 0) << nom;
  };
  { ui::DialogCaquot d; verifie(d, "Caquot"); }
  { ui::DialogK d; verifie(d, "K"); }
  { ui::DialogAciers d; verifie(d, "Aciers"); }
  { ui::DialogPeau d; verifie(d, "Peau"); }
  { ui::DialogEchelles d; verifie(d, "Echelles"); }
  { ui::WParaLevages d; verifie(d, "Levages"); }
}

// The window as the user sees it with its refusal, which may stand past the window's edge.
QImage Avec_Refus(QDialog& d) {
  const QLabel* l = ui::Ligne_Refus(&d);
  // Grabbing the dialog already includes a refusal that is its child. The composed picture below
  // is needed when the refusal is a separate window.
  if (!l || !l->isVisible() || !l->isWindow()) return d.grab().toImage();
  // The picture covers the smallest rectangle holding both. With the window at (100, 100) sized
  // 370 by 300 and the line at (480, 150) sized 150 by 20, it is 530 by 300, and the line is drawn
  // at (380, 50).
  const QRect fenetre = Sur_Ecran(&d), ligne = Sur_Ecran(l), tout = fenetre.united(ligne);
  QImage im(tout.size(), QImage::Format_RGB32);
  // Areas covered by neither the window nor the refusal stay dark grey.
  im.fill(Qt::darkGray);
  QPainter p(&im);
  p.drawPixmap(fenetre.topLeft() - tout.topLeft(), d.grab());
  // QWidget::grab is not a const method, hence the cast.
  p.drawPixmap(ligne.topLeft() - tout.topLeft(), const_cast<QLabel*>(l)->grab());
  return im;
}

TEST_F(RenduTest, ARefusalSaysWhyBesideItsField) {
  const std::pair<const char*, const char*> refus[] = {{"EditFieldInf(1)", "DialogAciers-refus.png"},
                                                       {"EditFieldInf(3)", "DialogAciers-refus-bas.png"}};
  for (auto [champ, fichier] : refus) {
    // A new dialog for each field, so that the first refusal cannot be taken for the second.
    ui::DialogAciers d;
    d.show();
    Tape(d, champ, "abc");
    Clique(d, "PushButton1");
    QLabel* l = ui::Ligne_Refus(&d);
    // Stops the test here if no refusal is showing, before its position is checked and its picture
    // taken.
    ASSERT_TRUE(l && l->isVisible());
    EXPECT_TRUE(Refus_A_Cote(d, champ)) << fichier;
    EXPECT_TRUE(Avec_Refus(d).save(QString::fromStdString((Dossier_Rendu() / fichier).string())));
  }
  // A reason wider than the room beside its field wraps.
  ui::DialogPeau peau;
  peau.show();
  Tape(peau, "EditFieldPeau(2)", "0");
  Clique(peau, "PushButton1");
  EXPECT_TRUE(Refus_A_Cote(peau, "EditFieldPeau(2)"));
  EXPECT_TRUE(Avec_Refus(peau).save(QString::fromStdString((Dossier_Rendu() / "DialogPeau-refus.png").string())));
  ui::WParaLevages w;
  w.show();
  // Unlike "abc" above, "-1" reads as a number, so this covers an entry refused for its value and
  // not for its form, as does the "0" typed in DialogPeau.
  Tape(w, "EditField5", "-1");
  Clique(w, "PushButton1");
  EXPECT_TRUE(Refus_A_Cote(w, "EditField5"));
  EXPECT_TRUE(Avec_Refus(w).save(QString::fromStdString((Dossier_Rendu() / "WParaLevages-refus.png").string())));
}

}  // namespace
