/*
 * Shows the progress of a print job in a small window that the job itself drives. Imprime_Feuille
 * creates the window and hands it to the sheet's Imprime_Dessin, which reports through the
 * Progression_Impression methods; the total and the current page go into the two labels left blank
 * by the constructor.
 */
#include "ui/DialogImpression.h"

#include <QLabel>
#include <QString>

#include "drawing/sheet/WDessin.h"
#include "platform/Printing.h"

namespace {

QLabel* Etiquette(QWidget* parent, const char* nom, int x, int y, int w, int h, const char* texte) {
  auto* l = new QLabel(QString::fromUtf8(texte), parent);
  l->setObjectName(nom);
  l->setGeometry(x, y, w, h);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(p);
  return l;
}

}  // namespace

// A box without title bar, as small as its two rows.
DialogImpression::DialogImpression() : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle("Untitled");
  resize(252, 65);
  setMinimumSize(64, 64);
  StaticText1 = Etiquette(this, "StaticText1", 13, 13, 226, 16,
                          "Pour stopper l'impression : Échap");
  StaticText2 = Etiquette(this, "StaticText2", 13, 39, 90, 16, "Impression page :");
  StaticText3 = Etiquette(this, "StaticText3", 109, 39, 30, 16, "");
  StaticText4 = Etiquette(this, "StaticText4", 145, 39, 20, 16, "sur");
  StaticText5 = Etiquette(this, "StaticText5", 171, 39, 30, 16, "");
}

void DialogImpression::Montre() {
  show();
  // Paints at once, without waiting for the event loop, which may not run while pages are being
  // printed.
  repaint();
}

void DialogImpression::Nombre_Pages(std::int64_t total) {
  StaticText5->setText(QString::number(total));
  StaticText5->repaint();
}

void DialogImpression::Page(std::int64_t n) {
  StaticText3->setText(QString::number(n));
  StaticText3->repaint();
}

void DialogImpression::Ferme() { close(); }

void Imprime_Feuille(WDessin& feuille, bool parCalque) {
  // Lives on the stack and is passed by reference, so it must not be used once Imprime_Dessin has
  // returned.
  DialogImpression fenetre;
  feuille.Imprime_Dessin(
      [](platform::PageSetup& s) -> std::unique_ptr<platform::Graphics> {
        return platform::openPrintDialog(s);
      },
      fenetre, parCalque);
}
