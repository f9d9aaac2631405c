#include "ui/Fenetre.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "records/Module1.h"
#include "base/NumberFormat.h"
#include "calc/SubCalcul.h"
#include "platform/Numbers.h"
#include "platform/Seam.h"
#include "ui/Saisie.h"

namespace ui {

Fenetre::Fenetre(const char* titre, int largeur, int hauteur) {
  setWindowTitle(QString::fromUtf8(titre));
  // Movable, with a close box, and nothing to minimise, zoom or resize.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(largeur, hauteur);
  setModal(true);
}

int Fenetre::Montre() { return platform::execModal(*this); }

void Fenetre::Place(QWidget* w, QWidget* dans, int x, int y, int l, int h) {
  // The places are the window's; a group box has its own origin.
  const QPoint origine = dans && dans != this ? dans->mapTo(this, QPoint(0, 0)) : QPoint(0, 0);
  w->setGeometry(x - origine.x(), y - origine.y(), l, h);
}

QPushButton* Fenetre::Bouton(const char* nom, const char* texte, int x, int y, int l, int h,
                             QWidget* dans) {
  auto* b = new QPushButton(QString::fromUtf8(texte), dans ? dans : this);
  b->setObjectName(QString::fromUtf8(nom));
  // Return presses the default button wherever the keyboard is, not the button that has it.
  b->setAutoDefault(false);
  Place(b, dans, x, y, l, h);
  return b;
}

QPushButton* Fenetre::BoutonAccord(int x, int y, int l, int h) {
  QPushButton* b = Bouton("PushButton1", "D'accord", x, y, l, h);
  b->setDefault(true);
  connect(b, &QPushButton::clicked, this, [this] { Confirme(); });
  return b;
}

QPushButton* Fenetre::BoutonAnnuler(int x, int y, int l, int h) {
  QPushButton* b = Bouton("PushButton2", "Annuler", x, y, l, h);
  connect(b, &QPushButton::clicked, this, &QDialog::reject);
  return b;
}

QLabel* Fenetre::Texte(const char* nom, const QString& texte, int x, int y, int l, int h,
                       Qt::Alignment alignement, QWidget* dans) {
  auto* t = new QLabel(texte, dans ? dans : this);
  t->setObjectName(QString::fromUtf8(nom));
  t->setAlignment(alignement | Qt::AlignTop);
  // A box of one line's height holds one line, which Met_En_Page widens or lowers to its
  // control's line once the window is complete. A taller box wraps.
  const bool uneLigne = h < 2 * t->fontMetrics().height() && !texte.contains(QLatin1Char('\n'));
  t->setWordWrap(!uneLigne);
  Place(t, dans, x, y, l, h);
  return t;
}

QLineEdit* Fenetre::Champ(const char* nom, int x, int y, int l, int h, QWidget* dans) {
  auto* c = new QLineEdit(dans ? dans : this);
  c->setObjectName(QString::fromUtf8(nom));
  // No length limit: QLineEdit's own is 32767 characters.
  c->setMaxLength(1 << 30);
  Place(c, dans, x, y, l, h);
  return c;
}

QLineEdit* Fenetre::Champ_Nombre(const char* nom, int x, int y, int l, int h, QWidget* dans) {
  QLineEdit* c = Champ(nom, x, y, l, h, dans);
  connect(c, &QLineEdit::editingFinished, c, [c] { Separateur_Affiche(c); });
  return c;
}

QCheckBox* Fenetre::Case(const char* nom, const char* texte, int x, int y, int l, int h,
                         QWidget* dans) {
  auto* c = new QCheckBox(QString::fromUtf8(texte), dans ? dans : this);
  c->setObjectName(QString::fromUtf8(nom));
  Place(c, dans, x, y, l, h);
  return c;
}

QRadioButton* Fenetre::Radio(const char* nom, const char* texte, int x, int y, int l, int h,
                             QWidget* dans) {
  auto* r = new QRadioButton(QString::fromUtf8(texte), dans ? dans : this);
  r->setObjectName(QString::fromUtf8(nom));
  // Each group of the window is a QButtonGroup of its own, not the parent's one group.
  r->setAutoExclusive(false);
  Place(r, dans, x, y, l, h);
  return r;
}

QGroupBox* Fenetre::Groupe(const char* nom, const char* titre, int x, int y, int l, int h) {
  auto* g = new QGroupBox(QString::fromUtf8(titre), this);
  g->setObjectName(QString::fromUtf8(nom));
  Place(g, nullptr, x, y, l, h);
  return g;
}

void Fenetre::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && !escapeFerme_) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

int Entier(double v) { return SubCalcul::Entier(v); }

QString Decimales(double x, int n) { return QString::fromStdString(Module1::rtoa(x, n)); }

QString General(double x) {
  return QString::fromStdString(
      platform::GeneralText(x, std::string(1, NumberFormat::DecimalSeparator)));
}

QString Chiffres(const char* texte, char separateur) {
  QString t = QString::fromUtf8(texte);
  for (qsizetype i = 1; i + 1 < t.size(); ++i)
    if (t[i] == QLatin1Char('.') && t[i - 1].isDigit() && t[i + 1].isDigit())
      t[i] = QLatin1Char(separateur);
  return t;
}

void Marque(QLineEdit* champ) {
  // Selected from its end back to its start, the cursor at 0: a text longer than the field is
  // shown from its beginning, not scrolled to its end as selectAll leaves it.
  const int n = static_cast<int>(champ->text().size());
  champ->setSelection(n, -n);
  champ->setFocus();
}

}  // namespace ui
