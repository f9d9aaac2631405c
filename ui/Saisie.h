#pragma once
// The number fields of every window: what a field shows, the number it gives back, and the
// refusal of a value, said beside the field.
//
// A window fills a field with Montre_Nombre, reads it back with Lit_Nombre (or Nombre_Admis,
// which also checks and refuses), and refuses a value with Refuse. A confirm handler reads:
//
//   const auto k = Nombre_Admis(EditField1, [](double v) { return v >= 0 && v <= 1; },
//                               "Valeur entre 0 et 1", 0);
//   if (!k) return;  // refused: the window stays open, the field selected, the reason shown
//   Module1::Entet->CK = *k;

#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace ui {

// Shows `valeur` in the field as `texte`, the window's own form of it (so many decimals, a
// whole number), and keeps the value: while the text stays the one shown, Lit_Nombre gives
// back `valeur` exactly, not its rounding on screen.
void Montre_Nombre(QLineEdit* champ, double valeur, const QString& texte);

// Whether the field still shows the text Montre_Nombre put there.
bool Intact(const QLineEdit* champ);
// Whether the user has typed in the field since Montre_Nombre filled it, even back to the
// same text (a "0" typed over a "0" the window put there); always for a field it never filled
// whose text is not that of Montre_Nombre.
bool Edite(const QLineEdit* champ);

// A number the user typed, shown with the user's decimal separator once the field is left,
// like every number the window shows: "0,25" typed on a desktop whose separator is '.' reads
// "0.25". The digits stay as typed; a text that is no number is left for the refusal.
void Separateur_Affiche(QLineEdit* champ);

// The number in the field: the value kept by Montre_Nombre while the text is untouched;
// otherwise the typed text, with "," or "." as the decimal mark whatever the desktop's
// language. An empty text gives `vide` where the window has a rule for it. Nothing for a text
// that is not a number ("abc", "1,2,3", "12 m"), which the caller refuses.
std::optional<double> Lit_Nombre(const QLineEdit* champ,
                                 std::optional<double> vide = std::nullopt);

// Refuses the field's value: the beep, `pourquoi` (what is accepted, in French) shown beside
// the field, over neither the field nor a button of the window (past the window's edge where
// the window has no room for it), and the field's whole text selected with the keyboard in it,
// so that typing replaces it. The line goes as soon as the field is edited, or its window
// moved or hidden.
void Refuse(QLineEdit* champ, const QString& pourquoi);
void Refuse(QLineEdit* champ, const char* pourquoi);

// Lit_Nombre, then `admis`; a text that is no number or a value not admitted is refused with
// `pourquoi`, and nothing is returned.
std::optional<double> Nombre_Admis(QLineEdit* champ, const std::function<bool(double)>& admis,
                                   const char* pourquoi,
                                   std::optional<double> vide = std::nullopt);

// The refusal line of the window, null while none has been shown. Its object name is "Refus".
QLabel* Ligne_Refus(const QWidget* fenetre);

}  // namespace ui
