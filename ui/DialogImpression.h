#pragma once
// The small window that shows which page is printing while a sheet prints: "Impression page :
// n sur N", with how to stop. It is not modal; only the printing loop updates it.
#include <QWidget>

#include "drawing/sheet/Progression_Impression.h"

class QLabel;
class WDessin;

class DialogImpression : public QWidget, public Progression_Impression {
 public:
  DialogImpression();

  QLabel* StaticText1;  // how to stop
  QLabel* StaticText2;  // "Impression page :"
  QLabel* StaticText3;  // the page printing
  QLabel* StaticText4;  // "sur"
  QLabel* StaticText5;  // the number of pages

  void Montre() override;
  void Nombre_Pages(std::int64_t total) override;
  void Page(std::int64_t n) override;
  void Ferme() override;
};

// Prints the sheet through the print dialog, with the progress window; parCalque: each layer
// on pages of its own, in the one job.
void Imprime_Feuille(WDessin& feuille, bool parCalque = false);
