#pragma once
// The run window "Calcul en cours" and the run itself: every beam of the project in file order
// analysed, designed until its effective depth holds, and drawn (beam sheet, note) when it lies
// in the chosen range and its design allows it, or only its curves drawn in curves mode. The
// window is the calculation's display: its fourteen labels, the error list and the two
// bar-editing dialogs. "Arrêter" (or Escape) stops the run at the end of the beam in progress.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "calc/CalcDisplay.h"
#include "calc/Erreurs_Calcul.h"
#include "ui/Choix_Sortie.h"
#include "ui/Fenetre.h"

namespace ui {

class DialogCalcul : public Fenetre, public CalcDisplay {
 public:
  // Opens the run: the calculation state reset, no beam in progress, the project commands
  // disabled until the window closes.
  explicit DialogCalcul(Choix_Sortie choix);
  ~DialogCalcul() override;

  // The run, then the window closed; the weights window follows a run of beam sheets. Returns
  // once the run is over.
  void Poutre_suivante();
  void Efface();

  // Run when the window closes: the menus' enabled state refreshed.
  static inline std::function<void()> Ferme_Menus;

  std::array<QLabel*, 14> Labels{};  // StaticTextCalcul(0..13)
  QLabel* NumeroPoutre = nullptr;
  QPushButton* PushButton2 = nullptr;  // "Arrêter"
  bool Fl_Stop = false;
  // What the last run left out, reported together in one message when it ends: the spans of
  // the range not designed (with their reasons), and the beams whose drawing, note or curves
  // were taken off their sheet.
  SubCalcul::Poutres_Ecartees Ecartees;
  std::vector<std::string> Non_Dessines;
  int Dessins = 0;  // drawings (beam sheet, note, curves) the last run kept on their sheets
  // The last run was asked for sheets and put nothing on them: it said why, and the command
  // prints or writes nothing.
  bool Rien_Dessine() const;

  // CalcDisplay
  void StaticTextCalcul(int index, const std::string& text, bool redraw) override;
  void EditAcier() override;
  void EditAcier2() override;
  bool ListeErreurs() override;
  void Poutre_Ecartee(int numero, const std::string& raison) override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Event_Open();
  void Event_Close();
  void Boucle();

  Choix_Sortie choix_;
  bool ferme_ = false;
};

}  // namespace ui
