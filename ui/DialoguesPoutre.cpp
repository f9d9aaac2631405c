/*
 * Gives the beam dialogs their current beam, their picture and number fields that convert between
 * stored and displayed units. Montre_Facteur multiplies for display and Lit_Facteur divides what
 * was typed, usually by the factor from Unite_Charges. A refused entry is reported beside its
 * field and comes back as nothing or false, on which the caller must stop.
 */
#include "ui/DialoguesPoutre.h"

#include <QLineEdit>
#include <QPainter>

#include <string>

#include "records/Module1.h"
#include "ui/Images.h"
#include "ui/Saisie.h"

namespace ui {

TPoutre& Poutre_Courante() {
  return *Module1::Poutre.at(static_cast<std::size_t>(Module1::PoutreEditee));
}

Dessin::Dessin(QWidget* parent, const char* image, int x, int y, int l, int h)
    : QWidget(parent), image_(QString::fromUtf8(image)) {
  setObjectName(QStringLiteral("Canvas1"));
  setFocusPolicy(Qt::NoFocus);
  setGeometry(x, y, l, h);
}

void Dessin::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, Image(image_));
}

void Montre_Facteur(QLineEdit* champ, double valeur, double facteur, int decimales) {
  Montre_Nombre(champ, valeur, Decimales(valeur * facteur, decimales));
}

std::optional<double> Lit_Facteur(QLineEdit* champ, double facteur) {
  const bool intact = Intact(champ);
  const auto v = Lit_Nombre(champ, 0.0);
  if (!v) {
    Refuse(champ, Chiffres("Nombre attendu (par exemple 0.25)"));
    return std::nullopt;
  }
  // An untouched field returns the stored number undivided, so display rounding never reaches the
  // record.
  return intact ? *v : *v / facteur;
}

const char* Unite_Force() {
  const double mn = Unite_Charges();
  return mn == 1000 ? "kN" : mn == 100 ? "t" : mn == 1 ? "MN" : "";
}

const char* Unite_Force_Metre() {
  const double mn = Unite_Charges();
  return mn == 1000 ? "kN/m" : mn == 100 ? "t/m" : mn == 1 ? "MN/m" : "";
}

// Blanks alone do not count as typed.
bool Tape(const QLineEdit* champ) { return Edite(champ) && !champ->text().trimmed().isEmpty(); }

bool Dans_Domaine(QLineEdit* champ, Domaine::Champ c, double valeur, double facteur, const char* unite) {
  if (Domaine::Admis(c, valeur)) return true;
  Refuse(champ, QString::fromStdString(Domaine::Refus(c, facteur, unite)));
  return false;
}

std::optional<double> Nombre_Du_Domaine(QLineEdit* champ, Domaine::Champ c, bool entier, bool juge) {
  const std::string pourquoi = Domaine::Refus(c);
  // With entier, 0.6 is judged as 0, the value that would be stored.
  return Nombre_Admis(
      champ, [&](double x) { return !juge || Domaine::Admis(c, entier ? Entier(x) : x); }, pourquoi.c_str(), 0);
}

double Unite_Charges() {
  const int mn = Module1::Entet ? Module1::Entet->Mn : 1;
  // Lit_Facteur divides by this, so a zero unit becomes 1.
  return mn != 0 ? mn : 1;
}

}  // namespace ui
