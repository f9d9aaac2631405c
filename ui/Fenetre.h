#pragma once
// What the option dialogs share: a modal window of fixed size with a title bar and a close box
// only, its controls placed at given points, and the reading and showing of numbers.

#include <QDialog>
#include <QString>

#include <utility>

#include "base/NumberFormat.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ui {

class Fenetre : public QDialog {
 public:
  Fenetre(const char* titre, int largeur, int hauteur);
  // Shows the window modally, through the seam; QDialog::Accepted when "D'accord" hid it.
  int Montre();

  // Done once, when the window first shows (every control made by then):
  // - each one-line label stands level with the control beside it, its text on the control's
  //   text baseline, and widens into free room (the window's margin included) rather than cut
  //   its text; only when there is no room do all the labels of the window take one smaller
  //   font together;
  // - Tab goes through the controls in reading order, top to bottom and left to right, a
  //   group box's controls together in their own reading order.
  void Met_En_Page();
  // The Tab part of Met_En_Page alone, for a window that places its own labels.
  void Ordre_De_Lecture();
  // The part of Met_En_Page that widens a check box or a radio button too narrow for its text
  // into the free room on its right.
  void Elargit_Les_Choix();
  // Widens the window, its controls kept centred, where its title would be cut between the
  // buttons of the title bar. Done once, when the window first shows.
  void Elargit_Pour_Titre();

 protected:
  // Each control gets its name, and is placed at (x, y) in the window's coordinates, also when
  // it sits in a group box. The tab order is set by Met_En_Page.
  QPushButton* Bouton(const char* nom, const char* texte, int x, int y, int l, int h,
                      QWidget* dans = nullptr);
  // "D'accord": the default button, calls Confirme. "Annuler": Escape, writes nothing.
  QPushButton* BoutonAccord(int x, int y, int l, int h);
  QPushButton* BoutonAnnuler(int x, int y, int l, int h);
  QLabel* Texte(const char* nom, const QString& texte, int x, int y, int l, int h,
                Qt::Alignment alignement = Qt::AlignLeft, QWidget* dans = nullptr);
  QLineEdit* Champ(const char* nom, int x, int y, int l, int h, QWidget* dans = nullptr);
  // A field for a number: what is typed there takes the user's decimal separator once the
  // field is left, like the numbers the window shows.
  QLineEdit* Champ_Nombre(const char* nom, int x, int y, int l, int h, QWidget* dans = nullptr);
  QCheckBox* Case(const char* nom, const char* texte, int x, int y, int l, int h,
                  QWidget* dans = nullptr);
  QRadioButton* Radio(const char* nom, const char* texte, int x, int y, int l, int h,
                      QWidget* dans);
  QGroupBox* Groupe(const char* nom, const char* titre, int x, int y, int l, int h);

  // "D'accord": reads, tests and writes, then hides the window by accept(). A refusal leaves
  // the window open and says why beside the field (ui/Saisie.h).
  virtual void Confirme() { accept(); }
  // A window without "Annuler" keeps Escape from closing it: only its close box does.
  bool escapeFerme_ = true;
  // A window that lays itself out (its own tab order, labels placed to the point) turns this off
  // before it shows, and Met_En_Page leaves it as it is.
  bool miseEnPageAuto_ = true;

  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  bool misEnPage_ = false;
  bool titreMesure_ = false;
  void Place(QWidget* w, QWidget* dans, int x, int y, int l, int h);
};

// The stored whole number a typed number gives: truncated toward zero, held in range.
int Entier(double v);
// A real with n decimals, as the program shows numbers.
QString Decimales(double x, int n);
// A real with no fixed number of decimals.
QString General(double x);
// A fixed text whose decimals are written with '.' ("2.5 m"), shown with the user's separator
// like every number the program computes ("2,5 m" in French). A '.' not between two digits
// stays.
QString Chiffres(const char* texte, char separateur);
inline QString Chiffres(const char* texte) { return Chiffres(texte, NumberFormat::DecimalSeparator); }
// Selects the whole text of the first field and puts the keyboard there, so typing replaces it;
// the text is shown from its start.
void Marque(QLineEdit* champ);

// What a title bar keeps beside its title: the window's buttons and margins, both sides.
constexpr int Bords_Du_Titre = 100;
// The width a window needs for its title, written in bold in `police`, to be seen whole.
int Largeur_Titre(const QString& titre, const QFont& police);

// Runs a fresh instance modally and ends it: each opening reads the data anew.
template <class Dialogue, class... Args>
int Affiche(Args&&... args) {
  Dialogue d(std::forward<Args>(args)...);
  return d.Montre();
}

}  // namespace ui
