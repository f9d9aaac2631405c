#pragma once
// What the calculation shows while it runs; the calculation window implements it.
// The calculation itself knows no window: it talks to whatever display is installed.

#include <string>

struct CalcDisplay {
  virtual ~CalcDisplay() = default;
  // Progress labels 0..13; redraw = show at once rather than only mark for display.
  virtual void StaticTextCalcul(int index, const std::string& text, bool redraw) = 0;
  virtual void EditAcier() = 0;     // modal bar-editing dialog (reads/writes SubCalcul, may do nothing)
  virtual void EditAcier2() = 0;    // modal cut-off editing dialog
  virtual bool ListeErreurs() = 0;  // error list; true when the user chose "Dessiner"
};

namespace SubCalcul {
// The installed display; a silent one when none is set (dialogs cancelled, the error
// list answers "suivante").
CalcDisplay& Display();
// Installs a display (not owned); nullptr returns to the silent one.
void SetDisplay(CalcDisplay* display);
}  // namespace SubCalcul
