/*
 * Shows the steel, concrete and formwork totals held in SubCalcul, in a single window that does
 * not block the program. Montre_Totaux refills the open window or creates one, using the pointer
 * instance, which the constructor sets and closeEvent or the destructor clears. The labels are
 * copies made by Event_Open, so new totals appear only after another call to it.
 */
#include "ui/DialogPoidsTotaux.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

#include <cmath>
#include <numbers>
#include <string>

#include "calc/SubCalcul.h"

namespace ui {

namespace {
DialogPoidsTotaux* instance = nullptr;
}

DialogPoidsTotaux::DialogPoidsTotaux() : Fenetre("Poids totaux des aciers", 330, 290) {
  // Montre_Totaux does not keep the result of its new; it relies on this assignment to reach the
  // window.
  instance = this;
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);  // the command prints or writes the sheets while it stays on screen
  const char* diametres[] = {"Ø 6", "Ø 8", "Ø 10", "Ø 12", "Ø 14", "Ø 16", "Ø 18",
                             "Ø 20", "Ø 22", "Ø 25", "Ø 28", "Ø 32", "Ø 40"};
  for (int i = 0; i < 13; ++i) {
    // Rows climb from the bottom: Ø 6 (i = 0) is at y = 257 and Ø 40 (i = 12) at 257 - 228 = 29,
    // just under the headings at 9.
    const int y = 257 - 19 * i;
    const auto k = static_cast<std::size_t>(i);
    Texte(("StaticText" + std::to_string(i + 1)).c_str(), QString::fromUtf8(diametres[i]), 13, y, 30, 20,
          Qt::AlignRight);
    StaticTextLong[k] = Texte(("StaticTextLong" + std::to_string(i)).c_str(), QString(), 52, y, 60, 20, Qt::AlignRight);
    StaticTextPoids[k] = Texte(("StaticTextPoids" + std::to_string(i)).c_str(), QString(), 123, y, 60, 20, Qt::AlignRight);
  }
  // The table's units stand in its headings, as the right block's stand in its captions; the
  // headings sit over their right-aligned figures.
  Texte("StaticText14", QStringLiteral("Longueur (m)"), 52, 9, 60, 20, Qt::AlignRight);
  Texte("StaticText15", QStringLiteral("Poids (kg)"), 123, 9, 60, 20, Qt::AlignRight);
  Texte("StaticText16", QStringLiteral("Poids total (kg)"), 196, 29, 115, 20);
  StaticText17 = Texte("StaticText17", QString(), 196, 48, 115, 20);
  Texte("StaticText18", QStringLiteral("Ratio (kg/m3)"), 196, 67, 115, 20);
  StaticText19 = Texte("StaticText19", QString(), 196, 86, 115, 20);
  Texte("StaticText20", QStringLiteral("Longueur totale (m)"), 196, 105, 115, 20);
  StaticText21 = Texte("StaticText21", QString(), 196, 124, 115, 20);
  Texte("StaticText22", QString::fromUtf8("Diamètre moyen"), 196, 143, 115, 20);
  StaticText23 = Texte("StaticText23", QString(), 196, 162, 115, 20);
  Texte("StaticText24", QString::fromUtf8("Béton (m3)"), 196, 181, 115, 20);
  Texte("StaticText29", QString::fromUtf8("Retombée"), 196, 200, 67, 20);
  StaticText25 = Texte("StaticText25", QString(), 264, 200, 43, 20);
  // One row (19 points) below "Retombée", as every row of the window.
  Texte("StaticText30", QStringLiteral("Total"), 196, 219, 51, 20);
  StaticText28 = Texte("StaticText28", QString(), 264, 219, 43, 20);
  Texte("StaticText26", QStringLiteral("Coffrage (m2)"), 196, 238, 115, 20);
  StaticText27 = Texte("StaticText27", QString(), 196, 257, 115, 20);
  Event_Open();
}

DialogPoidsTotaux::~DialogPoidsTotaux() {
  // Deletion on close is deferred, so another window may already be registered when this runs; the
  // comparison keeps its pointer from being wiped.
  if (instance == this) instance = nullptr;
}

DialogPoidsTotaux* DialogPoidsTotaux::Ouverte() { return instance; }

DialogPoidsTotaux& DialogPoidsTotaux::Montre_Totaux() {
  if (instance) {
    instance->Event_Open();
  } else {
    new DialogPoidsTotaux();  // deletes itself when closed
  }
  // Shown without waiting: the command goes on to its output meanwhile.
  instance->show();
  instance->raise();
  return *instance;
}

void DialogPoidsTotaux::Event_Open() {
  using namespace SubCalcul;
  // Also runs on a refill, so a window the user has dragged returns to this place.
  move(300, 200);
  for (std::size_t i = 0; i < 13; ++i) {
    StaticTextLong[i]->setText(Decimales(Tab[i][0], 1));
    // Column 0 is the length and column 2 the weight per metre, so the product is in kg.
    StaticTextPoids[i]->setText(Decimales(Tab[i][0] * Tab[i][2], 1));
  }
  StaticText17->setText(Decimales(SomP, 2));
  StaticText21->setText(Decimales(SomL, 2));
  // SomP / SomL is the mean weight per metre. Steel weighs 0.785 kg per metre for each cm² of
  // section, so dividing by 0.785 gives the section, 4 / pi and the root give the diameter in cm,
  // and 10 turns it into mm. For 0.617 kg/m this yields about 10. Without any length the result is
  // 0.
  const double moyen = SomL > 0 ? 10 * std::sqrt(((4 * SomP) / SomL) / 0.785 / std::numbers::pi) : 0;
  StaticText23->setText(Decimales(std::isfinite(moyen) ? moyen : 0, 2));
  StaticText25->setText(Decimales(Volume_beton_retombe, 2));
  StaticText28->setText(Decimales(Volume_beton_poutre, 2));
  // The ratio uses the volume of the whole beam, not the "Retombée" part, and reads 0 when there
  // is no concrete.
  StaticText19->setText(Decimales(Volume_beton_poutre > 0 ? SomP / Volume_beton_poutre : 0, 2));
  StaticText27->setText(Decimales(Coffrage, 2));
}

// The base handler is not called, so Escape too goes through close() and closeEvent.
void DialogPoidsTotaux::keyPressEvent(QKeyEvent*) { close(); }

void DialogPoidsTotaux::mousePressEvent(QMouseEvent*) { close(); }

void DialogPoidsTotaux::closeEvent(QCloseEvent* e) {
  // Cleared before the callback, since the object is still alive here: Ouverte already answers
  // null when Ferme_Menus runs.
  if (instance == this) instance = nullptr;
  Fenetre::closeEvent(e);
  if (Ferme_Menus) Ferme_Menus();
}

}  // namespace ui
