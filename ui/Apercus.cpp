#include "ui/Apercus.h"

#include <QCloseEvent>
#include <QPainter>
#include <QWindow>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "base/Garde.h"
#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/Poutre_Coupe.h"
#include "beamdraw/Poutre_Elevation_Barres.h"
#include "beamdraw/SubDessin.h"
#include "drawing/sheet/Format_Provisoire.h"
#include "drawing/sheet/WDessin.h"
#include "platform/QPainterGraphics.h"
#include "platform/core/Services.h"
#include "records/Module1.h"

namespace ui {

CanvasFeuille::CanvasFeuille(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Canvas1"));
  setFocusPolicy(Qt::NoFocus);
}

void CanvasFeuille::paintEvent(QPaintEvent*) {
  if (!Paint) return;
  QPainter painter(this);
  platform::QPainterGraphics g(painter);
  Paint(g);
}

Apercu::Apercu(const char* titre, int largeur, int hauteur, int largeurMax, const char* label)
    : label_(label) {
  setWindowTitle(QString::fromUtf8(titre));
  // Floating over the program's windows; the user may minimise it and change its width only.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setMinimumSize(largeur, hauteur);
  setMaximumSize(largeurMax, hauteur);
  resize(largeur, hauteur);
  Canvas1 = new CanvasFeuille(this);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(Canvas1);
  Canvas1->Paint = [this](platform::Graphics& g) { Canvas1_Paint(g); };
}

void Apercu::closeEvent(QCloseEvent* e) {
  // The preview itself is never closed by the user: the page's way out closes it with the page.
  e->ignore();
  if (page_) page_->close();
}

void Apercu::Accompagne(QWidget& page) {
  page_ = &page;
  winId();  // the windows, made now where they were never shown
  page.winId();
  windowHandle()->setTransientParent(page.windowHandle());
}

void Apercu::Canvas1_Paint(platform::Graphics& g) {
  Garde(label_, [&] {
    WDessin* f = Module1::FDessin.get();
    if (!f) return;
    // The drawings let pending events run as they go; here one would be the other preview's
    // paint, emptying the shared sheet and the drawings' globals under this view.
    const platform::HoldPendingEvents attente;
    f->Dim_Liste = 0;
    f->Liste_Objet.resize(1);
    // A beam shown and not read yet is not in the run: there is nothing of it to draw.
    const int k = Module1::PoutreEditee;
    if (k >= 0 && k < Module1::NBPoutre && static_cast<std::size_t>(k) < Module1::Poutre.size() &&
        Module1::Poutre[static_cast<std::size_t>(k)])
      Vue(*Module1::Poutre[static_cast<std::size_t>(k)], *f);
    g.clearRect(0, 0, 1000, 1000);
    f->Dessine_All(g);
  });
}

DialogCoupe::DialogCoupe() : Apercu("Coupe", 300, 306, 500, "DialogCoupe:Canvas1_Paint") {}

void DialogCoupe::Event_Open(platform::ScreenSize ecran) {
  move(530, 44);
  resize(std::min(ecran.width - 530 - 10, maximumWidth()), height());
}

void DialogCoupe::Vue(TPoutre& p, WDessin& feuille) {
  if (Apercus::Vue_Coupe) Apercus::Vue_Coupe(p, feuille);
}

DialogElevation::DialogElevation()
    : Apercu("Elévation", 750, 320, 1000, "DialogElevation:Canvas1_Paint") {}

void DialogElevation::Event_Open(platform::ScreenSize ecran) {
  move(10, 380);
  resize(std::min(ecran.width - 10 - 10, maximumWidth()),
         std::min(ecran.height - 380 - 10, maximumHeight()));
}

void DialogElevation::Vue(TPoutre& p, WDessin& feuille) {
  // Laid out in the room the window shows, which its paint lays out again when it is widened:
  // on a portrait page's width the name of a long span's right support was kept at mid-span,
  // far from the support the window shows.
  const Format_Provisoire fenetre(feuille, Canvas1->width(), Canvas1->height());
  if (Apercus::Vue_Elevation) Apercus::Vue_Elevation(p, feuille);
}

namespace Apercus {

void Vue_Coupe_Poutre(TPoutre& p, WDessin& feuille) {
  // A section not typed yet (no width or no height) would show only its dimensions, each "0".
  if (!(p.Don[1] > 0) || !(p.Don[2] > 0)) return;
  Dessine_Coupe(p, feuille, false);
  // The starter bars stand where the final sheet's reinforcement drawing puts them.
  SubDessin::X += Face_Ame;
  CoupeFerraillageAttentes(p, feuille);
}

void Vue_Elevation_Poutre(TPoutre& p, WDessin& feuille) {
  // Nor an elevation without its span: its overall dimension would read "0".
  if (!(p.Don[0] > 0)) return;
  Dessine_Elevation(p, feuille, false);
  Elevation_A_Attentes(p, feuille, false);
}

namespace {

std::unique_ptr<DialogCoupe> coupe;
std::unique_ptr<DialogElevation> elevation;

}  // namespace

DialogCoupe& Coupe() {
  if (!coupe) {
    coupe = std::make_unique<DialogCoupe>();
    coupe->Event_Open(platform::screenSize());
  }
  return *coupe;
}

DialogElevation& Elevation() {
  if (!elevation) {
    elevation = std::make_unique<DialogElevation>();
    elevation->Event_Open(platform::screenSize());
  }
  return *elevation;
}

void Montre() {
  Coupe().show();
  Elevation().show();
}

void Ferme() {
  coupe.reset();
  elevation.reset();
}

void Accompagne(QWidget& page) {
  // What the modality looks at is the window system's parent: a preview whose window has the
  // page's for parent is not held by it. The previews stay windows of their own, shown and
  // painted as they are.
  for (Apercu* a : {static_cast<Apercu*>(coupe.get()), static_cast<Apercu*>(elevation.get())})
    if (a) a->Accompagne(page);
}

void Repeint() {
  // At once, section first, as the page asks after each change.
  if (coupe) coupe->Canvas1->repaint();
  if (elevation) elevation->Canvas1->repaint();
}

}  // namespace Apercus

}  // namespace ui
