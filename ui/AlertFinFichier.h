#pragma once
// The confirmation asked before the beam entry page cuts off the rest of the project.

#include <QDialog>

class QLabel;
class QPushButton;

namespace ui {

class AlertFinFichier : public QDialog {
 public:
  // Made anew for each use; its opening beeps twice.
  AlertFinFichier();
  bool Fini = false;  // "D'accord" true, "Annuler" false

  QLabel* StaticText1 = nullptr;
  QPushButton* PushButton1 = nullptr;  // "D'accord", Return
  QPushButton* PushButton2 = nullptr;  // "Annuler", Escape

 protected:
  void reject() override;
};

}  // namespace ui
