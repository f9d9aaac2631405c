#pragma once
// The project header page, first window of the data entry: the site, the materials, the
// cracking case, the covers and the load unit of Module1::Entet.

#include <array>

#include "ui/Fenetre.h"
#include "ui/Saisie.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {

class Page1 : public Fenetre {
 public:
  Page1();

  // "Suite" (true) or "Fin correction" (false); both store the header first.
  void PushButton1_Action();
  void PushButton2_Action();
  // Reads the page into the header. False, with nothing stored, when a value is refused: a
  // text that is not a number, or a concrete or steel strength of 0 or less, which the
  // calculation divides by.
  bool Lit_Donnees();

  QPushButton* PushButton1 = nullptr;  // "Suite"
  QPushButton* PushButton2 = nullptr;  // "Fin correction", correction mode only
  std::array<QLineEdit*, 9> EditField{};  // 1 to 8
  std::array<QRadioButton*, 3> RadioButtonFis{};
  QRadioButton* RadioButton4 = nullptr;  // MNewton
  QRadioButton* RadioButton5 = nullptr;  // kNewton
  QRadioButton* RadioButton6 = nullptr;  // Tonnes

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Event_Open();
  void Termine(bool suite);
};

}  // namespace ui
