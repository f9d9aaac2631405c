#pragma once
// "Ferraillage en travée", the cut-offs: the bars of the span shown as the design chose them,
// and the start and length of each bottom layer to move. "D'accord" stores them in SubCalcul
// (AI and E_AI, columns 2 and 3) only when every layer still covers its computed extent, with
// 0.01 m of slack at each end; a refusal writes no layer.

#include <array>

#include "ui/DialogEditAcier.h"

namespace ui {

class DialogEditAcier2 : public DialogEditAcier {
 public:
  DialogEditAcier2();

  std::array<QLineEdit*, 4> EditFieldAbsc{};
  std::array<QLineEdit*, 4> EditFieldLong{};

 protected:
  void Confirme() override;
};

}  // namespace ui
