#pragma once
// What the "Dessiner" menu asks of a run, as the windows of the run read it: the check marks
// of "les poutres", "les notes de calculs" and "les courbes" (curves mode, which excludes the
// two others).

namespace ui {

struct Choix_Sortie {
  bool poutres = true;
  bool notes = false;
  bool courbes = false;
};

}  // namespace ui
