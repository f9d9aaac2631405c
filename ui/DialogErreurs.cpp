#include "ui/DialogErreurs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "calc/Erreurs_Calcul.h"
#include "calc/SubCalcul.h"
#include "platform/Seam.h"
#include "records/Module1.h"
#include "ui/Images.h"

namespace ui {

bool DialogErreurs::Dessin_Permis() {
  for (int k = 4; k <= 10; ++k)
    if (SubCalcul::FlErcal[static_cast<std::size_t>(k)]) return false;
  return true;
}

QString DialogErreurs::Liste() {
  QString texte = QString::fromUtf8(
      Dessin_Permis() ? "Vous pouvez choisir de dessiner cette poutre , mais vous devrez lui "
                        "apporter manuellement les modifications nécessaires !"
                      : "Impossible de dessiner cette poutre.  Modifiez les données et recalculez "
                        "toute la file !");
  for (int k = 12; k >= 1; --k)
    if (SubCalcul::FlErcal[static_cast<std::size_t>(k)])
      texte = QString::fromStdString(SubCalcul::Texte_Erreur(k)) + QChar(13) + texte;
  return texte;
}

DialogErreurs::DialogErreurs() : Fenetre("Liste d'erreurs", 400, 294) {
  // A box without a title bar: "suivante" or "Dessiner" are the only ways out.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  escapeFerme_ = false;
  auto* canvas = new Canevas_Image(this, "Stop");
  canvas->setObjectName(QStringLiteral("Canvas1"));
  canvas->setGeometry(7, 13, 32, 32);
  Texte("StaticText1",
        QString::fromUtf8("Liste des erreurs survenues lors du calcul de cette poutre :"), 50, 15,
        230, 33);
  StaticText2 = Texte("StaticText2", QString(), 50, 54, 238, 204);
  StaticText2->setWordWrap(true);
  PushButton1 = Bouton("PushButton1", "suivante", 307, 93, 80, 20);
  PushButton1->setDefault(true);
  connect(PushButton1, &QPushButton::clicked, this, [this] {
    Module1::FlBoolean = false;
    accept();
  });
  PushButton2 = Bouton("PushButton2", "Dessiner", 307, 167, 80, 20);
  connect(PushButton2, &QPushButton::clicked, this, [this] {
    Module1::FlBoolean = true;
    accept();
  });
  Event_Open();
}

void DialogErreurs::Event_Open() {
  PushButton2->setEnabled(Dessin_Permis());
  // The list keeps its carriage returns; the label breaks its lines there.
  StaticText2->setText(Liste().replace(QChar(13), QChar('\n')));
  platform::beep();
}

void DialogErreurs::keyPressEvent(QKeyEvent* e) {
  // Escape is "Dessiner", the cancel button, and does nothing while drawing is refused: Qt's
  // own rejection would leave the list by a way the window does not offer.
  if (e->key() == Qt::Key_Escape) {
    if (PushButton2->isEnabled()) PushButton2->click();
    return;
  }
  Fenetre::keyPressEvent(e);
}

}  // namespace ui
