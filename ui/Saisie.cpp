#include "ui/Saisie.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <charconv>
#include <cmath>
#include <string>

#include "platform/Seam.h"

namespace ui {

namespace {

constexpr const char* TexteEcrit = "corvane_texte_ecrit";
constexpr const char* ValeurEcrite = "corvane_valeur_ecrite";

}  // namespace

std::optional<double> Nombre_Saisi(const QString& texte) {
  std::string s = texte.trimmed().toStdString();
  if (s.empty()) return std::nullopt;
  // One decimal mark, typed either way; a second one ("1,2,3") is not a number.
  int marques = 0;
  for (char& c : s) {
    if (c == ',') c = '.';
    if (c == '.') ++marques;
  }
  if (marques > 1) return std::nullopt;
  std::size_t debut = 0;
  if (s[0] == '+') debut = 1;
  // from_chars would take "inf" and "nan"; only digits, a mark and an exponent are numbers.
  for (std::size_t i = debut; i < s.size(); ++i) {
    const char c = s[i];
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' ||
          ((c == '-' || c == '+') && (i == 0 || s[i - 1] == 'e' || s[i - 1] == 'E'))))
      return std::nullopt;
  }
  double v = 0;
  const char* fin = s.data() + s.size();
  const auto r = std::from_chars(s.data() + debut, fin, v);
  if (r.ec != std::errc() || r.ptr != fin || !std::isfinite(v)) return std::nullopt;
  return v;
}

void Ecrit(QLineEdit* champ, const QString& texte, double valeur) {
  champ->setText(texte);
  champ->setProperty(TexteEcrit, texte);
  champ->setProperty(ValeurEcrite, valeur);
}

void Vide(QLineEdit* champ) {
  champ->clear();
  champ->setProperty(TexteEcrit, QVariant());
  champ->setProperty(ValeurEcrite, QVariant());
}

Lecture Lit(const QLineEdit* champ, double diviseur) {
  const QVariant ecrit = champ->property(TexteEcrit);
  if (ecrit.isValid() && ecrit.toString() == champ->text())
    return {Lecture::Nombre, champ->property(ValeurEcrite).toDouble()};
  if (champ->text().isEmpty()) return {Lecture::Vide, 0};
  const auto v = Nombre_Saisi(champ->text());
  if (!v) return {Lecture::PasUnNombre, 0};
  return {Lecture::Nombre, *v / diviseur};
}

Refus::Refus(QWidget* fenetre) : fenetre_(fenetre), ligne_(new QLabel(fenetre)) {
  ligne_->setObjectName(QStringLiteral("Refus"));
  ligne_->setStyleSheet(QStringLiteral(
      "QLabel { color: #b00000; background: #fff4d6; border: 1px solid #d0a040; padding: 0 3px; }"));
  ligne_->hide();
}

void Refus::Marque(QLineEdit* champ, const QString& texte) {
  const bool deja = champ_ == champ && ligne_->isVisible() && ligne_->text() == texte;
  if (!deja) platform::beep();
  if (champ_ != champ) {
    if (champ_) QObject::disconnect(champ_, nullptr, ligne_, nullptr);
    champ_ = champ;
    QObject::connect(champ, &QLineEdit::textEdited, ligne_, [this] { Efface(); });
  }
  ligne_->setText(texte);
  ligne_->adjustSize();
  // Under the field, or above it when the window's bottom edge is near; kept inside the window.
  const QPoint p = champ->mapTo(fenetre_, QPoint(0, 0));
  int y = p.y() + champ->height();
  if (y + ligne_->height() > fenetre_->height()) y = p.y() - ligne_->height();
  const int x = std::max(0, std::min(p.x(), fenetre_->width() - ligne_->width()));
  ligne_->move(x, y);
  ligne_->raise();
  ligne_->show();
  // Given back after the event under way: a field losing the keyboard cannot take it back
  // from inside its own focus change.
  QPointer<QLineEdit> c(champ);
  QTimer::singleShot(0, champ, [c] {
    if (!c) return;
    c->setFocus(Qt::OtherFocusReason);
    c->selectAll();
  });
  champ->selectAll();
}

void Refus::Efface() {
  ligne_->hide();
}

}  // namespace ui
