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
  // A span of the range left out of the sheets, with the reason in French (the run's report
  // lists them when the run is over). Anything that leaves a span out says it here.
  virtual void Poutre_Ecartee(int numero, const std::string& raison) {
    (void)numero;
    (void)raison;
  }
  // The whole run refused before its first beam, said once: a header value lies outside the
  // domain, and no beam is calculated.
  virtual void Projet_Ecarte(const std::string& raison) { (void)raison; }
};

namespace SubCalcul {
// The installed display; a silent one when none is set (dialogs cancelled, the error
// list answers "suivante").
CalcDisplay& Display();
// Installs a display (not owned); nullptr returns to the silent one.
void SetDisplay(CalcDisplay* display);
}  // namespace SubCalcul
