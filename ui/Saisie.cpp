#include "ui/Saisie.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include "base/NumberFormat.h"
#include "platform/Seam.h"

namespace ui {

namespace {

// Where a field keeps what it was given to show.
constexpr const char* ValeurMontree = "corvane.valeur";
constexpr const char* TexteMontre = "corvane.texte";
constexpr const char* RefusRelie = "corvane.refus";
constexpr const char* EditeDepuis = "corvane.edite";  // typed in since last shown
constexpr const char* EditionRelie = "corvane.edition";

QLabel* Cree_Ligne(QWidget* fenetre) {
  auto* l = new QLabel(fenetre);
  l->setObjectName(QStringLiteral("Refus"));
  // A tooltip's colours and a thin frame: it stands over the controls it may cover.
  l->setAutoFillBackground(true);
  l->setBackgroundRole(QPalette::ToolTipBase);
  l->setForegroundRole(QPalette::ToolTipText);
  l->setFrameShape(QFrame::Box);
  l->setMargin(2);
  l->setFocusPolicy(Qt::NoFocus);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

// Just below the field, its left edge on the field's, kept inside the window; above the field
// when the window has no room below it. A reason wider than the window wraps onto as many lines
// as it needs, rather than lose its end.
void Place_Ligne(QLabel* l, QLineEdit* champ) {
  QWidget* fenetre = champ->window();
  l->setWordWrap(false);
  l->adjustSize();
  const QPoint haut = champ->mapTo(fenetre, QPoint(0, 0));
  const int w = std::min(l->width(), fenetre->width() - 4);
  int h = l->height();
  if (w < l->width()) {
    l->setWordWrap(true);
    h = l->heightForWidth(w);
  }
  int x = std::min(haut.x(), fenetre->width() - 2 - w);
  x = std::max(x, 2);
  int y = haut.y() + champ->height() + 1;
  if (y + h > fenetre->height() - 1) y = haut.y() - h - 1;
  l->setGeometry(x, std::max(y, 0), w, h);
}

}  // namespace

void Montre_Nombre(QLineEdit* champ, double valeur, const QString& texte) {
  champ->setText(texte);
  champ->setProperty(ValeurMontree, valeur);
  champ->setProperty(TexteMontre, texte);
  champ->setProperty(EditeDepuis, false);
  // Only the user's own edits count: setText above and later ones emit no textEdited.
  if (!champ->property(EditionRelie).toBool()) {
    champ->setProperty(EditionRelie, true);
    QObject::connect(champ, &QLineEdit::textEdited, champ,
                     [champ] { champ->setProperty(EditeDepuis, true); });
  }
}

bool Intact(const QLineEdit* champ) {
  const QVariant t = champ->property(TexteMontre);
  return t.isValid() && t.toString() == champ->text();
}

bool Edite(const QLineEdit* champ) { return !Intact(champ) || champ->property(EditeDepuis).toBool(); }

void Separateur_Affiche(QLineEdit* champ) {
  if (Intact(champ)) return;
  const QString t = champ->text();
  if (!NumberFormat::FromUserText(t.trimmed().toStdString())) return;
  QString u = t;
  const QChar sep = QLatin1Char(NumberFormat::DecimalSeparator);
  for (QChar& c : u)
    if (c == QLatin1Char('.') || c == QLatin1Char(',')) c = sep;
  if (u != t) champ->setText(u);
}

std::optional<double> Lit_Nombre(const QLineEdit* champ, std::optional<double> vide) {
  if (Intact(champ)) return champ->property(ValeurMontree).toDouble();
  const QString t = champ->text().trimmed();
  if (t.isEmpty()) return vide;
  return NumberFormat::FromUserText(t.toStdString());
}

void Refuse(QLineEdit* champ, const QString& pourquoi) {
  platform::beep();
  QWidget* fenetre = champ->window();
  QLabel* l = Ligne_Refus(fenetre);
  if (!l) l = Cree_Ligne(fenetre);
  l->setText(pourquoi);
  Place_Ligne(l, champ);
  l->raise();
  l->show();
  // The line says why this field was refused; once the user changes it, it has said it.
  if (!champ->property(RefusRelie).toBool()) {
    champ->setProperty(RefusRelie, true);
    QObject::connect(champ, &QLineEdit::textEdited, champ, [champ] {
      if (QLabel* ligne = Ligne_Refus(champ->window())) ligne->hide();
    });
  }
  champ->selectAll();
  champ->setFocus(Qt::OtherFocusReason);
}

void Refuse(QLineEdit* champ, const char* pourquoi) { Refuse(champ, QString::fromUtf8(pourquoi)); }

std::optional<double> Nombre_Admis(QLineEdit* champ, const std::function<bool(double)>& admis,
                                   const char* pourquoi, std::optional<double> vide) {
  const std::optional<double> v = Lit_Nombre(champ, vide);
  if (!v || !admis(*v)) {
    Refuse(champ, pourquoi);
    return std::nullopt;
  }
  return v;
}

QLabel* Ligne_Refus(const QWidget* fenetre) {
  return fenetre->findChild<QLabel*>(QStringLiteral("Refus"), Qt::FindDirectChildrenOnly);
}

}  // namespace ui
