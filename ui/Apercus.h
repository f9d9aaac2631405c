#pragma once
// The two live previews of the beam entry page: the section ("Coupe") and the elevation
// ("Elévation") of the current beam, rebuilt in the scratch sheet Module1::FDessin at every
// paint and drawn into a canvas.

#include <QPointer>
#include <QWidget>

#include <functional>

#include "platform/Desktop.h"

struct TPoutre;
class WDessin;

namespace platform {
class Graphics;
}

namespace ui {

// A canvas whose paint hands a drawing context on its painter to `Paint`.
class CanvasFeuille : public QWidget {
 public:
  explicit CanvasFeuille(QWidget* parent);
  std::function<void(platform::Graphics&)> Paint;

 protected:
  void paintEvent(QPaintEvent*) override;
};

// A floating window of fixed height, only its width changing, holding one canvas that follows
// its size. While the beam entry page is open it is the page's companion: it can be moved and
// resized although the page is modal, and its close box does what the page's own does.
class Apercu : public QWidget {
 public:
  // Empties the scratch sheet, has the current beam draw its view there, clears the canvas and
  // draws the sheet. Nothing at all before the scratch sheet exists; only the cleared canvas
  // while the current beam is not in the run yet. A run-time failure ends in the crash report
  // under the window's label, never unwinding through Qt. No other event runs meanwhile: the
  // view is whole whatever the other preview drew before or would draw.
  void Canvas1_Paint(platform::Graphics& g);
  CanvasFeuille* Canvas1 = nullptr;
  // Becomes the page's companion (Apercus::Accompagne).
  void Accompagne(QWidget& page);

 protected:
  Apercu(const char* titre, int largeur, int hauteur, int largeurMax, const char* label);
  virtual void Vue(TPoutre& p, WDessin& feuille) = 0;
  void closeEvent(QCloseEvent* e) override;

 private:
  const char* label_;
  QPointer<QWidget> page_;  // the beam entry page it accompanies, while it is open
};

class DialogCoupe : public Apercu {
 public:
  DialogCoupe();
  // Right of the beam entry page: left 530, top 44, as wide as the screen leaves (at most 500).
  void Event_Open(platform::ScreenSize ecran);

 protected:
  void Vue(TPoutre& p, WDessin& feuille) override;
};

class DialogElevation : public Apercu {
 public:
  DialogElevation();
  // Below the page: left 10, top 380, as wide (at most 1000) and high (at most 320) as the
  // screen leaves.
  void Event_Open(platform::ScreenSize ecran);

 protected:
  void Vue(TPoutre& p, WDessin& feuille) override;
};

namespace Apercus {

// The single instances, made (hidden and placed on the main screen) when there is none.
DialogCoupe& Coupe();
DialogElevation& Elevation();
// Shows the section preview, then the elevation preview.
void Montre();
// Closes both; the next Montre makes and places them anew.
void Ferme();
// Makes the previews that exist companions of the page, so that its modality does not hold
// them and their close boxes are its own.
void Accompagne(QWidget& page);
// Has the section preview repaint, then the elevation preview.
void Repeint();

// The beam's views in preview form, added to the sheet: the section (Dessine_Coupe, then the
// starter bars from the web's left face, Face_Ame right of its origin) and the elevation (Dessine_Elevation,
// then the starter bars). A section is drawn once it has its width and height, an elevation
// once it has its span: an empty page's previews stay empty. A test may put its own in their
// place.
void Vue_Coupe_Poutre(TPoutre& p, WDessin& feuille);
void Vue_Elevation_Poutre(TPoutre& p, WDessin& feuille);
inline std::function<void(TPoutre&, WDessin&)> Vue_Coupe = Vue_Coupe_Poutre;
inline std::function<void(TPoutre&, WDessin&)> Vue_Elevation = Vue_Elevation_Poutre;

}  // namespace Apercus

}  // namespace ui
