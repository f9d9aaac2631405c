/*
 * Builds a fixed box of two centred texts and a logo that a small local widget paints, all placed
 * by hand on the window base. It takes no input: a key or mouse press that reaches the dialog ends
 * it through reject().
 */
#include "ui/DialogAbout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "ui/Images.h"

namespace ui {

namespace {

// The logo stretched to the whole canvas, width and height each on its own.
class CanvasLogo : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage& logo = Image(QStringLiteral("LogoCorvane"));
    p.drawImage(rect(), logo, logo.rect());
  }
};

}  // namespace

DialogAbout::DialogAbout() : Fenetre("A propos de Corvane ...", 420, 300) {
  QLabel* t1 = Texte("StaticText1",
                     QString::fromUtf8("Calcul et dessin de poutres béton armé simples ou continues "
                                       "suivant les règles BAEL 91 et la méthode de Caquot.\n"
                                       "Inerties variables et poutres non solidaires des poteaux."),
                     20, 160, 380, 58, Qt::AlignHCenter);
  QLabel* t2 = Texte("StaticText2", QStringLiteral("Corvane version 4.40"),
                     20, 254, 380, 20, Qt::AlignHCenter);
  // Neither the texts nor the canvas takes the keyboard focus, so key presses go to the dialog's
  // own handler.
  t1->setFocusPolicy(Qt::NoFocus);
  t2->setFocusPolicy(Qt::NoFocus);
  auto* canvas = new CanvasLogo(this);
  canvas->setObjectName(QStringLiteral("Canvas2"));
  // Clear of the title bar by the window's margin.
  canvas->setGeometry(158, 8, 103, 135);
  canvas->setFocusPolicy(Qt::NoFocus);
  canvas->setAttribute(Qt::WA_TranslucentBackground);
}

// The base handler is not called, so Escape and Enter are treated like any other key.
void DialogAbout::keyPressEvent(QKeyEvent* e) {
  e->accept();
  reject();
}

// The logo canvas handles no press itself, so Qt passes a click on it up to here.
void DialogAbout::mousePressEvent(QMouseEvent* e) {
  e->accept();
  reject();
}

}  // namespace ui
