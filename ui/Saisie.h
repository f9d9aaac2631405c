#pragma once
// The number fields of the data-entry windows: a number typed with "," or "." alike, a text
// that is not a number refused with a short French line beside the field, and a field the user
// has not edited standing for the exact value it was written from, so that walking through a
// project rewrites nothing the user did not touch.

#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace ui {

// What a field holds as a number.
struct Lecture {
  enum Etat { Vide, Nombre, PasUnNombre } etat = Vide;
  double valeur = 0;  // the value to store: the exact one of an untouched field, else the typed
};

// The number of a typed text: blanks around it, a sign, digits with one decimal mark "," or
// "." and an optional exponent. Empty when the text is anything else (letters, "1,2,3",
// "12 m", an empty text) or its number is not finite.
std::optional<double> Nombre_Saisi(const QString& texte);

// Writes `texte` into the field and remembers that it stands for `valeur`, the value as it is
// stored (in the stored unit, not the one shown).
void Ecrit(QLineEdit* champ, const QString& texte, double valeur);
// Empties the field and forgets its value.
void Vide(QLineEdit* champ);
// The field's value as stored: the remembered one while the text is still the one written,
// otherwise the typed number divided by `diviseur` (the shown unit to the stored one).
Lecture Lit(const QLineEdit* champ, double diviseur = 1);

// The short French line shown beside a refused field: one per window, placed under the field
// (or above it near the bottom edge), gone as soon as the field is edited.
class Refus {
 public:
  explicit Refus(QWidget* fenetre);
  // Beeps (unless the same field is already marked), shows `texte` beside the field and puts
  // the keyboard back in it with its text selected, once the current event is over.
  void Marque(QLineEdit* champ, const QString& texte);
  void Efface();
  QLabel* Ligne() const { return ligne_; }
  QLineEdit* Champ() const { return champ_; }

 private:
  QWidget* fenetre_;
  QLabel* ligne_;
  QLineEdit* champ_ = nullptr;
};

inline const char* const TexteNombreAttendu = "Nombre attendu (par exemple 0,25)";

}  // namespace ui
