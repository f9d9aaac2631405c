// The beam entry page's window: its controls at their places, its opening, activation and
// closing, and the focus changes that keep the current beam up to date.

#include "ui/Page2.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "drawing/sheet/WDessin.h"
#include "platform/Seam.h"
#include "platform/core/PageSetup.h"
#include "ui/Apercus.h"
#include "ui/LittleArrows.h"

namespace ui {

namespace {

// Lays out the page's controls and ties what is typed in them to the current beam of
// Module1::Poutre. The constructor builds and wires the controls, then Event_Open picks the beam;
// showing the page runs Event_Activate, which sets units and layout and leaves Bouton at -1. From
// there, a field losing the keyboard goes through eventFilter or Donne_Focus to Champ_LostFocus,
// which refills it if empty, stores the page with Lit_Donnees and repaints the previews. Refusals
// met on that path wait in Refuse_Champ until the focus change is over.
std::string Nom(const char* base, int i) { return std::string(base) + "(" + std::to_string(i) + ")"; }

}  // namespace

Page2::Page2() : Fenetre("Corvane", 510, 305) {
  // Movable, its close box its way out ("Fin"), nothing to minimise or zoom.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(510, 305);
  escapeFerme_ = false;
  // The keyboard order of its Part, not reading order, and its labels where the Part puts them.
  miseEnPageAuto_ = false;
  Construit();

  // MenuEditer starts as null pointers and the click handler turns each row into a std::string, so
  // the rows must be filled before the button can be used.
  LMenuEditer_Open();
  Event_Open();
}

void Page2::Construit() {
  // Controls made in the keyboard's order; the labels take no focus.
  Suite = Fenetre::Bouton("Suite", "Suite", 390, 34, 104, 20);
  Suite->setDefault(true);
  Supprimer = Fenetre::Bouton("Supprimer", "Supprimer", 390, 62, 104, 20);
  FinCorrection = Fenetre::Bouton("FinCorrection", "Fin correction", 390, 90, 104, 20);
  FinFichier = Fenetre::Bouton("FinFichier", "Fin de fichier", 390, 118, 104, 20);
  Supprimer_Inserer = Fenetre::Bouton("Supprimer_Inserer", "", 390, 146, 104, 20);
  ChPonctuelles = Fenetre::Bouton("ChPonctuelles", "Charges concentrées...", 219, 275, 160, 20);
  ChTrapezoidales = Fenetre::Bouton("ChTrapezoidales", "trapézoïdales...", 384, 275, 115, 20);

  const char* gauche[] = {"N° poutre en cours", "N° poutre précédente", "N° poutre suivante",
                          "Longueur (l)",       "Largeur (bo)",         "Hauteur totale (h)",
                          "Dim. appui gauche",  "Dim. appui droit",     "Plancher gauche",
                          "Plancher droit",     "Poutres identiques"};
  // The index is both the slot in textes_ and the number in the object name. Labels count from 1,
  // so slot 0 stays null.
  auto texte = [this](int i, const char* t, int x, int y, int l, QWidget* dans = nullptr) {
    textes_[static_cast<std::size_t>(i)] =
        Texte(("StaticText" + std::to_string(i)).c_str(), QString::fromUtf8(t), x, y, l, 20,
              Qt::AlignLeft, dans);
  };
  // Rows are 24 pixels apart, each label 2 pixels below the top of its field: row 3, "Longueur
  // (l)", is at 11 + 72 = 83 and its field don_[0] at 81.
  for (int k = 0; k < 11; ++k) texte(k + 1, gauche[k], 9, 11 + 24 * k, 130);
  texte(12, "Fruit gauche", 9, 275, 84);
  texte(23, "droit", 138, 275, 38);
  const char* milieu[] = {"table (b)", "fictive", "Nom", "Nom", "décalage", "décalage"};
  for (int i = 0; i < 6; ++i) texte(13 + i, milieu[i], 218, 107 + 24 * i, 58);
  texte(19, "prédalle", 362, 203, 56);
  texte(20, "prédalle", 362, 227, 56);
  texte(24, "", 218, 251, 58);
  texte(25, "", 362, 251, 56);
  texte(21, "", 467, -1, 34);
  texte(27, "", 467, 15, 34);

  GroupBox1 = Groupe("GroupBox1", "Remonter les charges", 217, 22, 165, 81);
  texte(22, "En travée :", 240, 78, 71, GroupBox1);
  texte(26, "%", 345, 79, 19, GroupBox1);

  for (int i = 0; i < 3; ++i)
    num_[static_cast<std::size_t>(i)] = Champ(Nom("EditFieldNum", i).c_str(), 143, 9 + 24 * i, 63, 22);
  // Slot i stands for Don[i] of a beam. Texte_De and Lit_Donnees pair them by index, so a field
  // may move on the page but not change slot.
  auto don = [this](int i, int x, int y, int l = 63, QWidget* dans = nullptr) {
    don_[static_cast<std::size_t>(i)] = Champ(Nom("EditFieldDon", i).c_str(), x, y, l, 22, dans);
  };
  for (int i = 0; i <= 6; ++i) don(i, 143, 81 + 24 * i);
  don(7, 279, 105);
  don(8, 279, 129);
  EditField13 = Champ("EditField13", 279, 153, 63, 22);
  EditField14 = Champ("EditField14", 279, 177, 63, 22);
  don(9, 279, 201);
  don(10, 279, 225);
  don(11, 420, 201);
  don(12, 420, 225);
  EditField19 = Champ("EditField19", 143, 249, 63, 22);
  EditField20 = Champ("EditField20", 92, 273, 40, 22);
  EditField21 = Champ("EditField21", 173, 273, 40, 22);
  EditField22 = Champ("EditField22", 279, 249, 63, 22);
  EditField23 = Champ("EditField23", 420, 249, 63, 22);
  don(13, 309, 78, 33, GroupBox1);
  EditField25 = Champ("EditField25", 403, 5, 43, 22);
  PrefaBox = Case("PrefaBox", "Préfa.", 221, 3, 60, 16);
  CoupeBox = Case("CoupeBox", "Coupe", 289, 3, 70, 16);
  RemonteAGauche = Case("RemonteAGauche", "à gauche", 221, 40, 88, 16, GroupBox1);
  RemonteADroite = Case("RemonteADroite", "à droite", 221, 58, 88, 16, GroupBox1);
  DecalAGauche = Case("DecalAGauche", "décaler", 310, 40, 67, 16, GroupBox1);
  DecalADroite = Case("DecalADroite", "décaler", 310, 58, 67, 16, GroupBox1);
  // The group's caption in 12 points (the window's units, so pixels); its controls keep the
  // window's font, given explicitly so that they do not inherit the caption's.
  for (QWidget* w : GroupBox1->findChildren<QWidget*>()) {
    QFont f = font();
    // Not idle, though the size is unchanged: Qt lets a child inherit the font attributes that
    // were not set explicitly, and this call marks the size as set.
    f.setPointSizeF(font().pointSizeF());
    w->setFont(f);
  }
  QFont titre = GroupBox1->font();
  titre.setPixelSize(12);
  GroupBox1->setFont(titre);
  // Below the bottom edge, never seen, yet able to take the keyboard: the page's focus sink.
  EditFieldCache = Champ("EditFieldCache", 278, 350, 80, 22);

  LittleArrows1 = new LittleArrows(this);
  LittleArrows1->setObjectName(QStringLiteral("LittleArrows1"));
  LittleArrows1->setGeometry(451, 4, 13, 23);
  LMenuEditer = Fenetre::Bouton("LMenuEditer", "Editer...", 395, 174, 74, 22);
  LMenuEditer->setFocusPolicy(Qt::NoFocus);

  EditFieldNum(1)->setText(QStringLiteral("0"));
  EditField19->setText(QStringLiteral("1"));

  // The keyboard's order, whatever the parents.
  QWidget* ordre[] = {Suite, Supprimer, FinCorrection, FinFichier, Supprimer_Inserer,
                      ChPonctuelles, ChTrapezoidales, num_[0], num_[1], num_[2], don_[0],
                      don_[1], don_[2], don_[3], don_[4], don_[5], don_[6], don_[7], don_[8],
                      EditField13, EditField14, don_[9], don_[10], don_[11], don_[12],
                      EditField19, EditField20, EditField21, EditField22, EditField23,
                      don_[13], EditField25, PrefaBox, CoupeBox, RemonteAGauche,
                      RemonteADroite, DecalAGauche, DecalADroite, EditFieldCache};
  // Each call places one control right after the one before it, so the pairs must be chained from
  // first to last.
  for (std::size_t i = 1; i < std::size(ordre); ++i) setTabOrder(ordre[i - 1], ordre[i]);

  // EditField25 holds the beam number the up arrow looks for, not a value of the beam: emptied, it
  // must not be refilled, and leaving it stores nothing.
  for (QLineEdit* c : findChildren<QLineEdit*>())
    if (c != EditField25) c->installEventFilter(this);

  connect(Suite, &QPushButton::clicked, this, [this] { Suite_Action(); });
  connect(Supprimer, &QPushButton::clicked, this, [this] { Supprimer_Action(); });
  connect(FinCorrection, &QPushButton::clicked, this, [this] { FinCorrection_Action(); });
  connect(FinFichier, &QPushButton::clicked, this, [this] { FinFichier_Action(); });
  connect(Supprimer_Inserer, &QPushButton::clicked, this, [this] { Supprimer_Inserer_Action(); });
  connect(ChPonctuelles, &QPushButton::clicked, this, [this] { ChPonctuelles_Action(); });
  connect(ChTrapezoidales, &QPushButton::clicked, this, [this] { ChTrapezoidales_Action(); });
  // The signal is clicked, not toggled: setChecked does not emit it, so Affiche_Donnees can set
  // the boxes without running these handlers.
  connect(PrefaBox, &QCheckBox::clicked, this, [this] { PrefaBox_Action(); });
  connect(RemonteAGauche, &QCheckBox::clicked, this, [this] { RemonteAGauche_Action(); });
  connect(RemonteADroite, &QCheckBox::clicked, this, [this] { RemonteADroite_Action(); });
  LittleArrows1->Up = [this] { LittleArrows1_Up(); };
  LittleArrows1->Down = [this] { LittleArrows1_Down(); };
  connect(LMenuEditer, &QPushButton::clicked, this, [this] {
    const QPoint p = LMenuEditer->mapToGlobal(QPoint(0, LMenuEditer->height()));
    std::vector<std::string> rangs(MenuEditer.begin(), MenuEditer.end());
    // The row number goes straight to LMenuEditer_Action, whose cases 0 to 4 follow the order of
    // MenuEditer. With nothing chosen, the page is not even read.
    if (const auto r = platform::choosePopupMenu(rangs, p.x(), p.y())) LMenuEditer_Action(*r);
  });
}

Page2::~Page2() { Event_Close(); }

void Page2::Saisie() {
  Page2 p;
  p.Montre();
  p.Event_Close();
}

void Page2::Event_Open() {
  move(10, 50);
  Module1::FDessin = std::make_shared<WDessin>();
  // The setup is shared with FDessinP when there is one, otherwise a new one is made; either way
  // it is assigned before Init_Dessin runs.
  if (Module1::FDessinP) Module1::FDessin->MyPSetup = Module1::FDessinP->MyPSetup;
  if (!Module1::FDessin->MyPSetup) Module1::FDessin->MyPSetup = std::make_shared<platform::PageSetup>();
  Module1::FDessin->Init_Dessin();
  if (!Module1::Fl_Completer) {
    Module1::PoutreEditee = 0;
    return;
  }
  // A beam appended and counted at once. A project that never stored a beam counts 0 here, not
  // -1, so that the new beam lands at index 0.
  Module1::PoutreEditee = std::max(Module1::NBPoutre, 0);
  // With 3 beams stored, the new one takes index 3 and the count becomes 4. The resize leaves a
  // null pointer in that slot, filled below before other code dereferences it.
  Module1::NBPoutre = Module1::PoutreEditee + 1;
  Module1::Poutre.resize(static_cast<std::size_t>(Module1::PoutreEditee + 1));
  auto p = std::make_shared<TPoutre>();
  p->Init();
  Module1::Poutre[static_cast<std::size_t>(Module1::PoutreEditee)] = p;
  // The appended beam is the last one, typed afresh: the page opens in the entry layout with
  // its own empty fields, as for a new project, not on the new beam's zeros, whatever mode an
  // earlier "Corriger..." left.
  Module1::FlCorrig = false;
}

void Page2::Event_Activate() {
  const int mn = Module1::Entet ? Module1::Entet->Mn : 0;
  const char* unites[][3] = {{"5", "G (MN/ml)", "Q (MN/ml)"},
                             {"1", "G (kN/ml)", "Q (kN/ml)"},
                             {"2", "G (T/ml)", "Q (T/ml)"}};
  // The row chosen also gives nc, the decimals of G and Q: a stored 0.025 is shown as 25 with one
  // decimal when Mn is 1000. Without a header, or with another Mn, the row is -1 and labels and nc
  // stay as they were.
  const int ligne = mn == 1 ? 0 : mn == 1000 ? 1 : mn == 100 ? 2 : -1;
  if (ligne >= 0) {
    Module1::nc = std::atoi(unites[ligne][0]);
    StaticText(24)->setText(QString::fromUtf8(unites[ligne][1]));
    StaticText(25)->setText(QString::fromUtf8(unites[ligne][2]));
  }
  EditField25->setVisible(Module1::FlCorrig);
  Supprimer->setVisible(Module1::FlCorrig);
  FinFichier->setVisible(Module1::FlCorrig);
  if (Module1::FlCorrig) {
    FinCorrection->setText(QStringLiteral("Fin correction"));
    Supprimer_Inserer->setText(QString::fromUtf8("Insérer"));
    // Comes after nc, which it uses to write G and Q, and after the layout, which it may reverse:
    // on beam 2 of 3, counted from 0, no beam follows and it calls Disposition_Correction(false).
    Affiche_Donnees();
  } else {
    FinCorrection->setText(QStringLiteral("Fin"));
    Supprimer_Inserer->setText(QStringLiteral("Supprimer"));
    CoupeBox->setChecked(true);
  }
  DecalAGauche->setEnabled(RemonteAGauche->isChecked());
  DecalADroite->setEnabled(RemonteADroite->isChecked());
  // Bouton is 0 from construction, so focus moves made while the page opens store nothing; reading
  // starts here, or in Affiche_Donnees just before.
  Bouton = -1;
}

void Page2::Event_Close() {
  // Saisie closes the page and the destructor calls this again. Without the flag, the second call
  // would drop whatever sheet Module1::FDessin held by then.
  if (ferme_) return;
  ferme_ = true;
  if (Module1::FDessin) Module1::FDessin->Event_Closing();
  Module1::FDessin.reset();
  Apercus::Ferme();
  hide();
}

void Page2::showEvent(QShowEvent* e) {
  Fenetre::showEvent(e);
  Apercus::Accompagne(*this);
  Event_Activate();
}

// Escape: the page is left only by its buttons.
void Page2::reject() {}

// The close box (the page's or a preview's) is the page's own way out, "Fin" or "Fin
// correction": the page is read and checked, and stays open on a refusal.
void Page2::closeEvent(QCloseEvent* e) {
  // Qt must not close the window itself: FinCorrection_Action calls accept once the beam passes
  // its checks. A page already hidden or closed is not read again.
  e->ignore();
  if (isVisible() && !ferme_) FinCorrection_Action();
}

bool Page2::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut) {
    // The window itself going to the back, or a menu opening, is no move of the keyboard
    // within the page.
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    // The cast relies on the filter being installed on line edits, as Construit does. The event
    // still goes on to the field afterwards.
    if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
      Champ_LostFocus(static_cast<QLineEdit*>(o));
  }
  return Fenetre::eventFilter(o, e);
}

