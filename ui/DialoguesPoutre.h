#pragma once
// What the per-beam dialogs share: the current beam, their explanatory picture, and the
// number fields that show a stored value in another unit.

#include <QWidget>

#include <optional>

#include "records/Domaine_Poutre.h"
#include "records/TPoutre.h"
#include "ui/Fenetre.h"

class QLineEdit;

namespace ui {

// The beam the entry page shows, Module1::Poutre at Module1::PoutreEditee.
TPoutre& Poutre_Courante();

// A picture of the program, at its own size from the widget's corner; what overflows is cut.
class Dessin : public QWidget {
 public:
  Dessin(QWidget* parent, const char* image, int x, int y, int l, int h);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString image_;
};

// A stored value shown as `valeur` × `facteur` with `decimales` decimals; an untouched field
// gives the stored value back exactly.
void Montre_Facteur(QLineEdit* champ, double valeur, double facteur, int decimales);
// The stored value: the kept one when untouched, else the typed number divided by `facteur`.
// An empty field gives 0; a text that is no number is refused beside the field (nothing).
std::optional<double> Lit_Facteur(QLineEdit* champ, double facteur);

// The load unit factor of the header, never 0.
double Unite_Charges();
// The name of that unit for a force, "MN", "kN" or "t", and for a force per length; empty for
// a unit the header page does not offer.
const char* Unite_Force();
const char* Unite_Force_Metre();

// A value the window is left with is refused outside the beam's domain, beside its field with
// the bound in the field's own unit (`facteur` times the stored one, `unite`); answers whether
// it is kept. Typed or not: a value the project held, or the 0 an empty field reads, is judged
// like a typed one, where the table admits 0 as "none" too.
bool Dans_Domaine(QLineEdit* champ, Domaine::Champ c, double valeur, double facteur = 1,
                  const char* unite = nullptr);
// The number of a field in the stored unit, judged against the domain's row `c` as it will be
// stored (whole, the fractional part dropped, when `entier`) and refused with the row's reason;
// an empty field reads as 0. Unless `juge`, only a text that is no number is refused: the value
// is one the design does not read.
std::optional<double> Nombre_Du_Domaine(QLineEdit* champ, Domaine::Champ c, bool entier = false,
                                        bool juge = true);
// Whether the user typed a value in the field since the window filled it, the one thing a
// move between fields judges: a "0" typed where the window had put one counts.
bool Tape(const QLineEdit* champ);

}  // namespace ui
