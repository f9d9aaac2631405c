#pragma once
// The steel totals of the beams drawn by a run, by diameter, with the total weight, the ratio to
// the concrete, the total length, the mean diameter, the concrete volumes and the formwork.
// Shown without waiting; any key or click inside closes it.

#include <array>
#include <functional>

#include "ui/Fenetre.h"

namespace ui {

class DialogPoidsTotaux : public Fenetre {
 public:
  DialogPoidsTotaux();
  ~DialogPoidsTotaux() override;

  // The open window, filled with the run's totals, or a new one. A window left open by an
  // earlier run shows this run's figures.
  static DialogPoidsTotaux& Montre_Totaux();
  static DialogPoidsTotaux* Ouverte();
  // Run when the window closes: the menus' enabled state refreshed.
  static inline std::function<void()> Ferme_Menus;

  std::array<QLabel*, 13> StaticTextLong{};
  std::array<QLabel*, 13> StaticTextPoids{};
  QLabel *StaticText17 = nullptr, *StaticText19 = nullptr, *StaticText21 = nullptr,
         *StaticText23 = nullptr, *StaticText25 = nullptr, *StaticText27 = nullptr,
         *StaticText28 = nullptr;

  void Event_Open();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
};

}  // namespace ui
