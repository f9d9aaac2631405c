#pragma once
// The error list of a design pass: the lines of the set error flags and the advice, with
// "suivante" (the beam is not drawn) and "Dessiner" (drawn all the same), the latter refused
// when a flag among 4 to 10 is set. Answers in Module1::FlBoolean.

#include <QString>

#include "ui/Fenetre.h"

namespace ui {

class DialogErreurs : public Fenetre {
 public:
  DialogErreurs();

  // The list of the flags set in SubCalcul::FlErcal, from flag 1 up, each line ended by a
  // carriage return, then the advice.
  static QString Liste();
  // Whether the flags set allow the beam to be drawn (none of 4 to 10).
  static bool Dessin_Permis();

  QLabel* StaticText2 = nullptr;      // the list
  QPushButton* PushButton1 = nullptr;  // "suivante"
  QPushButton* PushButton2 = nullptr;  // "Dessiner"

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Event_Open();
};

}  // namespace ui