// In the active window, setFocus sends the FocusOut that eventFilter turns into Champ_LostFocus.
// Affiche_Donnees goes through EditFieldCache first because focusing a field that already has the
// keyboard sends no event, and the page would not be read.
void Page2::Donne_Focus(QLineEdit* champ) {
  if (isActiveWindow()) {
    champ->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Taken before setFocus, after which focusWidget would already give the new field.
  QWidget* avant = focusWidget();
  champ->setFocus(Qt::OtherFocusReason);
  if (avant && avant != champ)
    if (auto* c = qobject_cast<QLineEdit*>(avant); c && c != EditField25) Champ_LostFocus(c);
}

// Flag and captions change together because the same button inserts or deletes according to
// FlCorrig. The beam's fields are left alone.
void Page2::Disposition_Correction(bool correction) {
  Module1::FlCorrig = correction;
  EditField25->setVisible(correction);
  Supprimer->setVisible(correction);
  FinFichier->setVisible(correction);
  FinCorrection->setText(correction ? QStringLiteral("Fin correction") : QStringLiteral("Fin"));
  Supprimer_Inserer->setText(correction ? QString::fromUtf8("Insérer") : QStringLiteral("Supprimer"));
}

void Page2::Champ_LostFocus(QLineEdit* champ) {
  if (champ != EditFieldCache && champ->text().isEmpty()) {
    const int k = Module1::PoutreEditee;
    // The refill comes from the beam before, in correction mode too: the current beam's own stored
    // value is not restored.
    if (k >= 1 && static_cast<std::size_t>(k - 1) < Module1::Poutre.size() &&
        Module1::Poutre[static_cast<std::size_t>(k - 1)]) {
      const auto [t, v] = Texte_De(*Module1::Poutre[static_cast<std::size_t>(k - 1)], champ);
      Montre_Nombre(champ, v, t);
    } else {
      Montre_Nombre(champ, champ == EditField19 ? 1 : 0, Defaut(champ));
    }
  }
  if (champ != EditField13 && champ != EditField14) Separateur_Affiche(champ);
  if (Bouton < 0) {
    // Raised around the reading alone, so that a refusal from Lit_Donnees is postponed while one
    // from a button shows at once.
    enFocus_ = true;
    const bool lu = Lit_Donnees();
    enFocus_ = false;
    if (lu) Apercus::Repeint();
  }
}

void Page2::Refuse_Champ(QLineEdit* champ, const char* pourquoi) {
  Refuse_Champ(champ, QString::fromUtf8(pourquoi));
}

void Page2::Refuse_Champ(QLineEdit* champ, const QString& pourquoi) {
  if (!enFocus_) {
    champRefuse_ = champ;
    Refuse(champ, pourquoi);
    return;
  }
  const QLabel* ligne = Ligne_Refus(this);
  // The same refusal still on view is not queued again at each move between fields. A successful
  // Lit_Donnees hides the line and clears champRefuse_, so a later fault in that field shows anew.
  if (champRefuse_ == champ && ligne && ligne->isVisible()) return;
  champRefuse_ = champ;
  // The call runs from the event loop, when the field may be gone: QPointer then reads null, and a
  // destroyed page cancels the timer.
  QPointer<QLineEdit> c(champ);
  QTimer::singleShot(0, this, [c, pourquoi] {
    if (c) Refuse(c, pourquoi);
  });
}

QString Page2::Defaut(QLineEdit* champ) const {
  // A space rather than an empty text, so that the next focus loss does not take the name as
  // emptied.
  if (champ == EditField13 || champ == EditField14) return QStringLiteral(" ");
  if (champ == EditField19) return QStringLiteral("1");
  return QStringLiteral("0");
}

// The value is in the beam's own unit even where the text is scaled, since Lit_Donnees keeps the
// value of an untouched field as it is and divides only a typed one.
std::pair<QString, double> Page2::Texte_De(const TPoutre& p, QLineEdit* champ) const {
  for (int i = 0; i < 3; ++i)
    if (champ == num_[static_cast<std::size_t>(i)]) {
      const int n = p.Num[static_cast<std::size_t>(i)];
      return {QString::number(n), n};
    }
  for (int i = 0; i <= 12; ++i)
    if (champ == don_[static_cast<std::size_t>(i)]) {
      const double d = p.Don[static_cast<std::size_t>(i)];
      return {Decimales(d, 3), d};
    }
  // A stored 0.25 shows as 25 and carries the value 0.25; a typed 25 is divided by 100 on reading
  // and gives the same.
  if (champ == don_[13]) return {Decimales(p.Don[13] * 100, 0), p.Don[13]};
  if (champ == EditField13) return {QString::fromStdString(p.AppuiG), 0};
  if (champ == EditField14) return {QString::fromStdString(p.AppuiD), 0};
  if (champ == EditField19) return {QString::number(p.Nb_identique), p.Nb_identique};
  if (champ == EditField20) return {Decimales(p.Fruit_g, 3), p.Fruit_g};
  if (champ == EditField21) return {Decimales(p.Fruit_d, 3), p.Fruit_d};
  // Without a header the factor is 1, so G and Q show as stored.
  const double mn = Module1::Entet ? Module1::Entet->Mn : 1;
  if (champ == EditField22) return {Decimales(mn * p.G, Module1::nc), p.G};
  if (champ == EditField23) return {Decimales(mn * p.Q, Module1::nc), p.Q};
  return {QString(), 0};
}

}  // namespace ui
